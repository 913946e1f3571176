#pragma once
// The medication-administration delegation form of one registration, on
// crFormulirPendelegasianPemberianObat: every drug line of its drug forms.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakFormasiDelegasiPemberianObat : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakFormasiDelegasiPemberianObat();

    // Noregistrasi: the registration number. view: exactly "false" prints on
    // the printer of "FRM-DelegasiPemberianObat", anything else previews. A
    // registration without drug lines prints nothing.
    void Cetak(QString& Noregistrasi, QString& view);
};
