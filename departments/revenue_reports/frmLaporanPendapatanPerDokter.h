#pragma once
// The revenue per doctor of a period: the service lines of the registrations
// made in it, every patient group but the BPJS groups, with the payment
// totals and the fee-component summary.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanPendapatanPerDokter : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPendapatanPerDokter();

    // idKasir is accepted and not used; idKelompok narrows the list only.
    // No error handler: a failing step ends the call.
    void CetakLaporanPendapatanPerDokter(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                         QString& idDokter, QString& idKelompok, QString& namaPrinted,
                                         QString& view);
};
