/*
 * Prints the BPJS itemised bill from temp_billing_t, keeping every dated line with no claim,
 * administration or ambulance filter. CetakRincianBiaya stores kMainSql, reads the bill amounts
 * and binds the item lines, stay columns and totals. It registers one Section12 handler that
 * writes the template's sumTotal in words.
 */
#include "departments/billdetails/frmCRCetakRincianBiayaBPJS.h"

#include "departments/billdetails/BillConventions.h"
#include "platform/report/Report.h"
#include "service/db/Koneksi.h"

using namespace billdetails;

namespace {

// $1 is the registration; every dated line is listed.
const char* kMainSql = R"sql(
SELECT tb.*
FROM temp_billing_t tb
WHERE tb.noregistrasi = $1 AND tb.tglpelayanan IS NOT NULL
ORDER BY tb.tglpelayanan, tb.namaproduk
)sql";

} // namespace

frmCRCetakRincianBiayaBPJS::frmCRCetakRincianBiayaBPJS()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()) {}

void frmCRCetakRincianBiayaBPJS::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                   QString& strNoKwitansi, QString& strIdPegawai,
                                                   QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crRincianBiayaPelayananBPJS"));

    service::db::SqlText = QString::fromUtf8(kMainSql);
    // The amounts read here are passed to bindBillTotals, which also receives the column name
    // user.
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    bindItemLineColumns(rpt);
    bindStayColumnsOrDash(rpt);
    bindBillTotals(rpt, amounts, QStringLiteral("user"));
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(QStringLiteral("Section12"), &frmCRCetakRincianBiayaBPJS::Section12_Format);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

// Each format spells out sumTotal as it stands. For example, lines of 27,000 and 50,000 give the
// words for 77,000, whatever the deposit.
void frmCRCetakRincianBiayaBPJS::Section12_Format(platform::report::FormatContext& section) {
    // Total field A: the sum of the line totals (the deposit and the
    // discounts stand apart on this bill).
    const double a = amountOf(section.fieldValue(QStringLiteral("sumTotal")));
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(a));
}
