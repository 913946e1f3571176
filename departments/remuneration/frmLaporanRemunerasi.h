#pragma once
// The closing report: one line per remuneration line of the enabled pay
// closings, chosen by room, department, closing number and employee, with the
// patient, the service and the amount paid, oldest service first.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanRemunerasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanRemunerasi();

    // Each filter only when its text is not empty; the closing number's "\"
    // are read as the "/" the request sent.
    void CetakLaporan(QString& strruangan, QString& strDept, QString& strNoclosing, QString& strDokter, QString& view);
};
