#pragma once
// The deposit demand letter: asks a registered patient to pay the rest of a
// deposit, with the amounts the caller gives.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRSuratTagihanDeposit : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRSuratTagihanDeposit();

    // Noregistrasi: the registration number. total and deposit: amounts in
    // the workstation's number format; one that is not a number prints no
    // letter. Any failure ends the call without a message.
    void Cetak(QString& Noregistrasi, QString& total, QString& deposit, QString& view);
};
