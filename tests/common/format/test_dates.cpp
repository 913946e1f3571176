/*
 * Checks Format on dates and times: Indonesian month and day names, quoted literals, text input
 * and null input. It also checks which request date texts parseRequestDate accepts and which it
 * gives as invalid. The parameterised table feeds each DateCase into one assertion, and PrintTo
 * names each case readably in failures.
 */
#include "common/format/Format.h"

#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace common::format;

namespace {

// value may be a QDate, a QDateTime, a text or an empty variant; pattern is decoded as Latin-1 and
// expected as UTF-8.
struct DateCase {
    QVariant value;
    const char* pattern;
    const char* expected;
};

// gtest calls this to print a failing parameter, so the case shows as its value and pattern.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.value.toString().toStdString() << " with " << c.pattern;
}

class DatePattern : public ::testing::TestWithParam<DateCase> {};

TEST_P(DatePattern, WritesTheDate) {
    const DateCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.expected));
}

// 13:05:09 is after noon, so the cases below can show 24-hour hours and unpadded single-digit
// minutes and seconds.
const QDateTime kAfternoon(QDate(2024, 8, 5), QTime(13, 5, 9));

// A plain date with "HH" gives "00" because it has no time. A text that reads as a date is written
// in the new pattern, while "bukan tanggal" comes back unchanged. An invalid variant and a typed
// but null QDate both give an empty text. Quoted words pass through as written, and two single
// quotes write one quote.
INSTANTIATE_TEST_SUITE_P(
    Table, DatePattern,
    ::testing::Values(DateCase{QDate(2024, 1, 31), "dd-MM-yyyy", "31-01-2024"},
                      DateCase{QDate(2024, 1, 31), "dd MMMM yyyy", "31 Januari 2024"},
                      DateCase{QDate(2024, 1, 31), "dddd, d MMM yy", "Rabu, 31 Jan 24"},
                      DateCase{QDate(2024, 2, 4), "dddd", "Minggu"},
                      DateCase{QDate(2024, 8, 17), "dddd d MMM", "Sabtu 17 Agu"},
                      DateCase{QDate(2024, 5, 2), "d/M/yyyy", "2/5/2024"},
                      DateCase{QDate(2024, 12, 25), "MMMM", "Desember"},
                      DateCase{kAfternoon, "dd/MM/yyyy HH:mm:ss", "05/08/2024 13:05:09"},
                      DateCase{kAfternoon, "yyyy MM dd hh:mm",
                               "2024 08 05 13:05"}, // hh too is on the 24-hour clock
                      DateCase{kAfternoon, "H:m:s", "13:5:9"},
                      DateCase{QDateTime(QDate(2024, 8, 5), QTime(0, 30)), "HH:mm", "00:30"},
                      DateCase{QStringLiteral("2024-08-17 07:30:00"), "dd MMM yyyy H:mm", "17 Agu 2024 7:30"},
                      DateCase{QStringLiteral("31/01/2024"), "yyyy-MM-dd", "2024-01-31"},
                      DateCase{QDate(2024, 3, 1), "'Tanggal' dd, 'jam' HH", "Tanggal 01, jam 00"},
                      DateCase{QDate(2024, 3, 1), "dd''MM", "01'03"},
                      DateCase{QStringLiteral("bukan tanggal"), "dd-MM-yyyy", "bukan tanggal"},
                      DateCase{QVariant(), "dd-MM-yyyy", ""},
                      DateCase{QVariant(QMetaType(QMetaType::QDate)), "dd-MM-yyyy", ""}));

// Months are taken from the first of each month of 2023. Days start from 31 December 2023, a
// Sunday, so adding i days matches days[i].
TEST(DatePattern, NamesEveryMonthAndDayInIndonesian) {
    const char* months[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                            "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Format(QDate(2023, m, 1), QStringLiteral("MMMM")), QString::fromLatin1(months[m - 1]));
    // 31 December 2023 was a Sunday.
    const char* days[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Format(QDate(2023, 12, 31).addDays(i), QStringLiteral("dddd")),
                  QString::fromLatin1(days[i]));
}

// Accepted forms include an ISO date with or without a time, a T separator, hours and minutes
// only, and fractional seconds (.25 gives 250 ms). Slashes, day-first order with dashes or
// slashes, unpadded day and month, surrounding spaces and a leap day also parse. A date alone
// gives midnight.
TEST(ParseRequestDate, ReadsTheFormsRequestsCarry) {
    struct Case {
        const char* text;
        QDateTime expected;
    };
    const Case cases[] = {
        {"2024-01-31", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"2024-01-31 13:45:00", QDateTime(QDate(2024, 1, 31), QTime(13, 45))},
        {"2024-01-31T13:45:07", QDateTime(QDate(2024, 1, 31), QTime(13, 45, 7))},
        {"2024-01-31 13:45", QDateTime(QDate(2024, 1, 31), QTime(13, 45))},
        {"2024-01-31 13:45:07.25", QDateTime(QDate(2024, 1, 31), QTime(13, 45, 7, 250))},
        {"2024/01/31", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"31-01-2024", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"31/01/2024", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"31/01/2024 08:05:00", QDateTime(QDate(2024, 1, 31), QTime(8, 5))},
        {"5-2-2024", QDateTime(QDate(2024, 2, 5), QTime(0, 0))},
        {" 2024-01-31 ", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"2024-02-29", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRequestDate(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// Each refused text must give an invalid QDateTime. They include impossible dates (29 February
// 2023, month 13, day 32), a two-digit year and out-of-range hours or minutes. Mixed separators,
// no separators, dots and text after a valid date are refused too.
TEST(ParseRequestDate, GivesInvalidForWhatIsNotADate) {
    for (const char* text :
         {"", "abc", "2023-02-29", "2024-13-01", "31-13-2024", "32/01/2024", "31/01/24", "2024-01-31 25:00",
          "2024-01-31 12:60", "2024-01/31", "20240131", "31.01.2024", "2024-01-31; DROP TABLE x"})
        EXPECT_FALSE(parseRequestDate(QString::fromLatin1(text)).isValid()) << text;
}

} // namespace
