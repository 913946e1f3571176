#pragma once
// What the revenue and cash-receipt report windows share, so that each
// window's file holds only its own queries and texts: the window style and
// printer keys, the query-parameter builder and the optional conditions the
// requests add, the remuneration window, the patient-group and department
// lists, the summary texts and the letterhead, the signatory of a position.
//
// A report window here is a report_window::ReportForm made with
// revenueWindowStyle(LoadKey); its print method works in this order:
//
//   beginPrintProcedure();                          // a window of its own per request
//   auto& rpt = newReport("crX");                   // a fresh template instance
//   QueryParams q; ... conditions ...               // every request value bound
//   SqlText = ...;  side queries on Rs2..Rs4        // summary rows, signatories
//   rpt.Database().AddADOCommand(DbConnectionString(), q.command(SqlText));
//   bindColumns(rpt, {...});  texts ...             // fields "fld<column>", texts "txt..."
//   ShowOrPrint(view, kKeyLaporanPenerimaan);       // "false" prints, anything else previews
#include "departments/revenue_reports/FeeComponentSummary.h"
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportForm.h"
#include "departments/report_window/ReportQuery.h"
#include "platform/report/Report.h"
#include "service/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

namespace revenue_reports {

// --- printer job kinds (drive-root Setting.ini, section "Printer") ----------------------
inline const QString kKeyLaporanPenerimaan = QStringLiteral("LaporanPenerimaan");
inline const QString kKeyRekapPenerimaan = QStringLiteral("RekapPenerimaan");
inline const QString kKeyLaporanPendapatanRuanganDetail = QStringLiteral("LaporanPendapatanRuanganDetail");
// Not offered by the printer-settings dialog: set in the file itself.
inline const QString kKeyLaporanPenerimaanKasir = QStringLiteral("LaporanPenerimaanKasir");
inline const QString kKeyLaporanPasienPulang = QStringLiteral("LaporanPasienPulang");

// Caption "Halvenor", the standard five handlers, the list preselected with `loadKey`.
report_window::WindowStyle revenueWindowStyle(const QString& loadKey);

// --- query parameters ---------------------------------------------------------------------
// The parameter builder and the optional conditions (report_window/ReportQuery.h).
using report_window::QueryParams;
using report_window::periodCondition;
using report_window::containsText;
using report_window::optionalId;

// --- fixed ids of the hospital schema ------------------------------------------------------
inline constexpr int kTicketProduct = 395;          // registration ticket
inline constexpr int kEmbossedCardProduct = 10013116;
inline constexpr int kConsultationGroup = 26;       // kelompokproduk_m
inline constexpr int kRegistrationGroup = 25;       // ticket and card
inline constexpr int kLeftOutProductType = 97;      // jenisproduk_m left out of the revenue reports
inline constexpr int kCash = 1;                     // carabayar_m
inline constexpr int kGeneralPatients = 1;          // kelompokpasien_m, self-paying
inline constexpr int kNonBpjsValue = 153;           // stands for the groups 1, 3 and 5
inline constexpr int kInpatientDepartment = 16;     // stands for the departments 16, 17 and 26
inline constexpr int kAdministrationSubType = 1296; // detailjenisproduk_m of administration and stamp duty
// The product groups of procedures, as SQL text of a fixed list.
inline const QString kProcedureGroups = QStringLiteral("(1, 2, 3, 4, 8, 9, 10, 11, 13, 14)");

// The remuneration window on pd.tglregistrasi, with the medical-fee component
// of ppd: a weekday (ISO 1-5) from 07:00:00 to 12:59:59, or any hour of a
// Saturday or Sunday.
inline const QString kRemunerationWindow = QStringLiteral(
    "((extract(isodow FROM pd.tglregistrasi) BETWEEN 1 AND 5 AND extract(hour FROM pd.tglregistrasi) BETWEEN 7 AND 12)"
    " OR extract(isodow FROM pd.tglregistrasi) IN (6, 7)) AND ppd.komponenhargafk = 35");

// --- lists the requests name by one value -----------------------------------------------------
// How a request's patient-group value is read.
enum class GroupValue {
    NumberOrError, // read as a number (not a number: error 13); 153 -> groups 1, 3, 5
    ZeroOrTextIsNonBpjs, // 0 or not a number -> groups 1, 3, 5; any other number that group
};
// " AND <column> = ANY(...)" or " AND <column> = $n::integer"; "" for an empty value.
QString patientGroupCondition(QueryParams& q, const QString& column, const QString& idKelompok, GroupValue rule);
// Department read as a number (not a number: error 13): 16 -> 16, 17 and 26.
QString departmentCondition(QueryParams& q, const QString& column, const QString& idDepartemen);
// A request value read as a number; error 13 "Type mismatch" when it is not one.
using report_window::numberOrTypeMismatch;

// --- the fee-component summary's rows ---------------------------------------------------------
// Opens the rows of one component (columns tglregistrasi and total): component
// 35 through OpenRs3 into Rs3, component 25 through OpenRs4 into Rs4, and
// feeds each row to `fees`.
void addComponentRows(FeeComponentSummary& fees, int component, const QString& sql, const QVariantList& values);

// --- texts -----------------------------------------------------------------------------------
// "##,##0.00" with the workstation's separators.
QString amountText(double amount);
// "Periode : " + tglAwal + " s/d " + tglAkhir + tail, the dates as sent.
using report_window::periodText;
// The receipts' tail: blank, apostrophe, blank.
inline const QString kReceiptPeriodTail = QStringLiteral(" ' ");

// txtNamaRs, txtAlamatRs, txtKontakRs from the hospital profile.
using report_window::fillLetterhead;

// The summary block's texts: medical and paramedic fee, morning share, base,
// tax, received (twice for the paramedic fee), and the spare zero.
void fillFeeSummary(platform::report::Report& report, const FeeSummary& fees);
// Cash, non-cash, its 3 % and guarantor totals.
void fillPaymentTotals(platform::report::Report& report, double cash, double nonCash, double guarantor);

// Each column bound to the field "fld<column>" as "{ado.<column>}".
using report_window::bindColumns;

// Whether `sql` (with `values`) returns a row, read through OpenRs2: the
// extracts the back end prepares are keys, and one that selects nothing
// prints nothing.
bool anyRow(const QString& sql, const QVariantList& values);

// --- signatories ------------------------------------------------------------------------------
struct Signatory {
    QString name = QStringLiteral("-");
    QString number = QStringLiteral("NIP. -");
};
// The first employee holding structural position `position`, read through
// `open` into `rs` (the recordset the report uses for it).
Signatory signatoryOfPosition(int position, void (*open)(const QString&, const QVariantList&),
                              const service::db::Recordset& rs);
// The employee of that id.
Signatory signatoryOfEmployee(int employee, void (*open)(const QString&, const QVariantList&),
                              const service::db::Recordset& rs);

} // namespace revenue_reports
