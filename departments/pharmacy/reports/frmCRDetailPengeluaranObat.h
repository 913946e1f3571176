#pragma once
// Every item line the pharmacy dispensed or sold over a period, with the
// patient, the product, its packaging and its price, on crDetailPengeluaranObat2.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRDetailPengeluaranObat : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRDetailPengeluaranObat();

    // idRuangan the dispensing or sale room, idKelompokPasien the
    // registration's patient group (prescriptions only), idPegawai the
    // prescriber or the responsible staff member; empty values filter
    // nothing. view: exactly "false" prints.
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& view);
};
