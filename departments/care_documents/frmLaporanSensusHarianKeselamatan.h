#pragma once
// The daily patient-safety census: incidents per type and day of one month.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanSensusHarianKeselamatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanSensusHarianKeselamatan();

    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strUser, QString& view);
};
