#pragma once
// The daily inpatient census: patients now in each inpatient room and class, women and men, beside the beds.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakLapSensusHarian : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakLapSensusHarian();

    // tglAwal and tglAkhir are taken and not read: the census is a snapshot.
    void Cetak(QString& tglAwal, QString& tglAkhir, QString& view);
};
