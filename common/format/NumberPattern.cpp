/*
 * Splits a number pattern into a prefix, a digit core and a suffix, and counts from the core how
 * many whole and decimal digits must appear. apply then rounds a DecimalText to that many decimals
 * and writes it with the locale's group separator, decimal point and minus sign.
 */
#include "common/format/NumberPattern.h"

namespace common::format {
namespace {

bool isPlaceholder(QChar c) {
    return c == u'#' || c == u'0';
}

// Literal text of a prefix or suffix: quotes dropped, a backslash takes the next character as it is.
QString literal(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') continue;
        if (c == u'\\' && i + 1 < text.size()) {
            out += text[++i];
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

bool NumberPattern::isNumberPattern(const QString& pattern) {
    return pattern.contains(u'#') || pattern.contains(u'0');
}

NumberPattern NumberPattern::parse(const QString& pattern) {
    NumberPattern result;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) {
        result.prefix = literal(pattern);
        return result;
    }
    // A decimal point right before the first placeholder (".00") belongs to the number.
    if (first > 0 && pattern[first - 1] == u'.') --first;
    result.prefix = literal(pattern.left(first));
    result.suffix = literal(pattern.mid(last + 1));
    const QString core = pattern.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(u'.');
    const QString wholePart = point < 0 ? core : core.left(point);
    const QString decimalPart = point < 0 ? QString() : core.mid(point + 1);

    bool seenZero = false;
    for (QChar c : wholePart) {
        if (c == u',') result.grouping = true;
        if (c == u'0') seenZero = true;
        // Only placeholders from the first '0' on are counted: "##,##0" needs 1 whole digit,
        // "0000" needs 4, and "#.00" needs none.
        if (isPlaceholder(c) && seenZero) ++result.minimumWholeDigits;
    }
    for (QChar c : decimalPart) {
        if (!isPlaceholder(c)) continue;
        ++result.decimals;
        // minimumDecimals is the position of the last '0': "0.0#" has decimals 2 and minimum 1,
        // and "0.##" has minimum 0.
        if (c == u'0') result.minimumDecimals = result.decimals;
    }
    return result;
}

QString NumberPattern::apply(const DecimalText& number, const QLocale& locale) const {
    const DecimalText value = number.rounded(decimals);

    // A zero whole part starts empty and only comes back if minimumWholeDigits asks for it, so
    // "#.00" writes 0.5 as ".50" in en_US.
    QString whole = value.whole == u"0" ? QString() : value.whole;
    if (whole.size() < minimumWholeDigits) whole.prepend(QString(minimumWholeDigits - whole.size(), u'0'));
    if (grouping) {
        const QString separator = locale.groupSeparator();
        // Separators go in from the right so earlier positions stay valid: "1234567" gets them at
        // 4 and then 1, giving 1,234,567 in en_US.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, separator);
    }

    QString fraction = value.fraction;
    while (fraction.size() > minimumDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text;
    // The sign goes before the prefix: "Rp #,##0" writes -5 as "-Rp 5".
    if (value.negative) text += locale.negativeSign();
    text += prefix + whole;
    if (!fraction.isEmpty()) text += locale.decimalPoint() + fraction;
    return text + suffix;
}

} // namespace common::format
