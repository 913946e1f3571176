#pragma once
// The patient bill: every charged service of a registration read straight
// from the transaction tables, with the sum of the lines in words.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakBilling : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakBilling();

    // strNoregistrasi: the registration. jumlahCetak: accepted; the bill
    // prints one copy. view: "false" prints on the "Billing" printer. Every
    // failure ends the call silently (logged, and told to the router as not
    // delivered); a registration without services prints nothing.
    void CetakBilling(QString& strNoregistrasi, short& jumlahCetak, QString& view);
};
