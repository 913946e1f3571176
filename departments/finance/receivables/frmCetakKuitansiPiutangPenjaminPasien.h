#pragma once
// The patient receipt: the receipt to the guarantor for its share of one
// patient's registration, without stamp duty.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakKuitansiPiutangPenjaminPasien : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakKuitansiPiutangPenjaminPasien();

    // idKasir is accepted and not read. The newest bill of the registration
    // gives the amount; a registration without a bill prints nothing.
    void CetakKuitansiPiutangPenjamin(QString& idKasir, QString& Noregistrasi, QString& view);
};
