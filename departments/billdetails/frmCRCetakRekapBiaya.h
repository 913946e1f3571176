#pragma once
// The service cost recap: every dated line of a registration's bill, on
// paper that carries the hospital's own letterhead.
#include "departments/billdetails/BillRecapWindow.h"

class frmCRCetakRekapBiaya : public billdetails::BillRecapWindow {
    Q_OBJECT
public:
    frmCRCetakRekapBiaya();

    // strNoregistrasi: the registration. strNoStruk, strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);

    // The amount in words, each time the engine formats Section11.
    static void Section11_Format(platform::report::FormatContext& section);
};
