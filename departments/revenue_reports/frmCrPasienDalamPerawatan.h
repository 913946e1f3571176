#pragma once
// The inpatients still in care (no discharge, no closing bill) registered in
// a period, with their running bill: charges, 5 % administration fee, stamp
// duty, discount, deposit and the balance. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrPasienDalamPerawatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrPasienDalamPerawatan();

    // The period is used as sent; noreg, noMr and namapasien match anywhere
    // in the value, in any case.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& idRuangan, QString& idKelompok, QString& noreg,
               QString& noMr, QString& namapasien, QString& namaLogin, QString& view);
};
