#pragma once
// The inpatient department's fees of a period, one line per price component
// and officer of kind 4, split into medical, paramedic, facility and general
// fee. No error handler: an error passes to the router.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJasaMedisRI : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJasaMedisRI();
    void CetakLaporan(QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& view);
};
