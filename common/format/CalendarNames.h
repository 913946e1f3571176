#pragma once
// Indonesian names of days and months, the same on every workstation.
#include <QString>

namespace common::format {

// Day of the week as QDate counts it: 1 Monday .. 7 Sunday.
QString dayName(int dayOfWeek);
QString shortDayName(int dayOfWeek);
// Month 1..12; the empty text for any other number.
QString monthName(int month);
QString shortMonthName(int month);

} // namespace common::format
