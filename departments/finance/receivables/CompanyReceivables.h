#pragma once
// What the company receivable reports share: the tables of a posted invoice
// line with the company that owes it, the window style of the two-template
// windows, and the month of a request's start date.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace receivables {

// A posted invoice line and what it hangs on, in the aliases every company
// report uses: php the posting link, spp the guarantor bill, spy its bill, pd
// the visit, rkn the company, sp the posting. `join` is "JOIN" or "LEFT JOIN".
QString postedLinesFrom(const QString& join);
// The employee who posted (lu, p), left joined after sp.
extern const char* const kPostedByJoins;

// Transaction group of the payments of company receivables.
inline constexpr int kReceivablePayments = 76;

// Caption "Halvenor", the standard handlers, the list preselected with
// "LaporanPenerimaan"; with two templates the buttons act on the one the
// request filled.
report_window::WindowStyle companyReportStyle(bool twoTemplates);

// The date of a request's start text; error 13 "Type mismatch" when it is none.
QDate startDateOf(const QString& tglAwal);

} // namespace receivables
