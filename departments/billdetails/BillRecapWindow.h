#pragma once
// The two recaps that list every dated line of a registration's bill as the
// back end prepared it (templates crRekapBiayaPelayanan and crRekapBilling):
// the same query, amounts and bindings; they differ in the letterhead, in
// what a registration without an insurance-use row shows for the SEP number,
// and in the section whose handler writes the amount in words.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace platform::report {
class FormatContext;
}

namespace billdetails {

class BillRecapWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    struct Shape {
        QString templateName;
        bool letterhead = false;
        // No insurance-use row: true hides the SEP texts, false leaves them
        // as the template has them.
        bool hideSepWithoutRow = true;
        // The section whose handler writes the words, and the handler.
        QString wordsSection;
        void (*wordsHandler)(platform::report::FormatContext&) = nullptr;
    };

    // What the words section's handler does: the amount in words of total
    // field A, decimals included.
    static void writeWords(platform::report::FormatContext& section);
    // Total field A: the lines less both discounts.
    static double totalFieldA(const platform::report::FormatContext& section);

protected:
    explicit BillRecapWindow(Shape shape);

    void printRecap(QString& strNoregistrasi, QString& strIdPegawai, QString& view);

private:
    Shape shape_;
};

} // namespace billdetails
