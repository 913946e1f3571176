// The fee-component summary, the period bounds and the remuneration window.
#include "common/sql/Period.h"
#include "departments/revenue_reports/FeeComponentSummary.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"
#include "tests/departments/revenue_reports/revenue_fixture.h"
#include <gtest/gtest.h>

#include <algorithm>

namespace revenuetest {
namespace {

using namespace revenue_reports;

// Parses only the exact "yyyy-MM-dd HH:mm:ss" form; any other text gives an invalid QDateTime,
// which the window check below must treat as outside.
QDateTime at(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss");
}

// The cases pin both edges as exclusive at the open: 07:00:00 is out and 07:00:01 is in, while
// 12:59:59 is the last second in and 13:00:00 is out. Saturday and Sunday are out at any hour.
TEST(FeeComponentSummary, TheWeekdayMorningWindow) {
    struct Case {
        const char* when;
        bool in;
    };
    const Case cases[] = {
        {"2024-12-04 07:00:00", false}, // Wednesday, at the opening second
        {"2024-12-04 07:00:01", true},  {"2024-12-04 12:59:59", true},
        {"2024-12-04 13:00:00", false}, {"2024-12-06 12:59:59", true}, // Friday
        {"2024-12-02 06:59:59", false},                                // Monday before seven
        {"2024-12-07 09:00:00", false}, {"2024-12-08 10:00:00", false}, // Saturday, Sunday
    };
    // Streaming the case text names the failing timestamp in the gtest message.
    for (const Case& c : cases) EXPECT_EQ(inWeekdayMorning(at(c.when)), c.in) << c.when;
    // A default-constructed QDateTime is invalid and must fall outside the window, not raise an
    // error.
    EXPECT_FALSE(inWeekdayMorning(QDateTime()));
}

TEST(FeeComponentSummary, SharesTaxAndReceivedAnyOrder) {
    // Weekday mornings of 200.00 among a weekend row of 600.00: medical fee 800.00.
    struct Row {
        int component;
        const char* when;
        QVariant amount;
    };
    // Component 35 sums 150 + 600 + 50 = 800, of which 150 (Wednesday 08:00) + 50 (Friday 12:00) =
    // 200 lies in the window. Component 25 has 300 in the window plus a null that adds nothing.
    // The expected figures fit a 10% morning share (20 and 30), a 7.5% tax on the whole fee (60
    // and 22.5), and received = fee − tax.
    std::vector<Row> rows = {{35, "2024-12-04 08:00:00", 150.0},
                             {35, "2024-12-07 09:00:00", 600.0},
                             {35, "2024-12-06 12:00:00", 50.0},
                             {25, "2024-12-04 09:00:00", 300.0},
                             {25, "2024-12-08 09:00:00", QVariant()}, // a null amount counts 0
                             {92, "2024-12-04 09:00:00", 999.0}};     // another component adds nothing
    // next_permutation walks every ordering only if it starts from the sorted one under the same
    // comparator. All six amounts differ once the null reads as 0.0, so the loop covers 720 orders
    // and no two rows compare equal.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.amount.toDouble() < b.amount.toDouble(); });
    do {
        // A fresh summary per ordering, so no total carries over between permutations and any
        // order-dependence in add() would fail an expectation.
        FeeComponentSummary summary;
        for (const Row& r : rows) summary.add(r.component, at(r.when), r.amount);
        const FeeSummary fees = summary.result();
        EXPECT_DOUBLE_EQ(fees.medical.fee, 800);
        EXPECT_DOUBLE_EQ(fees.medical.morningShare, 20);
        EXPECT_DOUBLE_EQ(fees.medical.tax, 60);
        EXPECT_DOUBLE_EQ(fees.medical.received, 740);
        EXPECT_DOUBLE_EQ(fees.paramedic.fee, 300);
        EXPECT_DOUBLE_EQ(fees.paramedic.morningShare, 30);
        EXPECT_DOUBLE_EQ(fees.paramedic.tax, 22.5);
        EXPECT_DOUBLE_EQ(fees.paramedic.received, 277.5);
    } while (std::next_permutation(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.amount.toDouble() < b.amount.toDouble();
    }));
    // 15 of 500 is a 3% share; the totals tests expect the same rate on card payments.
    EXPECT_DOUBLE_EQ(nonCashShare(500), 15);
    // A summary that was never fed any rows must still yield zero totals that format as "0.00".
    const FeeSummary none = FeeComponentSummary().result();
    EXPECT_EQ(amountText(none.medical.received), "0.00");
}

TEST(PeriodBounds, ABareLastDayIsWhole) {
    struct Case {
        const char* given;
        const char* end;
    };
    // An end given as a bare date, as minutes at 23:59, or as dd/MM/yyyy widens to the day's last
    // microsecond. An end with explicit seconds, or any other time of day, is returned as given.
    // Text that is no date passes through unchanged.
    const Case cases[] = {
        {"2024-12-31", "2024-12-31 23:59:59.999999"},
        {"2024-12-31 23:59", "2024-12-31 23:59:59.999999"},
        {"31/12/2024", "2024-12-31 23:59:59.999999"},
        {"2024-12-31 23:59:59", "2024-12-31 23:59:59"},
        {"2024-12-31 12:00", "2024-12-31 12:00"},
        {"kemarin", "kemarin"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::sql::periodEnd(c.given), c.end) << c.given;
    // startOfDay drops the time whatever it was, and endOfDay gives the last microsecond even when
    // the time given is a morning one.
    EXPECT_EQ(common::sql::startOfDay("2024-12-04 15:30:00"), "2024-12-04 00:00:00");
    EXPECT_EQ(common::sql::endOfDay("2024-12-04 08:00"), "2024-12-04 23:59:59.999999");
}

// Runs the kRemunerationWindow SQL fragment over one-row subqueries aliased pd and ppd, carrying
// the tglregistrasi and komponenhargafk columns the fragment reads. The cases expect component 35
// to be in on weekdays from 07:00:00, which is included here unlike in inWeekdayMorning, to
// 12:59:59, and at any hour on weekends. Component 25 is out even then.
TEST_F(RevenueTest, RemunerationWindowInPostgreSQL) {
    struct Case {
        const char* registered;
        int component;
        bool in;
    };
    const Case cases[] = {
        {"2024-12-06 12:59:59", 35, true},  // Friday
        {"2024-12-06 13:00:00", 35, false}, {"2024-12-02 06:59:59", 35, false}, // Monday
        {"2024-12-02 07:00:00", 35, true},  {"2024-12-07 03:00:00", 35, true},  // Saturday
        {"2024-12-08 23:00:00", 35, true},  {"2024-12-07 10:00:00", 25, false}, // Sunday; component 25
        {"2024-12-04 10:00:00", 25, false},
    };
    for (const Case& c : cases) {
        // $1 and $2 bind to the two list values in order, cast in SQL to timestamp and integer.
        const service::db::Recordset rs = service::db::OpenRecordset(
            "SELECT " + kRemunerationWindow +
                " AS inside FROM (SELECT $1::timestamp AS tglregistrasi) pd, (SELECT $2::integer AS komponenhargafk) ppd",
            {QString::fromLatin1(c.registered), QString::number(c.component)});
        // A row must come back before its field is read, so a missing row stops this test instead
        // of reading past the end.
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields("inside").toBool(), c.in) << c.registered << " component " << c.component;
    }
}

} // namespace
} // namespace revenuetest
