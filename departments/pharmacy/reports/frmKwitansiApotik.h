#pragma once
// The pharmacy's receipts of a period, one row per prescription or sale with
// the amount paid in cash and the amount a guarantor carries, under the
// hospital letterhead, on crLapKwitansiApotik.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmKwitansiApotik : public report_window::ReportForm {
    Q_OBJECT
public:
    frmKwitansiApotik();

    // idRuangan the dispensing or sale room, idKelompokPasien the
    // registration's patient group (prescriptions only), idPegawai the
    // prescriber or the responsible staff member; empty values filter
    // nothing. view: exactly "false" prints.
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& view);
};
