#pragma once
// The monthly patient-safety census: one row per incident report of a period, by kind.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanSensusBulananKeselamatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanSensusBulananKeselamatan();

    void Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strUser, QString& view);
};
