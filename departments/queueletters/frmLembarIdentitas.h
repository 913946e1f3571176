#pragma once
// The patient identity sheet of one registration: the letterhead and the
// patient's identity, family, insurance and registration data. The printer
// list is preselected with the printer of "PasienDaftar"; a direct print goes
// to the printer of "CetakLembarIdentitas". The setup button acts only once
// the window printed something.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLembarIdentitas : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLembarIdentitas();

    // noreg: pasiendaftar_t.noregistrasi; nocm, caraBayar, umur and Petugas
    // do not change the sheet; view: exactly "false" prints at once, anything
    // else previews. A registration that is unknown, cancelled, disabled or
    // without a visit prints nothing.
    void Cetak(QString& nocm, QString& noreg, QString& caraBayar, QString& umur, QString& Petugas,
               QString& view);
};
