#pragma once
// One place for how every document writes amounts and dates, so that all of
// them agree. Number separators follow QLocale(), the default locale: that is
// the workstation's regional setting (QLocale::system(), from LC_ALL /
// LC_NUMERIC / LANG) as long as nobody calls QLocale::setDefault; the program
// leaves it so, and tests set their own default. Times are always written on
// the 24-hour clock.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace common::format {

// VB-style Format of a value with a pattern. A pattern holding a '#' or a '0' is a number pattern,
// any other a date pattern.
// Number patterns: "##,##0.00", "#,##0", "#,##0.00", "0", "0.00", "###,###,###" and the like:
// '#' optional digit, '0' required digit, ',' grouping, '.' decimal point, in the locale's separators
// (id_ID gives 12.345,00; en_US 12,345.00). Rounding sends a half to the even neighbour at the
// shown decimals. Trailing '#' decimals drop their zeros ("0.##" writes 1.5 as "1.5" and 1 as "1"); with no
// '0' before the decimal point a zero whole part is not written ("#.00" gives ".50", "###,###" gives ""
// for 0). A minus sign goes in front. Text before the first and after the last digit placeholder (e.g.
// "Rp ") is copied as it stands.
// Date patterns: d, dd, ddd, dddd (Indonesian day names "Minggu".."Sabtu"), M, MM, MMM, MMMM
// (Indonesian month names "Januari".."Desember"; MMM their three-letter forms "Jan".."Des", with "Agu"),
// yy, yyyy, H, HH, h, hh (both 24-hour), m, mm, s, ss; text in single quotes is copied, '' is one quote.
// A date value may be a QDate, a QDateTime or a text that parseRequestDate reads.
// A null or empty QVariant gives "". A value that is not a number for a number pattern (or not a
// date for a date pattern) is written as its text.
QString Format(const QVariant& value, const QString& pattern);

// "##,##0.00"
QString formatAmount(const QVariant& value);

// "Rp. " + formatAmount(value); "-" for null.
QString rupiah(const QVariant& value);

// Half to the even neighbour at the given decimals: 2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12 (2 decimals).
// The decision is taken on the shortest decimal text of the value, so 2.675 counts as the half it
// looks like.
double roundHalfEven(double value, int decimals = 0);

// The number as plain text for the words functions: "." as decimal point, no grouping, no exponent,
// whatever the locale (2500.5 -> "2500.5", 1e15 -> "1000000000000000"). NaN and infinities give "".
QString plainNumber(double value);

// Reads a date the way request values arrive: "2024-01-31", "2024-01-31 13:45:00", "2024-01-31T13:45:00",
// "2024-01-31 13:45", "2024/01/31", "31-01-2024", "31/01/2024", each also with a time (and fractional
// seconds, as PostgreSQL writes a timestamp). Blanks around the text are ignored.
// Invalid QDateTime when the text is not a date.
QDateTime parseRequestDate(const QString& text);

} // namespace common::format
