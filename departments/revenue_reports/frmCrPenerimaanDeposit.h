#pragma once
// The deposits of discharged inpatients: one row per registration of the
// period whose last room is in department 16 or 35, with the days since
// registration and the deposit total. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrPenerimaanDeposit : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrPenerimaanDeposit();

    // noreg, noMr and namapasien match anywhere in the value, in any case.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& idRuangan, QString& idKelompok, QString& noreg,
               QString& noMr, QString& namapasien, QString& namaLogin, QString& view);
};
