/*
 * Tests the calendar words: AgeYears as a plain count of years, DayName reading a date text in
 * several layouts, and MonthName for each month. A text that is no date makes DayName throw a
 * ComError with kTypeMismatch.
 */
#include "common/error/ComError.h"
#include "common/words/Terbilang.h"

#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace common::words;

namespace {

TEST(AgeYears, CountsCalendarYearsOnly) {
    // Only the years are subtracted: 31 Dec 1980 to 1 Jan 2024 is 2024 - 1980 = 44, the same as a
    // full year later.
    EXPECT_EQ(AgeYears(QDate(1980, 12, 31), QDate(2024, 1, 1)), QStringLiteral("44 thn"));
    EXPECT_EQ(AgeYears(QDate(1980, 12, 31), QDate(2024, 12, 31)), QStringLiteral("44 thn"));
    EXPECT_EQ(AgeYears(QDate(2024, 3, 1), QDate(2024, 3, 1)), QStringLiteral("0 thn"));
    EXPECT_EQ(AgeYears(QDate(1900, 1, 1), QDate(2024, 6, 1)), QStringLiteral("124 thn"));
}

TEST(DayName, NamesTheWeekdayOfTheDateText) {
    struct Case {
        const char* text;
        const char* name;
    };
    // Dashes, slashes, day-first and year-first layouts are all read, and a time part does not
    // change the day.
    const Case cases[] = {
        {"2024-02-04", "Minggu"}, {"04/02/2024", "Minggu"},        {"2024/02/05", "Senin"},
        {"06-02-2024", "Selasa"}, {"2024-02-07 23:59:59", "Rabu"}, {"2024-02-08", "Kamis"},
        {"2024-02-09", "Jumat"},  {"2024-02-10", "Sabtu"},         {"2023-12-31", "Minggu"}};
    for (const Case& c : cases)
        EXPECT_EQ(DayName(QString::fromLatin1(c.text)), QString::fromLatin1(c.name)) << c.text;
}

TEST(DayName, RaisesTypeMismatchForATextThatIsNoDate) {
    // ADD_FAILURE flags the case when no exception comes; an empty text and the 30th of February
    // fail like a word.
    for (const char* text : {"", "besok", "2024-02-30"}) {
        try {
            DayName(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const common::ComError& e) {
            EXPECT_EQ(e.number, common::kTypeMismatch);
        }
    }
}

TEST(MonthName, NamesTheMonth) {
    const char* months[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                            "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthName(QDate(2024, m, 28)), QString::fromLatin1(months[m - 1]));
    EXPECT_EQ(MonthName(QDate(2023, 5, 1)), QStringLiteral("Mei"));
    // An invalid QDate gives the empty text rather than throwing.
    EXPECT_EQ(MonthName(QDate()), QString());
}

} // namespace
