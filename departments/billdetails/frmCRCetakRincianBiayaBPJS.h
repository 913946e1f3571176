#pragma once
// The insured-patient itemised bill: every dated line of the registration's
// bill as the back end prepared it (administration and stamp duty included),
// the deposit and discounts apart, and the total in words. No letterhead and
// no SEP number.
#include "departments/report_window/ReportForm.h"

namespace platform::report {
class FormatContext;
}

class frmCRCetakRincianBiayaBPJS : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRincianBiayaBPJS();

    // strNoregistrasi: the registration. strNoStruk, strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);

    // The amount in words of total field A.
    static void Section12_Format(platform::report::FormatContext& section);
};
