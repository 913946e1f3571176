#pragma once
// Indonesian words for numbers (terbilang: the amount in words on receipts,
// bills and letters), ages through the database, and day and month names.
// The results keep the house spacing: every word ends with one blank and the
// fixed suffixes (" RUPIAH", " koma ") begin with one, so "SERIBU  RUPIAH" has
// two blanks before RUPIAH. Callers print them unchanged.
//
// The words functions take the number as text with "." as the decimal point and
// no grouping; write a double that way with common::format::plainNumber, never
// with the workstation's regional settings (a comma-decimal locale would turn
// 2500.5 into 25005). They show no message and never wait: bad input gives the
// empty text at once.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace common::words {

// Whole rupiah in upper-case words followed by " RUPIAH": 1500 -> "SERIBU LIMA RATUS  RUPIAH".
// "NOL" for 0, the empty text below 0 (and for NaN), "NILAI TERLALU BESAR" from 10^15 up.
// A fraction is dropped (callers pass whole rupiah).
QString RupiahWordsUpper(double Amount);

// Upper-case words of a number text ending in " RUPIAH": "1,500.50" -> "SERIBU LIMA RATUS  KOMA LIMA PULUH
// RUPIAH".
// "," is grouping and "." the decimal point; every other character than digits gives the empty text;
// more than 15 characters (after the grouping is removed) give "(maksimal 15 digit)". With a non-empty
// DecimalsMode (callers pass "rupiah") the decimals are brought to two digits: more than two are rounded
// half to even, and a round-up to a whole rupiah (x.995) counts in the whole part.
QString RupiahWordsFromText(const QString& NumberText, const QString& DecimalsMode);

// Lower-case words of a number text, no currency: "12" -> "dua belas ". The decimal separator is ",";
// with an empty SeparatorWord the decimals are read digit by digit after "koma " ("2,05" -> "dua koma nol
// lima "). Failures as RupiahWordsFromText.
QString NumberWordsFromText(const QString& NumberText, const QString& SeparatorWord);

// The age on ReferenceDate (the registration or visit date the caller prints it for) of someone born on
// BirthDate, as PostgreSQL's age() writes it with Indonesian units: "45 thn 3 bln 12 hari"; parts that are
// zero are left out and an age of zero is "00:00:00". Dates are read as "yyyy-MM-dd", "yyyy/MM/dd",
// "dd/MM/yyyy" or "dd-MM-yyyy", a time after them is ignored. An empty BirthDate gives the empty text
// without a query; an empty ReferenceDate counts to the database's current date. Raises common::ComError
// when a date is not a date (13), the connection is not open (3704) or the query fails.
QString AgeText(QSqlDatabase connection, const QString& BirthDate, const QString& ReferenceDate);
// As AgeText, with the units "Thn", "Bln", "Hr".
QString AgeTextShort(QSqlDatabase connection, const QString& BirthDate, const QString& ReferenceDate);

// Difference of the calendar years followed by " thn": 31-12-1980 to 01-01-2024 is "44 thn".
QString AgeYears(const QDate& FromDate, const QDate& ToDate);

// "Minggu" .. "Sabtu" for a date text read as AgeText reads it; raises common::ComError 13 when the text
// is not a date.
QString DayName(const QString& DateText);

// "Januari" .. "Desember"; the empty text for an invalid date.
QString MonthName(const QDate& MonthDate);

} // namespace common::words
