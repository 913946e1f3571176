#pragma once
// The bill recap by cost component: one line per item, unit price, room and
// department, with the part of its price that falls to consumables (bhp),
// facilities (sarana) and services (jp), and a totals block rounded up to a
// multiple of 100.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace platform::report {
class FormatContext;
}

class frmCRCetakRekapRincianBiaya : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRekapRincianBiaya();

    // strNoregistrasi: the registration. strNoStruk, strNoKwitansi: not read.
    // strIdPegawai: the operator's name, printed as given in both printed-by
    // texts. view: "false" prints on the "RincianBiayaRekap" printer.
    void Cetak(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi, QString& strIdPegawai,
               QString& view);

    // The totals block, each time the engine formats Section9.
    static void Section9_Format(platform::report::FormatContext& section);
    // Section11 has a format event and nothing to do in it.
    static void Section11_Format(platform::report::FormatContext& section);

    // The rounding of a whole total T up to the next multiple of 100: the
    // amount added (0 when T already is one).
    static double roundingToHundred(double total);
};
