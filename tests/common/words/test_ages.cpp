/*
 * Tests AgeText and AgeTextShort, which turn the span from a birth date to a reference date into
 * years, months and days, in a full and a short wording. A table fixes the output for several date
 * layouts, a zero span, a leap day and a reference that comes before the birth. An empty or blank
 * reference falls back to the database's current_date. An empty birth text returns empty before
 * the database is used, and bad input reaches the caller as a ComError whose number each case
 * checks.
 */
#include "common/error/ComError.h"
#include "common/words/Terbilang.h"
#include "tests/common/format/QStringPrinter.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace common::words;

namespace {

// Returns the number of the ComError the call throws, or 0 when it returns normally; any other
// exception passes through uncaught.
long errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const common::ComError& e) {
        return e.number;
    }
    return 0;
}

TEST(AgeText, CountsToTheReferenceDate) {
    REQUIRE_DATABASE();
    QSqlDatabase db = testsupport::connect();
    struct Case {
        const char* birth;
        const char* reference;
        const char* full;
        const char* brief;
    };
    // Zero parts are left out, so a whole two years reads "2 thn", and a zero span reads
    // "00:00:00". For 20/05/1980 to 31/08/2024, 44 years reach 20/05/2024, 3 months reach
    // 20/08/2024, and 11 days remain.
    const Case cases[] = {
        {"20/05/1980", "31/08/2024", "44 thn 3 bln 11 hari", "44 Thn 3 Bln 11 Hr"},
        {"1980-05-20", "2024-08-31", "44 thn 3 bln 11 hari", "44 Thn 3 Bln 11 Hr"},
        {"1980/05/20", "2024-08-31 13:45:00", "44 thn 3 bln 11 hari",
         "44 Thn 3 Bln 11 Hr"}, // the time is not counted
        {"2023-08-31", "2024-08-31", "1 thn", "1 Thn"},
        {"2022-08-31", "2024-08-31", "2 thn", "2 Thn"},
        {"2024-07-30", "2024-08-31", "1 bln 1 hari", "1 Bln 1 Hr"},
        {"2024-08-01", "2024-08-31", "30 hari", "30 Hr"},
        {"2024-08-30", "2024-08-31", "1 hari", "1 Hr"},
        {"2000-01-01", "2010-01-01", "10 thn", "10 Thn"}, // not the age of today
        {"2024-02-29", "2025-02-28", "11 bln 28 hari", "11 Bln 28 Hr"},
        {"2024-08-31", "2024-08-31", "00:00:00", "00:00:00"},
        {"2025-03-05", "2024-01-01", "-1 thn -2 bln -4 hari", "-1 Thn -2 Bln -4 Hr"},
    };
    for (const Case& c : cases) {
        const QString birth = QString::fromLatin1(c.birth), reference = QString::fromLatin1(c.reference);
        EXPECT_EQ(AgeText(db, birth, reference), QString::fromLatin1(c.full))
            << c.birth << " to " << c.reference;
        EXPECT_EQ(AgeTextShort(db, birth, reference), QString::fromLatin1(c.brief))
            << c.birth << " to " << c.reference;
    }
}

// The expected "3 hari" holds on any day because the birth is built from the same current_date the
// code falls back to; an empty QString and a single blank both count as no reference.
TEST(AgeText, CountsToTheDatabaseDateWithoutAReference) {
    REQUIRE_DATABASE();
    QSqlDatabase db = testsupport::connect();
    QSqlQuery today(db);
    ASSERT_TRUE(today.exec(QStringLiteral("SELECT current_date")) && today.next());
    const QDate threeDaysAgo = today.value(0).toDate().addDays(-3);
    EXPECT_EQ(AgeText(db, threeDaysAgo.toString(Qt::ISODate), QString()), QStringLiteral("3 hari"));
    EXPECT_EQ(AgeTextShort(db, threeDaysAgo.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral(" ")),
              QStringLiteral("3 Hr"));
}

TEST(AgeText, EmptyBirthDateNeedsNoDatabase) {
    // A default QSqlDatabase has no driver, so the empty results show that an empty birth text
    // returns before any query is made.
    QSqlDatabase closed; // not even a driver
    EXPECT_EQ(AgeText(closed, QString(), QStringLiteral("2024-01-01")), QString());
    EXPECT_EQ(AgeTextShort(closed, QString(), QString()), QString());
}

TEST(AgeText, RaisesToTheCallerOnBadInput) {
    REQUIRE_DATABASE();
    QSqlDatabase db = testsupport::connect();
    // An impossible day, a birth text carrying a quote and more SQL, and a word as the reference
    // all fail as kTypeMismatch.
    EXPECT_EQ(errorNumberOf([&] { AgeText(db, QStringLiteral("31-02-2024"), QStringLiteral("2024-03-01")); }),
              common::kTypeMismatch);
    EXPECT_EQ(
        errorNumberOf([&] { AgeText(db, QStringLiteral("1980-01-01'); DROP TABLE x; --"), QString()); }),
        common::kTypeMismatch);
    EXPECT_EQ(
        errorNumberOf([&] { AgeTextShort(db, QStringLiteral("1980-01-01"), QStringLiteral("kemarin")); }),
        common::kTypeMismatch);

    // The clone copies the connection settings but is never opened; a call through it fails with
    // error number 3704.
    QSqlDatabase closed = QSqlDatabase::cloneDatabase(db, QStringLiteral("words_closed"));
    EXPECT_EQ(
        errorNumberOf([&] { AgeText(closed, QStringLiteral("1980-01-01"), QStringLiteral("2024-01-01")); }),
        3704);
}

} // namespace
