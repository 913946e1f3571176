#pragma once
// The co-payment proof of one bill whose class was changed: the bill in the
// initial and the target class and what the patient has to pay.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmIurBayar : public report_window::ReportForm {
    Q_OBJECT
public:
    frmIurBayar();

    // strNoStruk: the bill number. strIdPegawai: the operator, printed as given.
    void Cetak(QString& strNoStruk, QString& strIdPegawai, QString& view);
};
