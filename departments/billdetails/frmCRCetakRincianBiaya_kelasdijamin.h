#pragma once
// The guaranteed-class itemised bill: every dated line with its own class and
// prices beside the name, price and total of its origin (guaranteed) class,
// as the back end fills them; the totals section shares the bill between
// guarantor and patient, and the guaranteed-class total is written in words.
#include "departments/report_window/ReportForm.h"

namespace platform::report {
class FormatContext;
}

class frmCRCetakRincianBiaya_kelasdijamin : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakRincianBiaya_kelasdijamin();

    // strNoregistrasi: the registration. strNoStruk, strNoKwitansi: not read.
    // strIdPegawai: the operator, printed upper-cased. view: "false" prints.
    void CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);

    // The totals: total, partner share, patient share and the two further amounts.
    static void Section11_Format(platform::report::FormatContext& section);
    // Total field C in words.
    static void Section14_Format(platform::report::FormatContext& section);
};
