#pragma once
// The billing recap: every dated line of a registration's bill under the
// hospital's letterhead.
#include "departments/billdetails/BillRecapWindow.h"

class frmCRCetakRekapBilling : public billdetails::BillRecapWindow {
    Q_OBJECT
public:
    frmCRCetakRekapBilling();

    // strNoregistrasi: the registration. strNoStruk, strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);

    // The amount in words, each time the engine formats Section12.
    static void Section12_Format(platform::report::FormatContext& section);
};
