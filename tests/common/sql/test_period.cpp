// The upper bound a request's end text gives a period.
#include "common/sql/Period.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodEnd, TheLastDayIsWholeWhateverFormOfItsLastMinute) {
    struct Case {
        const char* given;
        const char* end;
    };
    const Case cases[] = {
        // A bare date and every spelling of the day's last minute end with the day.
        {"2024-12-31", "2024-12-31 23:59:59.999999"},
        {"2024-12-31 23:59", "2024-12-31 23:59:59.999999"},
        {"2024-12-31 23:59:00", "2024-12-31 23:59:59.999999"},
        {"2024-12-31 23:59:00.000", "2024-12-31 23:59:59.999999"},
        {"2024-12-31T23:59:00", "2024-12-31 23:59:59.999999"},
        {"31/12/2024 23:59:00", "2024-12-31 23:59:59.999999"},
        {" 2024-12-31 ", "2024-12-31 23:59:59.999999"},
        // Any other time is a bound the sender chose.
        {"2024-12-31 23:59:30", "2024-12-31 23:59:30"},
        {"2024-12-31 23:59:59", "2024-12-31 23:59:59"},
        {"2024-12-31 23:58:00", "2024-12-31 23:58:00"},
        {"2024-12-31 00:00:00", "2024-12-31 00:00:00"},
        {"2024-12-31 12:00", "2024-12-31 12:00"},
        // No date at all goes on unchanged, for the database to refuse.
        {"kemarin", "kemarin"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(common::sql::periodEnd(c.given), c.end) << '"' << c.given << '"';
}

} // namespace
