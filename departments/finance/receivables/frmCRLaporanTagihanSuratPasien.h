#pragma once
// The covering letter of a guarantor invoice for the bills of one
// registration, without stamp duty.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanTagihanSuratPasien : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanTagihanSuratPasien();

    // idKasir is accepted and not read. The newest bill of the registration
    // gives the amount; a registration without a bill prints nothing.
    void CetakLaporanTagihanPenjaminSurat(QString& idKasir, QString& Noregistrasi, QString& view);
};
