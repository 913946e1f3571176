/*
 * Admin label window: the shared product-line print path with its own caption, template and six
 * fields.
 */
#include "departments/labels/frmCetakLabelFarmasiAdmin.h"

// namaruangan is among the columns kLinesSql selects, taken from the visit's room.
frmCetakLabelFarmasiAdmin::frmCetakLabelFarmasiAdmin()
    : ProductLineLabelWindow(QStringLiteral("Halvenor"), QStringLiteral("Cr_cetakLabelFarmasiAdmin"),
                             {{"fldTglResep", "tglresep"}, {"fldNoCm", "nocm"}, {"fldNamaPasien", "namapasien"},
                         {"fldTglLahir", "tgllahir"}, {"fldNamaProduk", "namaproduk"}, {"fldNamaRuangan", "namaruangan"}}) {}

void frmCetakLabelFarmasiAdmin::CetakLabelFarmasi(QString& norec, QString& view) {
    printLines(norec, view);
}
