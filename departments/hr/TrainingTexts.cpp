/*
 * Formats training dates as date texts: a day-month-year in words, a training period that names
 * one month only once, and a day name; it also parses the queries' "dd-MM-yyyy" dates. Each
 * formatter returns the empty text for an invalid first date.
 */
#include "departments/hr/TrainingTexts.h"

#include "common/words/Terbilang.h"

namespace hr {

namespace {
QString twoDigits(int n) {
    // Field width 2 with '0' fill in base 10, so day 5 gives "05" and day 14 stays "14".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString dateInWords(const QDate& date) {
    if (!date.isValid()) return {};
    return twoDigits(date.day()) + QLatin1Char(' ') + common::words::MonthName(date) + QLatin1Char(' ') +
           QString::number(date.year());
}

QString periodText(const QDate& start, const QDate& end) {
    if (!start.isValid()) return {};
    if (!end.isValid() || end == start) return dateInWords(start);
    if (end.month() == start.month() && end.year() == start.year())
        return twoDigits(start.day()) + QStringLiteral("  s.d. ") + dateInWords(end);
    return dateInWords(start) + QStringLiteral(" s.d. ") + dateInWords(end);
}

QString dayName(const QDate& date) {
    return common::words::DayName(date.toString(Qt::ISODate));
}

QString dayAndDate(const QDate& date) {
    if (!date.isValid()) return {};
    return dayName(date) + QStringLiteral(", ") +
           dateInWords(date);
}

QDate dateFromQuery(const QString& text) {
    return QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
}

} // namespace hr
