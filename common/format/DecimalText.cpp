/*
 * Keeps a number as a sign, whole digits and fraction digits, so rounding works on decimal digits.
 * Doubles come in through fromDouble, which prints 15 significant digits and splits them at the
 * exponent. Texts come in through fromText, which takes plain decimals directly and otherwise goes
 * through a double. fromVariant chooses between these by type. rounded rounds half to even on the
 * digit strings.
 */
#include "common/format/DecimalText.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace common::format {
namespace {

QString withoutLeadingZeros(const QString& digits) {
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits[i] == u'0')
        ++i;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(i);
}

// Adds one unit in the last place of a digit string; a carry out of the first digit adds a digit.
QString incremented(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Every digit was 9: "999" has become "000" and gets a leading 1, giving "1000".
    return u'1' + digits;
}

} // namespace

std::optional<DecimalText> DecimalText::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    DecimalText result;
    if (value == 0) return result;
    result.negative = value < 0;
    char buffer[40];
    // 2500.5 prints as 2.50050000000000e+03, so digits is "250050000000000" and the exponent is 3.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.dddddddddddddde[+-]XX
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    const QString digits = text.left(1) + text.mid(2, e - 2);
    const int exponent = text.mid(e + 1).toInt();
    if (exponent >= 0) {
        // With exponent 3 the point falls after four digits: whole "2500", fraction "50000000000",
        // trimmed to "5" below. For 1e15 the exponent reaches past the digits, so zeros are
        // appended to the whole part.
        if (exponent + 1 >= digits.size()) {
            result.whole = digits + QString(exponent + 1 - digits.size(), u'0');
        } else {
            result.whole = digits.left(exponent + 1);
            result.fraction = digits.mid(exponent + 1);
        }
    } else {
        // 0.05 has exponent -2: one zero goes before the digits, and the fraction "05000…" is
        // trimmed to "05".
        result.whole = QStringLiteral("0");
        result.fraction = QString(-exponent - 1, u'0') + digits;
    }
    while (result.fraction.endsWith(u'0'))
        result.fraction.chop(1);
    return result;
}

std::optional<DecimalText> DecimalText::fromText(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QString trimmed = text.trimmed();
    const auto match = plain.match(trimmed);
    // The regex alone would accept "", "+" or ".", so a digit is required in the whole part or the
    // fraction.
    if (match.hasMatch() && (!match.captured(2).isEmpty() || !match.captured(3).isEmpty())) {
        DecimalText result;
        result.whole = withoutLeadingZeros(match.captured(2));
        result.fraction = match.captured(3);
        result.negative = match.captured(1) == u"-" && !result.isZero();
        return result;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok); // C locale: exponent forms such as "1.5e3"
    if (!ok) return std::nullopt;
    return fromDouble(value);
}

std::optional<DecimalText> DecimalText::fromVariant(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char: {
        const qlonglong n = value.toLongLong();
        DecimalText result;
        result.negative = n < 0;
        // Through the unsigned magnitude so that the lowest value has its digits too.
        const qulonglong magnitude = n < 0 ? 0 - static_cast<qulonglong>(n) : static_cast<qulonglong>(n);
        result.whole = QString::number(magnitude);
        return result;
    }
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        DecimalText result;
        result.whole = QString::number(value.toULongLong());
        return result;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return fromText(value.toString());
    default:
        return std::nullopt;
    }
}

DecimalText DecimalText::rounded(int decimals) const {
    decimals = std::max(decimals, 0);
    DecimalText result = *this;
    if (fraction.size() <= decimals) {
        result.fraction = fraction + QString(decimals - fraction.size(), u'0');
        return result;
    }
    const QString kept = fraction.left(decimals);
    const QString rest = fraction.mid(decimals);
    bool up = false;
    // 2.675 at 2 decimals: kept is "67" and rest is "5" with nothing after it, a tie. 7 is odd, so
    // "267" becomes "268", giving 2.68. 0.125 stays 0.12. When no decimals are kept, the parity
    // comes from the last whole digit.
    if (rest[0] > u'5') {
        up = true;
    } else if (rest[0] == u'5') {
        bool beyondHalf = false;
        for (qsizetype i = 1; i < rest.size() && !beyondHalf; ++i)
            beyondHalf = rest[i] != u'0';
        const QString lastKept = kept.isEmpty() ? whole.right(1) : kept.right(1);
        up = beyondHalf || (lastKept[0].unicode() - u'0') % 2 == 1;
    }
    QString digits = whole + kept;
    if (up) digits = incremented(digits);
    // The carry can add a digit: 9.96 at 1 decimal turns "99" into "100", so whole is "10" and
    // fraction is "0".
    result.whole = withoutLeadingZeros(digits.left(digits.size() - decimals));
    result.fraction = digits.right(decimals);
    if (result.isZero()) result.negative = false;
    return result;
}

bool DecimalText::isZero() const {
    for (QChar c : whole)
        if (c != u'0') return false;
    for (QChar c : fraction)
        if (c != u'0') return false;
    return true;
}

QString DecimalText::plain() const {
    QString frac = fraction;
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString text = (negative && !isZero()) ? QStringLiteral("-") : QString();
    text += whole;
    if (!frac.isEmpty()) text += u'.' + frac;
    return text;
}

double DecimalText::toDouble() const {
    QString text = negative ? QStringLiteral("-") + whole : whole;
    return (text + u'.' + fraction + u'0').toDouble();
}

} // namespace common::format
