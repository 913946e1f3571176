#pragma once
// The itemised bill of the lines the guarantor is claimed for (claim status empty or "DIKLAIM").
#include "departments/billdetails/ItemisedBillWindow.h"

class frmCRCetakRincianBiayaKlaim : public billdetails::ItemisedBillWindow {
    Q_OBJECT
public:
    frmCRCetakRincianBiayaKlaim();

    // strNoregistrasi: the registration. strNoStruk: only "TOTALTOTALTOTAL"
    // matters (no deposit, no totals section). strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);
};
