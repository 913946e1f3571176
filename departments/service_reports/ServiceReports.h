#pragma once
// What the service-report windows share, so that each window's file holds
// only its own query and texts: the window style and printer keys, the
// query-parameter builder and the optional conditions, the numeric reading of
// a department value, the period and author texts, and field binding.
//
// A window here is a report_window::ReportForm made with
// serviceWindowStyle(LoadKey); its print method works in this order:
//
//   beginPrintProcedure();                          // a window of its own per request
//   auto& rpt = newReport("crX");                   // a fresh template instance
//   QueryParams q; ... conditions ...               // every request value bound
//   SqlText = ...;
//   rpt.Database().AddADOCommand(DbConnectionString(), q.command(SqlText));
//   bindColumns(rpt, {...});  texts ...             // fields "fld<column>", texts "txt..."
//   ShowOrPrint(view, kKeyLaporanPedapatan);        // "false" prints, anything else previews
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportForm.h"
#include "departments/report_window/ReportQuery.h"
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <optional>

namespace service_reports {

// --- printer job kinds (drive-root Setting.ini, section "Printer") ----------------------
inline const QString kKeyRegisterPelayanan = QStringLiteral("RegisterPelayanan");
inline const QString kKeyLaporanPenerimaan = QStringLiteral("LaporanPenerimaan");
// Spelled so (no "n" after "Pe"): the key the workstations' Setting.ini holds.
inline const QString kKeyLaporanPedapatan = QStringLiteral("LaporanPedapatan");
inline const QString kKeyLaporanPendapatanPoli = QStringLiteral("LaporanPendapatanPoli");
inline const QString kKeyLaporanPasienPulang = QStringLiteral("LaporanPasienPulang");

// Caption "Halvenor", the standard five handlers, the list preselected with `loadKey`.
report_window::WindowStyle serviceWindowStyle(const QString& loadKey);

// --- query parameters ---------------------------------------------------------------------
// Collects the values of one query in order; each call gives the "$n" to write
// (one class for every report window).
using report_window::QueryParams;

// "<column> BETWEEN $a::timestamp AND $b::timestamp" with both texts as the
// request sent them, except that a bare end date (or one at 23:59) runs to the
// end of its day.
QString periodAsSent(QueryParams& q, const QString& column, const QString& tglAwal, const QString& tglAkhir);
// The same over whole days: from 00:00:00 of the first day to the end of the last.
QString periodOfWholeDays(QueryParams& q, const QString& column, const QString& tglAwal,
                          const QString& tglAkhir);
using report_window::optionalId;

// --- values read as numbers -----------------------------------------------------------------
// A request value read as the reports' numeric tests read it: blanks around
// it ignored, "016" is 16; empty when it is no number.
std::optional<double> numberOf(const QString& text);
// The same, where a value that is no number is an error: 13 "Type mismatch".
double numberOrTypeMismatch(const QString& text);

// --- texts -----------------------------------------------------------------------------------
// `prefix` + tglAwal + "  s/d  " + tglAkhir, each date written with `pattern`.
QString periodText(const QString& prefix, const QString& tglAwal, const QString& tglAkhir,
                   const QString& pattern = QStringLiteral("dd-MM-yyyy"));
// The upper-cased full name of employee `id` read through OpenRs2; "-" when
// no id was given, no employee has it or the name is null.
QString authorName(const QString& id);

// Whether `sql` (with `values`) returns a row, read through OpenRs2: a key
// that selects nothing prints nothing.
bool anyRow(const QString& sql, const QVariantList& values);

// Each column bound to the field "fld<column>" as "{ado.<column>}".
void bindColumns(platform::report::Report& report, std::initializer_list<const char*> columns);

// The three-line letterhead (txtNamaRs, txtAlamatRs, txtKontakRs) and the
// four-line one (with txtTeleponRs) from the hospital profile.
using report_window::fillLetterhead;

} // namespace service_reports
