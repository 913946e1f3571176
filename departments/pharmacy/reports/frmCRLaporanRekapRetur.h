#pragma once
// Every line of the enabled drug returns of a period, under the hospital
// letterhead, on crDetailReturObatAlkes.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanRekapRetur : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanRekapRetur();

    // a is not read. view: exactly "false" prints.
    void Cetak(QString& a, QString& tglAwal, QString& tglAkhir, QString& namaPrinted, QString& view);
};
