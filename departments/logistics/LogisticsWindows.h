#pragma once
// The two kinds of report windows of the logistics route, and what their
// documents share.
//
// A proof window (receipts, issues, orders, their recaps, the procurement
// letters) keeps one report object for its life, prints on "Logistik_A4" and
// preselects no printer. A document's window states only its query, its
// texts and its bindings:
//
//   printProof(view, {.templateName = "cr_X", .sql = kSql, .params = {key},
//                     .fill = [&](Report& rpt) { rpt.SetText(...); bindFields(rpt, {...}); }});
//
// A stock report window makes a new report object per call, preselects the
// printer of "LaporanPenerimaan", prints on "LaporanPedapatan" (the settings
// key is spelled so) and shows an error box when a step fails.
#include "departments/report_window/ReportForm.h"
#include "platform/report/Report.h"
#include "service/db/Recordset.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

namespace logistics {

// Printer job kinds of section "Printer" of the drive-root Setting.ini.
inline const QString kProofPrinter = QStringLiteral("Logistik_A4");
inline const QString kStockLoadKey = QStringLiteral("LaporanPenerimaan");
inline const QString kStockPrinter = QStringLiteral("LaporanPedapatan");

// The name and NIP text of a signature block.
struct Signatory {
    QString name = QStringLiteral("-");
    QString nip = QStringLiteral("NIP. -");
};

// A shared recordset and its opener (OpenRs2 with Rs2, ...).
struct SharedRecordset {
    void (*open)(const QString& sql, const QVariantList& params);
    service::db::Recordset& rows;
};

// The employee `id` of a signature block, read through `recordset`: an
// empty id or one without an employee gives "-" and "NIP. -" (an empty id
// runs no query); else namalengkap and "NIP. " followed by nippns (nothing
// after it when nippns is null). A null name prints "-".
Signatory SignatoryLookup(const QString& id, const SharedRecordset& recordset);

// Field object -> source text, as the template takes it ("{Ado.nostruk}").
using FieldSources = std::vector<std::pair<const char*, const char*>>;
void bindFields(platform::report::Report& report, const FieldSources& sources);

// "Ka. " / "NIP. " style texts of the queries are built in SQL; these are the
// letterhead lines the documents write: address with postcode, phone with fax.
QString addressLine();
QString phoneLine();

// A date or date-time text of a request as a date ("2024-03-01",
// "2024-03-01 08:00", "01-03-2024", ...); raises error 13 "Type mismatch"
// when it is none.
QDate requestDate(const QString& text);
// The bound of a period compared by minute: the request's date-time as
// "yyyy-MM-dd HH:mm" (a date alone is 00:00); error 13 when it is no date.
QString minuteText(const QString& text);
// "<Month> yyyy" of a request date, the month in Indonesian.
QString monthYear(const QString& text);

// How a proof document's print method meets a failing step.
enum class Failure {
    // No handler: the error leaves the method and the router tells it.
    NoHandler,
    // A silent handler: the method ends where the step failed, the call
    // counts as not printed.
    Silent,
};

class ProofWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    struct Proof {
        QString templateName;
        QString sql;
        QVariantList params{};
        // Parameters worked out from the request inside the method (period
        // bounds), so a value that is no date fails as a step of it; used in
        // place of `params` when set.
        std::function<QVariantList()> paramsFrom{};
        Failure failure = Failure::NoHandler;
        // A key that must name a record: when set, a query that gives no row
        // stops the call with "Data tidak ditemukan" before anything prints.
        // Documents whose query gives a row for every key that exists check
        // the query itself (`keyMustSelect`); others name their own check.
        bool keyMustSelect = false;
        QString keySql{};
        // Texts worked out before the output and the objects set and bound.
        std::function<void(platform::report::Report&)> fill{};
    };

protected:
    explicit ProofWindow(report_window::LoadVariant load = report_window::LoadVariant::PreselectNone);

    // The proof window's print method: detaches the window, takes its
    // report (made on first use, kept for the window's life), runs the query
    // once through Rs1, hands it to the report, fills it and prints at once
    // on "Logistik_A4" (view exactly "false") or previews.
    void printProof(const QString& view, const Proof& proof);
};

class StockReportWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    struct StockReport {
        QString templateName;
        QString sql;
        QVariantList params{};
        std::function<void(platform::report::Report&)> fill{};
    };

protected:
    StockReportWindow();

    // The stock report window's print method: `build` works out the values
    // before the query and gives the report; the query goes through SqlText
    // to a new report object, which prints on "LaporanPedapatan" or
    // previews. A failing step shows "<number> <description>" in a box.
    void printStock(const QString& view, const std::function<StockReport()>& build);
};

} // namespace logistics
