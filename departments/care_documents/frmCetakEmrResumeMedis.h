#pragma once
// The inpatient medical resume (discharge summary) of one stay: coded diagnoses, clinical texts, medicines
// and tick boxes.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakEmrResumeMedis : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakEmrResumeMedis();

    // noregapd is taken and has no effect.
    void Cetak(QString& nocm, QString& norec, QString& noregapd, QString& view);
};
