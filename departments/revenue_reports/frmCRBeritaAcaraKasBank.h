#pragma once
// The minutes of a cash and bank count the back end prepared: the cash rows
// and the bank figures. Every error ends the call silently.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRBeritaAcaraKasBank : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRBeritaAcaraKasBank();

    // hari, Tgl and jam are printed as sent. An idTemp with neither a cash
    // nor a bank row prints nothing ("Data tidak ditemukan").
    void Cetak(QString& hari, QString& Tgl, QString& jam, QString& idTemp, QString& view);
};
