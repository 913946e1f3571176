#pragma once
// The receipts recap of one cashier: per bill, visit room and doctor, the
// counts and amounts by payment kind and the medical and paramedic fees.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmRekapPenerimaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmRekapPenerimaan();

    // idKasir: the cashier; empty adds no cashier condition. Any error shows
    // the message box "<number> <description>" and prints nothing.
    void CetakRekapPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                              QString& idDokter, QString& NamaKasir, QString& view);
};
