/*
 * Holds the helpers the logistics documents share and the print methods of the two window kinds.
 * The helpers cover signatory lookup, field binding and request date parsing. printProof runs a
 * document's key check and query through the shared Rs1, registers the query with the report, lets
 * the document fill it, then shows or prints. printStock does the same through SqlText, with a
 * fresh report each call. Date texts parse through one pattern, and a text that is no date raises
 * error 13.
 */
#include "departments/logistics/LogisticsWindows.h"

#include "common/error/ComError.h"
#include "common/words/Terbilang.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

#include <QDateTime>
#include <QRegularExpression>

namespace logistics {

using platform::report::Report;

namespace {

// The employee of a signature block with the structural position the
// hospital keeps beside it (read, not printed).
const QString kSignatorySql = QStringLiteral(R"sql(
SELECT pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk
WHERE pg.id = $1::integer
)sql");

// The date and time a request text holds: "yyyy-MM-dd" or "dd-MM-yyyy"
// ("/" as well), optionally with "HH:mm" or "HH:mm:ss".
QDateTime requestDateTime(const QString& text) {
    // Compiled once. Groups 1 to 3 take a year-first date and 4 to 6 a day-first one; '-' and '/'
    // may be mixed. Groups 7 to 9 take an optional time after a space or 'T'; fractional seconds
    // are accepted and dropped.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(?:(\d{4})[-/](\d{1,2})[-/](\d{1,2})|(\d{1,2})[-/](\d{1,2})[-/](\d{4}))(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return {};
    // Group 1 is empty exactly when the day-first branch matched.
    const bool yearFirst = !m.captured(1).isEmpty();
    // QDate rejects values such as month 13 or day 31 of a 30-day month, and such a text is then
    // refused below.
    const QDate date = yearFirst ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                 : QDate(m.captured(6).toInt(), m.captured(5).toInt(), m.captured(4).toInt());
    // Missing time groups capture as empty, and toInt gives 0, so a bare date means 00:00:00. An
    // hour of 25 makes the time invalid.
    const QTime time(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt());
    // A default QDateTime is invalid, and that is what callers test for.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

[[noreturn]] void typeMismatch(const QString& text) {
    // kTypeMismatch carries the error 13 the header describes; the text quotes the refused input.
    throw common::ComError(common::kTypeMismatch,
                           QStringLiteral("Type mismatch: '%1' bukan tanggal").arg(text),
                           QStringLiteral("logistics"));
}

} // namespace

Signatory SignatoryLookup(const QString& id, const SharedRecordset& recordset) {
    Signatory signatory;
    // An empty id keeps the defaults "-" and "NIP. -" without touching the recordset.
    if (id.isEmpty()) return signatory;
    recordset.open(kSignatorySql, {id});
    // An id with no employee row also keeps both defaults.
    if (recordset.rows.Eof()) return signatory;
    signatory.name = recordset.rows.Text(QStringLiteral("namalengkap"), QStringLiteral("-"));
    signatory.nip = QStringLiteral("NIP. ") + recordset.rows.Text(QStringLiteral("nippns"));
    return signatory;
}

void bindFields(Report& report, const FieldSources& sources) {
    // fromLatin1 is enough because every source table is ASCII literals.
    for (const auto& [field, source] : sources)
        report.SetUnboundFieldSource(QString::fromLatin1(field), QString::fromLatin1(source));
}

QString addressLine() {
    return report_window::hospitalStreetLine();
}

QString phoneLine() {
    return report_window::hospitalPhoneLine();
}

// Any time part is dropped; a text that is no date throws instead of giving an invalid date.
QDate requestDate(const QString& text) {
    const QDateTime moment = requestDateTime(text);
    if (!moment.isValid()) typeMismatch(text);
    return moment.date();
}

QString minuteText(const QString& text) {
    const QDateTime moment = requestDateTime(text);
    if (!moment.isValid()) typeMismatch(text);
    // Seconds are cut, not rounded: "HH:mm:45" keeps only "HH:mm".
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString monthYear(const QString& text) {
    const QDate date = requestDate(text);
    return common::words::MonthName(date) + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy"));
}

// --- the proof window ------------------------------------------------------------------

ProofWindow::ProofWindow(report_window::LoadVariant load)
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.load = load,
                  .print = report_window::PrintButton::Proof,
                  .option = report_window::OptionButton::BehindLoadedFlag}) {}

void ProofWindow::printProof(const QString& view, const Proof& proof) {
    // A lambda, so the same sequence runs either bare or inside the try below.
    const auto steps = [&] {
        beginPrintProcedure();
        // The first call makes the report from templateName; later calls on the same window reuse
        // report 0 whatever template they pass.
        Report& rpt = reportAt(0) ? report(0) : newReport(proof.templateName);
        const QVariantList params = proof.paramsFrom ? proof.paramsFrom() : proof.params;
        // stopCall returns out of the lambda, so nothing is registered, filled or printed.
        if (proof.keyMustSelect && !proof.keySql.isEmpty()) {
            service::db::OpenRs1(proof.keySql, params);
            if (service::db::Rs1.Eof()) return stopCall(report_window::kNoData);
        }
        // This replaces the key check's rows in the shared Rs1.
        service::db::OpenRs1(proof.sql, params);
        // Without a separate key query, the document's own query must give a row.
        if (proof.keyMustSelect && proof.keySql.isEmpty() && service::db::Rs1.Eof())
            return stopCall(report_window::kNoData);
        // The same SQL text and parameters are handed to the report's database for it to read.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {proof.sql, params});
        if (proof.fill) proof.fill(rpt);
        ShowOrPrint(rpt, view, kProofPrinter);
        restoreMousePointer();
    };
    // With NoHandler, an exception leaves printProof without reaching the second
    // restoreMousePointer.
    if (proof.failure == Failure::NoHandler) return steps();
    try {
        steps();
    } catch (const std::exception& error) {
        endSilently(error);
    }
    restoreMousePointer();
}

// --- the stock report window ----------------------------------------------------------------

StockReportWindow::StockReportWindow()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kStockLoadKey}) {}

// build runs inside the try, so its own failures also end in the error box. SqlText is shared
// state that is overwritten on every call.
void StockReportWindow::printStock(const QString& view, const std::function<StockReport()>& build) {
    try {
        beginPrintProcedure();
        const StockReport stock = build();
        Report& rpt = newReport(stock.templateName);
        service::db::SqlText = stock.sql;
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, stock.params});
        if (stock.fill) stock.fill(rpt);
        ShowOrPrint(rpt, view, kStockPrinter);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
    restoreMousePointer();
}

} // namespace logistics
