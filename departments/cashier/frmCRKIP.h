#pragma once
// The patient discharge card (kartu pulang pasien) of one registration.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRKIP : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRKIP();

    // strNoregistrasi: the registration number. jumlahCetak is accepted and
    // not read: one card is printed. strIdPegawai: login name of the user who
    // prints, printed as given. Any failure ends the call without a message.
    void CetakKIP(QString& strNoregistrasi, short& jumlahCetak, QString& strIdPegawai, QString& view);
};
