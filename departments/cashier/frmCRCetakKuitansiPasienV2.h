#pragma once
// The patient payment receipt (kuitansi): one template, seven kinds of
// receipt chosen by the receipt id the cashier passes.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakKuitansiPasienV2 : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakKuitansiPasienV2();

    // strNoregistrasi: the receipt id; the deposit, deposit-return, total and
    //   instalment kinds remove their prefix word from it.
    // jumlahCetak: accepted; a receipt prints one copy.
    // strIdPegawai: login name of the user who prints.
    // STD: the payer's name, or for the total receipt its amount (then emptied).
    void CetakUlangJenisKuitansi(QString& strNoregistrasi, short& jumlahCetak, QString& strIdPegawai,
                                 QString& STD, QString& view);
};
