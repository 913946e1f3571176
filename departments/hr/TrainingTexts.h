#pragma once
// The date texts the training letters and evaluation sheets write: a date in
// words ("05 Januari 2024"), the period of a training, and the plan's dates
// as the queries give them ("dd-MM-yyyy").
#include <QDate>
#include <QString>

namespace hr {

// Two-digit day, the Indonesian month name and the four-digit year; "" for an
// invalid date.
QString dateInWords(const QDate& date);

// The period of a training from its first to its last day:
// - one day (or no end date): the first day in words;
// - several days of one month and year: "14  s.d. 16 Desember 2026" (the days,
//   then the month and year once);
// - across a month or a year: both days in words, "30 Januari 2026 s.d. 02 Februari 2026".
// "" when the first day is unknown.
QString periodText(const QDate& start, const QDate& end);

// "Minggu" .. "Sabtu".
QString dayName(const QDate& date);

// "Senin, 05 Februari 2024"; "" for an invalid date.
QString dayAndDate(const QDate& date);

// A "dd-MM-yyyy" text of a query; an invalid date for a null or other text.
QDate dateFromQuery(const QString& text);

} // namespace hr
