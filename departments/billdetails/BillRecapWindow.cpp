/*
 * Runs one print flow for both recaps, with a Shape choosing the template, the letterhead, the SEP
 * handling and the words section. printRecap sets the main query, reads the side queries, hands
 * the command to the engine, binds the fields and registers the words handler. The static
 * writeWords and totalFieldA serve as that section handler.
 */
#include "departments/billdetails/BillRecapWindow.h"

#include "departments/billdetails/BillConventions.h"
#include "service/db/Koneksi.h"

namespace billdetails {

using platform::report::FormatContext;

namespace {

// $1 is the registration: every dated line, none left out by its name.
const char* kMainSql = R"sql(
SELECT tb.*
FROM temp_billing_t tb
WHERE tb.noregistrasi = $1
  AND tb.tglpelayanan IS NOT NULL
ORDER BY tb.tglpelayanan, tb.namaproduk
)sql";

} // namespace

BillRecapWindow::BillRecapWindow(Shape shape)
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, billWindowStyle()),
      shape_(std::move(shape)) {}

void BillRecapWindow::printRecap(QString& strNoregistrasi, QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(shape_.templateName);

    service::db::SqlText = QString::fromUtf8(kMainSql);
    const SepRow sep = readSep(strNoregistrasi);
    // Read right after readSep, while Rs1 still holds the SEP query's result.
    const bool hasSepRow = service::db::Rs1.RecordCount() > 0;
    BillAmounts amounts = readAmounts(strNoregistrasi);

    addMainCommand(rpt, strNoregistrasi);
    if (shape_.letterhead) fillLetterhead(rpt, LetterheadLines::All);

    bindItemLineColumns(rpt);
    bindStayColumnsOrDash(rpt);

    bindBillTotals(rpt, amounts, QStringLiteral("user"));

    // A missing row with hideSepWithoutRow set reaches applySep with shown false, which hides the
    // texts. When hideSepWithoutRow is false, applySep is skipped and the template's texts stay as
    // they are.
    if (hasSepRow || shape_.hideSepWithoutRow) applySep(rpt, sep);
    fillVersionAndPrintedBy(rpt, strIdPegawai);

    rpt.OnFormat(shape_.wordsSection, shape_.wordsHandler);

    ShowOrPrint(view, kKeyRincianBiayaPelayanan);
}

double BillRecapWindow::totalFieldA(const FormatContext& section) {
    return linesLessDiscounts(section);
}

// The words include the decimals of the lines-less-discounts total.
void BillRecapWindow::writeWords(FormatContext& section) {
    section.SetText(QStringLiteral("txtTerbilang"), amountWords(totalFieldA(section)));
}

} // namespace billdetails
