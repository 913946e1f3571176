#pragma once
// Revenue split into fixed product-kind columns, each as an amount and a
// volume: the recap of a period, and the daily detail per class with the
// patient, the bed and the product. Errors end in the message box
// "<number> <description>".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrRekapPendapatanInap : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrRekapPendapatanInap();
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& namaPrinted, QString& view);
};

class frmCrRincianPendapatanHarianPerKelas : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrRincianPendapatanHarianPerKelas();
    // strNoReg: registration numbers separated by "|", empty for all.
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& strNoReg,
                                QString& idDepartemen, QString& idRuangan, QString& idKelas,
                                QString& namaPrinted, QString& view);
};
