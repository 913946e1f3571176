/*
 * Parses a number text with one regular expression into sign, integer digits, fraction digits and
 * exponent, and joins the digits into one string with a scale, so that the value is digits ×
 * 10^-scale. It then fits the value to at most 29 significant digits and 28 after the point,
 * rounding half to even through roundDigits, and builds the canonical text. Every failure raises a
 * ComError: 13 for text that is not a number, 6 for a value out of range.
 */
#include "common/spare/DecimalNumber.h"

#include "common/error/ComError.h"

#include <QRegularExpression>

namespace common::spare {

namespace {

constexpr long kOverflow = 6;
constexpr int kMaxDigits = 29;
constexpr int kMaxScale = 28;
// This is compared as a string only when the integer part has exactly 29 digits, so string order
// and numeric order agree.
const QString kLargest = QStringLiteral("79228162514264337593543950335");

// Cuts `digits` to `keep` leading digits, rounding half to even; a carry
// may lengthen the result by one digit.
QString roundDigits(const QString& digits, qsizetype keep) {
    if (keep >= digits.size()) return digits;
    QString kept = digits.left(keep);
    const QString rest = digits.mid(keep);
    // The dropped part is above half when its first digit exceeds 5, or is 5 followed by any
    // nonzero digit. Keeping 2 digits of "12500" leaves "12" because the rest is exactly half and
    // 2 is even; "13500" becomes "14".
    const bool above =
        rest.at(0) > u'5' || (rest.at(0) == u'5' && rest.mid(1).contains(QRegularExpression("[1-9]")));
    const bool half = rest.at(0) == u'5' && !above;
    const bool odd = !kept.isEmpty() && (kept.back().unicode() - '0') % 2 == 1;
    if (above || (half && odd)) {
        qsizetype i = kept.size() - 1;
        // A carry turns trailing nines into zeros, and a carry out of the first digit prepends a
        // 1. "999" rounded up becomes "1000".
        while (i >= 0 && kept.at(i) == u'9')
            kept[i--] = u'0';
        if (i < 0)
            kept.prepend(u'1');
        else
            kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    return kept;
}

} // namespace

QString decimalText(const QString& number) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?$)"));
    const auto match = pattern.match(number);
    // Texts such as "", "+", "." or "e5" match the pattern with no digits at all and count as no
    // number. ".5" and "5." are accepted.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        throw ComError(kTypeMismatch, QStringLiteral("Type mismatch"));
    const bool negative = match.captured(1) == u"-";
    const QString fraction = match.captured(3);
    QString digits = match.captured(2) + fraction;
    bool exponentOk = true;
    const qlonglong exponentValue =
        match.captured(4).isEmpty() ? 0 : match.captured(4).toLongLong(&exponentOk);
    // The value is digits x 10^-scale.
    qlonglong scale = fraction.size() - exponentValue;

    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    // An exponent too large for qlonglong gives 0 when the value is zero or the exponent is
    // negative, and raises overflow otherwise.
    if (digits == u"0" || !exponentOk) {
        if (!exponentOk && digits != u"0" && !match.captured(4).startsWith(u'-'))
            throw ComError(kOverflow, QStringLiteral("Overflow"));
        return QStringLiteral("0");
    }
    if (scale < 0) {
        // The limit is checked before the zeros are appended, so padding can never grow past 29
        // digits.
        if (digits.size() - scale > kMaxDigits) throw ComError(kOverflow, QStringLiteral("Overflow"));
        digits += QString(-scale, u'0');
        scale = 0;
    }
    // Keep what the decimal kind can hold after the point.
    const qlonglong integerDigits = digits.size() - scale;
    if (integerDigits > kMaxDigits) throw ComError(kOverflow, QStringLiteral("Overflow"));
    // The scale kept is the smallest of the current scale, 28, and the digits left after the
    // integer part. For 30 fraction digits with no integer digits this gives min(30, 28, 29) = 28,
    // so the last 2 digits are rounded off.
    const qlonglong keepScale =
        std::min<qlonglong>({scale, kMaxScale, kMaxDigits - std::max<qlonglong>(integerDigits, 0)});
    if (keepScale < scale) {
        qlonglong keep = digits.size() - (scale - keepScale);
        // When every remaining digit would be dropped, leading zeros are added so that roundDigits
        // sees the dropped digits in their places. For digits "5" at scale 30, keep is -1: the
        // digits become "005", one digit is kept, and the result rounds to "0".
        if (keep < 1) {
            digits.prepend(QString(1 - keep, u'0'));
            keep = 1;
        }
        // Rounding can lengthen the digits by one through a carry. The split below handles that,
        // and the range check after it catches a carry past the largest value.
        digits = roundDigits(digits, keep);
        scale = keepScale;
    }
    // Split into integer part and fraction, dropping trailing zeros.
    QString integerPart, fractionPart;
    if (digits.size() > scale) {
        integerPart = digits.left(digits.size() - scale);
        fractionPart = digits.right(scale);
    } else {
        integerPart = QStringLiteral("0");
        // Example: digits "5" at scale 3 give the integer part "0" and the fraction "005".
        fractionPart = QString(scale - digits.size(), u'0') + digits;
    }
    while (integerPart.size() > 1 && integerPart.front() == u'0')
        integerPart.remove(0, 1);
    while (fractionPart.endsWith(u'0'))
        fractionPart.chop(1);
    // This check also catches rounding up to the limit. 79228162514264337593543950335.5 keeps no
    // fraction digits, rounds to ...336, and raises overflow.
    if (integerPart.size() > kMaxDigits || (integerPart.size() == kMaxDigits && integerPart > kLargest))
        throw ComError(kOverflow, QStringLiteral("Overflow"));
    QString text = integerPart;
    if (!fractionPart.isEmpty()) text += u'.' + fractionPart;
    // A zero result never carries a sign, so "-0.0" gives "0".
    if (text == u"0") return text;
    return negative ? u'-' + text : text;
}

} // namespace common::spare
