#pragma once
// The over-the-counter sale lines two reports list (the daily over-the-counter
// sales and the over-the-counter sales detail): walk-in sales and sales to a
// registered buyer, in the order of their sale time.
#include "departments/pharmacy/reports/PeriodReport.h"

#include <QString>

namespace pharmacy::reports {

struct OverTheCounterQuery {
    // Only the sales of transaction group 2 (the daily report); the detail takes every "OB" sale.
    bool transactionGroup2 = false;
    // The detail lists the discount total twice, the second right after `diskon`.
    bool secondDiscountTotal = false;
    // The employee channel the sales must carry, "" for every sale.
    QString courier;
};

// The query text; its values are bound into `q` (the period and the staff and room filters).
QString overTheCounterLines(PeriodQuery& q, const OverTheCounterQuery& what, const QString& idRuangan,
                            const QString& idPegawai);

} // namespace pharmacy::reports
