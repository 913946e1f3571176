#pragma once
// The drugs and consumables bill: the prescribed lines of a registration's
// bill, one line per service line with quantity, price and total; a chronic
// medicine of a BPJS patient is charged for 7/30 of its quantity.
#include "departments/report_window/ReportForm.h"

namespace platform::report {
class FormatContext;
}

class frmCRCetakRincianBiayaObat : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRincianBiayaObat();

    // strNoregistrasi: the registration. strNoStruk: only "TOTALTOTALTOTAL"
    // matters (no deposit, no totals section). strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints
    // on the printer of "RincianObatAlkes".
    void CetakRincianBiayaObat(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                               QString& strIdPegawai, QString& view);

    // The template's handler of Section9: it changes nothing.
    static void Section9_Format(platform::report::FormatContext& section);
};
