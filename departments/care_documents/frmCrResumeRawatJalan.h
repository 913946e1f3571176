#pragma once
// The outpatient medical resume: every enabled outpatient resume of one patient under the patient's identity
// block.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCrResumeRawatJalan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCrResumeRawatJalan();

    void Cetak(QString& nocm, QString& view);
};
