#pragma once
// The cash-receipt report of a period: the bills dated in it, summed per
// bill date, cashier, visit room, doctor, patient, payment method, counter
// and registration, with the payment totals and the fee-component summary.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaan();

    // idKasir narrows the list (not the summary) to one cashier; idRuangan
    // and idDokter narrow both; empty adds no condition. No error handler:
    // a failing step ends the call.
    void CetakLaporanPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                QString& idDokter, QString& NamaKasir, QString& view);
};
