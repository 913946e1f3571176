#pragma once
// The over-the-counter sales of a period by employee channel, on
// crPenjualanHarianFarmasi.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPenjualanKaryawanFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPenjualanKaryawanFarmasi();

    // Every sale of the period whatever its number; karyawan the channel the
    // sales carry ("" for every sale), idPegawai the responsible staff
    // member, idRuangan the sale room; idKelompokPasien is not read. view:
    // exactly "false" prints.
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& karyawan, QString& view);
};
