#pragma once
// The inpatient bill: one line per service and room (summed over the stay),
// one "Pemakaian Obat & Alkes" line per room for the drugs and consumables,
// the guarantor receivables of the registration's bills, and the totals.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace platform::report {
class FormatContext;
}

class frmCRCetakRincianBiayaRanap : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRincianBiayaRanap();

    // strNoregistrasi: the registration. strNoStruk: only "TOTALTOTALTOTAL"
    // matters (no deposit, no deposit section). strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints
    // on the "RincianBiayaRekap" printer, anything else previews.
    void CetakRincianBiayaRanap(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                                QString& strIdPegawai, QString& view);

    // The totals, each time the engine formats Section14 (also when a preview
    // is paged or printed later).
    static void Section14_Format(platform::report::FormatContext& section);
};
