#pragma once
// What the accounting office's journal windows share, so that each window's
// file holds only its own queries and texts: the window style and printer
// keys, the journal mapping join, the fixed accounts, the department and room
// conditions the requests add, and the dates the journals print.
//
// A journal window is a report_window::ReportForm made with
// journalWindowStyle(); its print methods follow the frame's order and end in
// the message box on any error:
//
//   beginPrintProcedure();
//   try {
//       QueryParams q; ... conditions ...
//       auto& rpt = newReport("crX");
//       SqlText = ...;  rpt.Database().AddADOCommand(DbConnectionString(), q.command(SqlText));
//       texts, bindColumns(rpt, {...});
//       ShowOrPrint(rpt, view, kKeyLaporanJurnal);
//   } catch (const std::exception& error) { showErrorBox(error); }
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportForm.h"
#include "departments/report_window/ReportQuery.h"
#include "platform/report/Report.h"

#include <QString>

namespace accounting {

using report_window::QueryParams;

// --- printer job kinds (drive-root Setting.ini, section "Printer") ----------------------
inline const QString kKeyLaporanPenerimaan = QStringLiteral("LaporanPenerimaan");
inline const QString kKeyLaporanJurnal = QStringLiteral("LaporanJurnal");

// Caption "Halvenor", the standard handlers, the list preselected with
// "LaporanPenerimaan". `byFlag` for a window holding several templates whose
// buttons act on the one its print method filled.
report_window::WindowStyle journalWindowStyle(bool byFlag = false);

// --- fixed ids and accounts ---------------------------------------------------------------
inline constexpr int kInpatientDepartment = 16;
inline constexpr int kOutpatientDepartment = 18; // stands for every department but 16
inline constexpr int kPharmacyHeadProductType = 97;
inline constexpr int kDepositProduct = 402611;
inline constexpr int kAdministrationFee1 = 10011571;
inline constexpr int kAdministrationFee2 = 10011572;
inline constexpr int kEveryRoom = 999; // a mapping row valid for every room

// The account of the pharmacy head's procedures (product type 97), which the
// mapping does not give: its name, its code in the outpatient journal and
// its code everywhere else.
inline const QString kPharmacyHeadAccountName = QStringLiteral("Pendt. Tindakan Ka Instalasi Farmasi");
inline const QString kPharmacyHeadOutpatientCode = QStringLiteral("41110040121001");
inline const QString kPharmacyHeadCode = QStringLiteral("41120040121001");

// The patients' deposits in the reversal journal.
inline const QString kDepositAccountCode = QStringLiteral("21140030140301");
inline const QString kDepositDescription = QStringLiteral("Uang Muka Pasien ");

// --- the journal mapping (mapjurnalmanual) ----------------------------------------------------
// The kind of journal a mapping row belongs to.
enum class MappingKind {
    Revenue,  // "Pendapatan": the revenue journals
    Reversal, // "JurnalBalik": the reversal journal
};

// Where a line finds its mapping rows.
struct MappingMatch {
    // SQL expression the row's jpid must equal (a product type or product
    // id); empty: jpid is not compared.
    QString jpid;
    // SQL expression of the room the row must name.
    QString room;
    // Rows of room 999 match as well, beside the room's own; a line with both
    // joins both, with no precedence.
    bool orEveryRoom = false;
};

// "JOIN mapjurnalmanual mm ON ...": an inner join, so a line without a
// matching row of its kind is not listed, and a line with several is listed
// once per row. The texts of `match` are fixed SQL of the query, never
// request values.
QString mappingJoin(MappingKind kind, const MappingMatch& match, const QString& alias = QStringLiteral("mm"));

// "CASE WHEN <productType> = 97 THEN '<fixed>' ELSE <mapped> END": the fixed
// account code or name of product type 97, the mapping row's otherwise.
QString pharmacyHeadOr(const QString& productType, const QString& fixed, const QString& mapped);

// --- conditions ------------------------------------------------------------------------------
// The outpatient rule on a department column: "" for an empty value; a
// number equal to 18 keeps every department but 16; any other number that
// department. A value that is no number raises error 13 "Type mismatch".
QString outpatientDepartment(QueryParams& q, const QString& column, const QString& idDepartemen);
// " AND <column> = 16" when the value is not empty (the value itself is not read).
QString inpatientDepartment(const QString& column, const QString& idDepartemen);
// " AND <column> = $n::integer" when the value is not empty.
QString sameId(QueryParams& q, const QString& column, const QString& value);
// The daily revenue journals' filters on a service line, bound after the
// period: the department of the registration's last room (rl), by the
// outpatient or the inpatient rule, then the line's own room (apd).
QString revenueLineFilters(QueryParams& q, bool outpatient, const QString& idDepartemen,
                           const QString& idRuangan);

// --- texts -----------------------------------------------------------------------------------
// tglAwal as the journals print it: "dd/MM/yyyy", "MM-yyyy", "dd-MM-yyyy" and
// "dd MMMM yyyy" (Indonesian month names).
QString dateText(const QString& tglAwal, const char* pattern);

// The journal's four texts: txtNamaPrinted, txtTanggal ("dd/MM/yyyy"),
// txtBulan ("MM-yyyy") and txtJudul.
void fillJournalTexts(platform::report::Report& report, const QString& namaPrinted, const QString& tglAwal,
                      const QString& title);

// The section handler of crLaporanJurnalHarian, for every window that prints
// on it: each time Section11 is formatted, the journal's total (the hidden
// field fldTotalJurnal) goes, as "##,##0.00", into the counter entry's debit
// and the two sums (txtDebetLawan, txtTotalDebet, txtTotalKredit).
void dailyJournalSection11(platform::report::FormatContext& section);

} // namespace accounting
