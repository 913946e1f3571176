#pragma once
// The annual patient-safety census: incidents per type and month of one year.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanSensusTahunanKeselamatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanSensusTahunanKeselamatan();

    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strUser, QString& view);
};
