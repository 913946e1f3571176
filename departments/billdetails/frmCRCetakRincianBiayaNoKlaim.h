#pragma once
// The itemised bill of the lines not claimed from the guarantor ("TIDAK DIKLAIM").
#include "departments/billdetails/ItemisedBillWindow.h"

class frmCRCetakRincianBiayaNoKlaim : public billdetails::ItemisedBillWindow {
    Q_OBJECT
public:
    frmCRCetakRincianBiayaNoKlaim();

    // strNoregistrasi: the registration. strNoStruk: only "TOTALTOTALTOTAL"
    // matters (no deposit, no totals section). strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);
};
