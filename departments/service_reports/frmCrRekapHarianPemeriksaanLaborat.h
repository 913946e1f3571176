#pragma once
// The laboratory examinations of a period, one row per examination line with
// its price, discount and four fee components. No error handler: an error
// passes to the router.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrRekapHarianPemeriksaanLaborat : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrRekapHarianPemeriksaanLaborat();
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& idDepartemen, QString& idRuangan,
               QString& idKelompok, QString& NamaKasir, QString& view);
};
