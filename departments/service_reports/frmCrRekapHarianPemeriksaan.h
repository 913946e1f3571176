#pragma once
// The monthly reports of medical rehabilitation: the examination recap with
// its registration-ticket block (outpatients), the recap without it
// (inpatients) and the drug revenue of the rehabilitation rooms. Each method
// fills its own template; the window's buttons act on the one it shows. No
// error handler: an error passes to the router.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrRekapHarianPemeriksaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrRekapHarianPemeriksaan();
    // tglAwal: any day of the month; idDepartemen: empty, 18 or 16.
    void Cetak(QString& idKasir, QString& tglAwal, QString& idDepartemen, QString& NamaKasir, QString& view);
    void cetakinap(QString& idKasir, QString& tglAwal, QString& idDepartemen, QString& NamaKasir,
                   QString& view);
    void cetakobat(QString& idKasir, QString& tglAwal, QString& NamaKasir, QString& view);
};
