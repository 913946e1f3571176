/*
 * Sets up a product-line label window with a caption, the chemotherapy template and five
 * field-to-column pairs; printLines does all the printing.
 */
#include "departments/labels/frmCetakLabelFarmasiKemo.h"

frmCetakLabelFarmasiKemo::frmCetakLabelFarmasiKemo()
    : ProductLineLabelWindow(QStringLiteral("Orbalin"), QStringLiteral("Cr_cetakLabelFarmasiKemo"),
                             {{"fldNoCm", "nocm"}, {"fldNamaPasien", "namapasien"}, {"fldTglLahir", "tgllahir"},
                         {"fldNamaProduk", "namaproduk"}, {"fldNamaRuangan", "namaruangan"}}) {}

void frmCetakLabelFarmasiKemo::CetakLabelFarmasi(QString& norec, QString& view) {
    printLines(norec, view);
}
