#pragma once
// The daily sales of the pharmacy over a period: the prescriptions dispensed
// line by line, or the over-the-counter sales, on crPenjualanHarianFarmasi.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPenjualanHarianFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPenjualanHarianFarmasi();

    // Every prescription line of the period; idRuangan the dispensing room,
    // idKelompokPasien the registration's patient group, idPegawai the
    // prescriber; empty values filter nothing. view: exactly "false" prints.
    void CetakPenjualanHarianFarmasi(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                     QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                     QString& view);
    // The over-the-counter sales ("OB", transaction group 2) line by line;
    // idPegawai the responsible staff member; idKelompokPasien is not read.
    void CetakPenjualanHarianFarmasiBebas(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                          QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                          QString& view);
};
