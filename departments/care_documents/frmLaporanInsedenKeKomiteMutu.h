#pragma once
// One internal patient-safety incident report on the quality committee's form, with its check-box groups.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanInsedenKeKomiteMutu : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanInsedenKeKomiteMutu();

    void Cetak(QString& norec, QString& view);
};
