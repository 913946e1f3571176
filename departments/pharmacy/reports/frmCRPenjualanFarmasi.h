#pragma once
// The pharmacy's sales recap of a period: prescription lines, walk-in sale
// lines and lines sold to registered buyers, on crPenjualanHarianFarmasi.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPenjualanFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPenjualanFarmasi();

    // idPegawai the prescriber or the responsible staff member, idRuangan the
    // dispensing or sale room; idKelompokPasien narrows the prescriptions
    // only. view: exactly "false" prints.
    void CetakPenjualanFarmasi(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                               QString& idKelompokPasien, QString& idPegawai, QString& view);
};
