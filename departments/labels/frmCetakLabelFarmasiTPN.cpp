/*
 * Sets up a product-line label window with a caption, the parenteral-nutrition template and five
 * field-to-column pairs; printLines does all the printing.
 */
#include "departments/labels/frmCetakLabelFarmasiTPN.h"

frmCetakLabelFarmasiTPN::frmCetakLabelFarmasiTPN()
    : ProductLineLabelWindow(QStringLiteral("Halvenor"), QStringLiteral("Cr_cetakLabelFarmasiTPN"),
                             {{"fldNoCm", "nocm"}, {"fldNamaPasien", "namapasien"}, {"fldTglLahir", "tgllahir"},
                         {"fldNamaProduk", "namaproduk"}, {"fldNamaRuangan", "namaruangan"}}) {}

void frmCetakLabelFarmasiTPN::CetakLabelFarmasi(QString& norec, QString& view) {
    printLines(norec, view);
}
