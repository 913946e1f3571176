#pragma once
// Every receipt the cashiers took in a period, with its cash and non-cash
// parts. No error handler: a failing step ends the call.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaanKasir : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasir();

    // idKasir is printed as sent; idDokter is accepted and not used.
    void CetakLaporanPenerimaanKasir(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idPegawai,
                                     QString& idDept, QString& idRuangan, QString& idDokter, QString& view);
};
