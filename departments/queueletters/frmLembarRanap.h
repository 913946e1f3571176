#pragma once
// The inpatient admission statement: the responsible person's statement page
// and three pages under their own letterhead, the patient's identity, the
// admission and the signatures, with the patient's count of inpatient stays.
// The printer list is preselected with the printer of "PasienDaftar"; a
// direct print goes to the printer of "LembarRawatInap". The setup button
// acts only once the window printed something.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLembarRanap : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLembarRanap();

    // nocm: the patient's record number; caraBayar, umur, Petugas: printed as
    // given ("-", "0", "-" when empty); strNoregis: the registration number;
    // view: exactly "false" prints at once, anything else previews. A patient
    // that is unknown, or a registration without a visit in an inpatient or
    // theatre room, prints nothing.
    void Cetak(QString& nocm, QString& caraBayar, QString& umur, QString& Petugas, QString& strNoregis,
               QString& view);
};
