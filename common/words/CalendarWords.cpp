/*
 * Names the weekday of a request date and the month of a date from format's name tables. A day
 * text that does not parse raises a type mismatch.
 */
#include "common/error/ComError.h"
#include "common/format/CalendarNames.h"
#include "common/format/Format.h"
#include "common/words/Terbilang.h"

namespace common::words {

QString DayName(const QString& DateText) {
    const QDateTime date = format::parseRequestDate(DateText);
    if (!date.isValid())
        throw ComError(kTypeMismatch, QStringLiteral("Type mismatch"), QStringLiteral("mdTerbilang"));
    // Qt numbers days from 1 for Monday to 7 for Sunday.
    return format::dayName(date.date().dayOfWeek());
}

QString MonthName(const QDate& MonthDate) {
    return format::monthName(MonthDate.month());
}

} // namespace common::words
