#pragma once
// The itemised bill of a registration (template crRincianBiayaPelayanan) and
// the two windows that print the same bill split by claim status. The three
// windows differ only in which bill lines their main query selects and in
// whether the admission-date field is bound; everything else is this class.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace platform::report {
class FormatContext;
}

namespace billdetails {

class ItemisedBillWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    // Which lines of the registration's bill are listed.
    enum class Lines {
        All,      // every dated line but administration, stamp duty and ambulance fares
        Claimed,  // claim status "" or "DIKLAIM"
        Unclaimed // claim status "TIDAK DIKLAIM"
    };

    // The template's section handlers, run each time the engine formats the
    // section (also when a preview is paged or printed later).
    static void Section9_Format(platform::report::FormatContext& section);
    static void Section11_Format(platform::report::FormatContext& section);
    static void Section12_Format(platform::report::FormatContext& section);

protected:
    explicit ItemisedBillWindow(Lines lines);

    void printItemisedBill(QString& strNoregistrasi, QString& strNoStruk, QString& strNoKwitansi,
                           QString& strIdPegawai, QString& view);

private:
    Lines lines_;
};

} // namespace billdetails
