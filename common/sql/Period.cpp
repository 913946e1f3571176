/*
 * Rewrites request date texts as timestamp bounds. dateOf accepts year-first or day-first dates.
 * The three functions rebuild the day as yyyy-MM-dd and add a fixed time. Any text without a valid
 * date is returned untouched.
 */
#include "common/sql/Period.h"

#include <QDateTime>
#include <QRegularExpression>

namespace common::sql {

namespace {

// The date of the forms request dates arrive in ("2024-12-31", "2024/12/31",
// "31-12-2024", "31/12/2024", each with or without a time); invalid otherwise.
QDate dateOf(const QString& text) {
    // Year-first is tried first. "31/12/2024" fails that pattern and matches day-first as
    // 2024-12-31. An impossible day such as 2024-02-30 gives an invalid QDate and the text is
    // passed on.
    static const QRegularExpression yearFirst(
        QStringLiteral(R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T]\d{1,2}:\d{2}(?::\d{2}(?:\.\d+)?)?)?\s*$)"));
    static const QRegularExpression dayFirst(
        QStringLiteral(R"(^\s*(\d{1,2})[-/](\d{1,2})[-/](\d{4})(?:[ T]\d{1,2}:\d{2}(?::\d{2}(?:\.\d+)?)?)?\s*$)"));
    if (const auto m = yearFirst.match(text); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = dayFirst.match(text); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return {};
}

const QString kDay = QStringLiteral("yyyy-MM-dd");
// Six fractional digits match PostgreSQL's microsecond timestamp resolution.
const QString kLastInstant = QStringLiteral(" 23:59:59.999999");

} // namespace

QString periodEnd(const QString& tglAkhir) {
    // Only the shape is checked here, because dateOf has already proved the text is a date.
    static const QRegularExpression dateOnly(QStringLiteral(R"(^\s*[\d/-]+\s*$)"));
    // "23:59", "23:59:00" and "23:59:00.000" name the same instant, the start
    // of the day's last minute.
    static const QRegularExpression lastMinute(QStringLiteral(R"(^\s*[\d/-]+[ T]23:59(?::00(?:\.0+)?)?\s*$)"));
    const QDate day = dateOf(tglAkhir);
    if (!day.isValid()) return tglAkhir;
    // For example, "31/12/2024 23:59:00" becomes "2024-12-31 23:59:59.999999", while "2024-12-31
    // 23:59:30" is returned as it is.
    if (dateOnly.match(tglAkhir).hasMatch() || lastMinute.match(tglAkhir).hasMatch())
        return day.toString(kDay) + kLastInstant;
    return tglAkhir;
}

QString startOfDay(const QString& date) {
    const QDate day = dateOf(date);
    // Any time in the input is dropped.
    return day.isValid() ? day.toString(kDay) + QStringLiteral(" 00:00:00") : date;
}

QString endOfDay(const QString& date) {
    const QDate day = dateOf(date);
    return day.isValid() ? day.toString(kDay) + kLastInstant : date;
}

} // namespace common::sql
