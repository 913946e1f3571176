#pragma once
// The two receipt-per-transaction reports share their filters and letterhead
// texts; each window's file holds its query.
#include "departments/revenue_reports/RevenueReports.h"

#include <QString>

namespace revenue_reports {

// " AND ..." for the registration's doctor, its last room and the receiving
// employee, each only when given, in that order.
QString transactionFilters(QueryParams& q, const QString& idDokter, const QString& idRuangan, const QString& idKasir);

// Letterhead, printed-by text (txtDicetakOleh) and period text as sent.
void fillTransactionTexts(platform::report::Report& report, const QString& printedBy, const QString& tglAwal,
                          const QString& tglAkhir);

} // namespace revenue_reports
