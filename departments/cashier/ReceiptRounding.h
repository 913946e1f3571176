#pragma once
// The receipt rounding rule the cashier's receipts and the payment order
// share: a total whose last two digits are not 00 is raised to the next
// multiple of 100 (12,310 becomes 12,400: raised, never lowered).
#include <QtGlobal>

namespace cashier {

struct RoundedReceiptTotal {
    qint64 rounding = 0; // what is added to the total
    qint64 total = 0;    // the total after rounding
};

// `total` is a whole number of rupiah. A total below 0 (a receipt that keeps
// a negative sign) is left as it is, with no rounding.
RoundedReceiptTotal roundReceiptTotal(qint64 total);

} // namespace cashier
