#pragma once
// The finance office's revenue recap: one row per service line and bill of
// the registrations made in a period, split by patient group, with the
// medical and paramedic fees and the letterhead.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmRekapPendapatanKeuangan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmRekapPendapatanKeuangan();

    // idKasir is accepted and not used. idKelompok 0 or a text that is no
    // number stands for the groups 1, 3 and 5. A failing step is logged and
    // skipped; when the list's own query failed nothing is printed.
    void CetakRekapPendapatanKeuangan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                      QString& idKelompok, QString& NamaKasir, QString& view);
};
