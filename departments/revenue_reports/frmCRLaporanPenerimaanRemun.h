#pragma once
// The remuneration receipt report: the medical-fee rows of the bills dated in
// a period whose registrations fall in the remuneration window, summed per
// bill date, cashier, patient, room, doctor, payment method and registration.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaanRemun : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanRemun();

    // idKasir: the cashier whose receipts count; empty adds no cashier
    // condition. Cancelled bills are left out. No error handler.
    void CetakLaporanPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                QString& idDokter, QString& NamaKasir, QString& view);
};
