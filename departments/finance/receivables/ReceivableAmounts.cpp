/*
 * Computes the amounts the receivables documents print: the stamp duty by threshold, the grand
 * total rounded half to even, the amount in words and in figures, and rounded column sums over a
 * recordset.
 */
#include "departments/finance/receivables/ReceivableAmounts.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"

namespace receivables {

namespace {
// Both thresholds compare inclusively, so a total of exactly 1,000,000 pays the high duty.
constexpr double kHighDutyFrom = 1000000;
constexpr double kLowDutyFrom = 250000;
constexpr double kHighDuty = 6000;
constexpr double kLowDuty = 3000;
} // namespace

// Example: 999,999.50 falls below the high threshold but not the low one, so the duty is 3000.
double stampDuty(double total) {
    if (total >= kHighDutyFrom) return kHighDuty;
    if (total >= kLowDutyFrom) return kLowDuty;
    return 0;
}

// Example: 999,999.50 + 3000 = 1,002,999.50, which rounds to the even neighbour 1,003,000.
double grandTotal(double total) {
    return common::format::roundHalfEven(total + stampDuty(total));
}

QString amountInWords(double wholeAmount) {
    return QStringLiteral("# ") + common::words::RupiahWordsUpper(wholeAmount) + QStringLiteral(" #");
}

QString amountInFigures(double amount) {
    return common::format::Format(amount, QStringLiteral("##,##0.00"));
}

// Starts from the first row whatever the current position. Example: 100.50, null and 200 sum to
// 300.50, which rounds to 300.
double wholeSumOf(service::db::Recordset& rs, const QString& column) {
    double sum = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant value = rs.Fields(column);
        if (!value.isNull()) sum += value.toDouble();
    }
    return common::format::roundHalfEven(sum);
}

QString upperOrDash(const service::db::Recordset& rs, const QString& column) {
    return rs.IsNull(column) ? QStringLiteral("-") : rs.Text(column).toUpper();
}

} // namespace receivables
