/*
 * Carries out the shared Format. A pattern with a '#' or a '0' sends the value through DecimalText
 * and NumberPattern with the default locale. Any other pattern turns the value into a QDateTime
 * for formatDate. formatAmount, rupiah, roundHalfEven and plainNumber are thin wrappers over
 * these. parseRequestDate is the date reader behind text values.
 */
#include "common/format/Format.h"

#include "common/format/DatePattern.h"
#include "common/format/DecimalText.h"
#include "common/format/NumberPattern.h"

#include <QLocale>
#include <QRegularExpression>

namespace common::format {
namespace {

std::optional<QDateTime> dateValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), value.toTime()); // a bare time sits on the platform's day zero
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QDateTime parsed = parseRequestDate(value.toString());
        if (parsed.isValid()) return parsed;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QString Format(const QVariant& value, const QString& pattern) {
    if (value.isNull() || !value.isValid()) return {};
    if (NumberPattern::isNumberPattern(pattern)) {
        const auto number = DecimalText::fromVariant(value);
        // A value fromVariant cannot read, such as "abc" or a bool, comes back as its own text.
        if (!number) return value.toString();
        return NumberPattern::parse(pattern).apply(*number, QLocale());
    }
    const auto date = dateValue(value);
    if (!date || !date->isValid()) return value.toString();
    return formatDate(*date, pattern);
}

QString formatAmount(const QVariant& value) {
    return Format(value, QStringLiteral("##,##0.00"));
}

QString rupiah(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return QStringLiteral("-");
    return QStringLiteral("Rp. ") + formatAmount(value);
}

double roundHalfEven(double value, int decimals) {
    const auto number = DecimalText::fromDouble(value);
    // NaN and infinities are returned unchanged.
    if (!number) return value;
    return number->rounded(decimals).toDouble();
}

QString plainNumber(double value) {
    const auto number = DecimalText::fromDouble(value);
    return number ? number->plain() : QString();
}

QDateTime parseRequestDate(const QString& text) {
    static const QString time =
        QStringLiteral("(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?");
    // The separator is captured and \2 requires the same one twice, so "2024-01/31" is refused.
    // The year-first form is tried first, and the day-first form only when it fails.
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})") +
                                              time + QStringLiteral("$"));
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})([-/])(\\d{1,2})\\2(\\d{4})") + time +
                                             QStringLiteral("$"));
    const QString trimmed = text.trimmed();
    int year = 0, month = 0, day = 0;
    QRegularExpressionMatch match = yearFirst.match(trimmed);
    if (match.hasMatch()) {
        year = match.captured(1).toInt();
        month = match.captured(3).toInt();
        day = match.captured(4).toInt();
    } else {
        match = dayFirst.match(trimmed);
        if (!match.hasMatch()) return {};
        day = match.captured(1).toInt();
        month = match.captured(3).toInt();
        year = match.captured(4).toInt();
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return {};
    QTime clock(0, 0);
    // Group 5 is the hour; without it the time stays at midnight. Missing seconds read as 0.
    if (match.hasCaptured(5)) {
        const QString fraction = match.captured(8);
        // The fraction is padded and cut to three digits: "5" gives 500 ms, and "123456" gives 123
        // ms.
        const int millis = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
        clock =
            QTime(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt(), millis);
        // An hour of 24 or more, or minutes past 59, make the whole text invalid; the time is not
        // just dropped.
        if (!clock.isValid()) return {};
    }
    return QDateTime(date, clock);
}

} // namespace common::format
