/*
 * Example: 12,301 leaves 1, so 99 is added for 12,400; 12,300 and any negative total come back
 * unchanged with a rounding of 0.
 */
#include "departments/cashier/ReceiptRounding.h"

namespace cashier {

RoundedReceiptTotal roundReceiptTotal(qint64 total) {
    if (total < 0) return {0, total};
    const qint64 lastTwoDigits = total % 100;
    if (lastTwoDigits == 0) return {0, total};
    return {100 - lastTwoDigits, total + 100 - lastTwoDigits};
}

} // namespace cashier
