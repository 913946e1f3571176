#pragma once
// The posting receipt: one receipt to the guarantor for every verified
// guarantor bill put into a receivable posting, with its stamp duty.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakKuitansiPiutangPenjamin : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakKuitansiPiutangPenjamin();

    // idKasir is accepted and not read; namaPrinted is printed as the person
    // who printed. A posting without verified guarantor bills prints nothing.
    void CetakKuitansiPiutangPenjamin(QString& idKasir, QString& noPosting, QString& namaPrinted,
                                      QString& view);
};
