#pragma once
// The revenue report of a period: every service line of the visits
// registered in it, billed or not, with the letterhead and the medical-fee
// and paramedic-fee summary of their price components.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPendapatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPendapatan();

    // idKasir is accepted and not used. idDepartemen 16 stands for the
    // departments 16, 17 and 26, idKelompok 153 for the patient groups 1, 3
    // and 5; both are read as numbers. Any error shows the message box
    // "<number> <description>" and prints nothing.
    void CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                                QString& idRuangan, QString& idDokter, QString& idKelompok, QString& namaPrinted,
                                QString& view);
};
