#pragma once
// The administration-fee journal: the revenue of the two administration
// products of a period, each line with the account the journal mapping gives
// its product and room. It prints on the daily revenue journal's template.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnaAdmin : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnaAdmin();

    // idKasir is not read; tglAwal..tglAkhir bound the service date (a bare
    // end date or one at 23:59 runs to the end of its day); a non-empty
    // idDepartemen keeps the registrations whose last room is in that
    // department; a non-empty idRuangan the lines of that visit room.
    void CetakLaporanJurnalInap(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& namaPrinted, QString& view);
};
