#pragma once
// The itemised bill: every charged service of a registration, line by line.
#include "departments/billdetails/ItemisedBillWindow.h"

class frmCRCetakRincianBiaya : public billdetails::ItemisedBillWindow {
    Q_OBJECT
public:
    frmCRCetakRincianBiaya();

    // strNoregistrasi: the registration. strNoStruk: only "TOTALTOTALTOTAL"
    // matters (no deposit, no totals section). strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);
};
