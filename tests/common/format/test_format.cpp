/*
 * Checks Format with digit patterns in a fixed en-US locale and shows that its separators follow
 * whichever default locale is set. It compares formatAmount with QLocale's own output and also
 * covers rupiah, roundHalfEven and plainNumber. LocaleGuard sets the default locale for one scope
 * and restores the earlier one when the scope ends, so each test sees only the locale it names.
 */
#include "common/format/Format.h"
#include "tests/common/format/LocaleGuard.h"

#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace common::format;

namespace {

// value can be a number, a text or an empty variant; expected is decoded as UTF-8.
struct NumberCase {
    QVariant value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.value.toString().toStdString() << " with " << c.pattern;
}

class NumberPatternEnUs : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberPatternEnUs, WritesTheValue) {
    // Set inside each run, so every row uses comma groups and a point decimal whatever the
    // machine's locale.
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const NumberCase& c = GetParam();
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberPatternEnUs,
    ::testing::Values(
        NumberCase{12345, "##,##0.00", "12,345.00"}, NumberCase{12345.678, "##,##0.00", "12,345.68"},
        NumberCase{999.995, "##,##0.00", "1,000.00"}, NumberCase{-1234.5, "##,##0.00", "-1,234.50"},
        NumberCase{0.5, "#,##0.00", "0.50"}, NumberCase{0, "##,##0.00", "0.00"},
        NumberCase{-0.001, "0.00", "0.00"}, NumberCase{0.125, "0.00", "0.12"},
        NumberCase{0.375, "0.00", "0.38"}, NumberCase{2.675, "0.00", "2.68"},
        NumberCase{2.665, "0.00", "2.66"}, NumberCase{2.5, "0", "2"}, NumberCase{3.5, "0", "4"},
        NumberCase{-2.5, "#,##0", "-2"}, NumberCase{1234567.5, "#,##0", "1,234,568"},
        NumberCase{1234567, "###,###,###", "1,234,567"}, NumberCase{0, "###,###,###", ""},
        NumberCase{1234.5, "#,##0.#0", "1,234.50"}, NumberCase{1234, "##,##0.#0", "1,234.00"},
        NumberCase{1.5, "0.##", "1.5"}, NumberCase{1, "0.##", "1"}, NumberCase{0.5, "#.00", ".50"},
        NumberCase{12345, "0#########", "0000012345"}, NumberCase{7, "00", "07"}, NumberCase{7, "#", "7"},
        NumberCase{1e15, "#,##0", "1,000,000,000,000,000"},
        NumberCase{QVariant::fromValue(qlonglong(9007199254740993LL)), "#,##0", "9,007,199,254,740,993"},
        NumberCase{QVariant::fromValue(std::numeric_limits<qlonglong>::min()), "0", "-9223372036854775808"},
        NumberCase{QStringLiteral("1500.75"), "##,##0.00", "1,500.75"},
        NumberCase{QStringLiteral("1234.565"), "##,##0.00", "1,234.56"}, // a high-precision numeric text
        NumberCase{QStringLiteral("abc"), "##,##0.00", "abc"}, NumberCase{QString(), "##,##0.00", ""},
        NumberCase{QStringLiteral(""), "#,##0.#0", ""}, NumberCase{QVariant(), "##,##0.00", ""},
        NumberCase{1500, "Rp #,##0", "Rp 1,500"}, NumberCase{25, "0.0 Hari", "25.0 Hari"}));

// The inner block sets Indonesian, where a point groups and a comma marks decimals (12.345,00).
// Leaving the block restores the earlier locale before en-US is set for the rest. rupiah writes
// "Rp. " before a two-decimal amount in either locale.
TEST(NumberPattern, FollowsTheDefaultLocaleSeparators) {
    {
        LocaleGuard locale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        EXPECT_EQ(Format(12345, QStringLiteral("##,##0.00")), QStringLiteral("12.345,00"));
        EXPECT_EQ(Format(1234567.891, QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,89"));
        EXPECT_EQ(Format(1234567, QStringLiteral("###,###,###")), QStringLiteral("1.234.567"));
        EXPECT_EQ(formatAmount(2500.5), QStringLiteral("2.500,50"));
        EXPECT_EQ(rupiah(150000), QStringLiteral("Rp. 150.000,00"));
    }
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatAmount(2500.5), QStringLiteral("2,500.50"));
    EXPECT_EQ(rupiah(150000), QStringLiteral("Rp. 150,000.00"));
}

// Qt's own locale writer is an independent reading of the separators (values chosen away from halves,
// where its rounding rule differs from ours).
TEST(NumberPattern, AgreesWithQLocaleOnSeparators) {
    // Five locales with different separators; for Hindi-India the larger values are skipped below.
    const QList<QLocale> locales = {
        QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Hindi, QLocale::India)};
    // None of these values is an exact half at the second decimal, so both rounding rules give the
    // same two digits.
    const QList<double> values = {0, 0.07, 5, 999.99, 1000, 12345.678, -98765.4321, 1234567890.12};
    for (const QLocale& l : locales) {
        LocaleGuard locale(l);
        for (double v : values) {
            // India groups by two above the thousands; our patterns always group by three.
            if (l.language() == QLocale::Hindi && std::fabs(v) >= 100000) continue;
            // QLocale::toString with 'f' and two decimals is the reference text for formatAmount
            // in each locale.
            EXPECT_EQ(formatAmount(v), l.toString(v, 'f', 2)) << l.name().toStdString() << " " << v;
        }
    }
}

// An invalid QVariant and a typed but null double both give "-", while zero is written as an
// amount. A negative amount puts its minus after "Rp. ".
TEST(Rupiah, WritesDashForNull) {
    LocaleGuard locale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    EXPECT_EQ(rupiah(QVariant()), QStringLiteral("-"));
    EXPECT_EQ(rupiah(QVariant(QMetaType(QMetaType::Double))), QStringLiteral("-")); // a database null
    EXPECT_EQ(rupiah(0), QStringLiteral("Rp. 0,00"));
    EXPECT_EQ(rupiah(-1500.25), QStringLiteral("Rp. -1.500,25"));
}

// decimals is the place to round at, and a negative count acts like zero here (7.25 at -1 gives
// 7). Values just off a half round the usual way, 1.005 gives 1.0, 2.675 gives 2.68, and NaN comes
// back as NaN.
TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {{2.5, 0, 2},         {3.5, 0, 4},     {-2.5, 0, -2},      {-3.5, 0, -4},
                          {0.5, 0, 0},         {1.5, 0, 2},     {1234.5, 0, 1234},  {1235.5, 0, 1236},
                          {2.4999, 0, 2},      {2.5001, 0, 3},  {0.125, 2, 0.12},   {0.135, 2, 0.14},
                          {2.675, 2, 2.68},    {1.005, 2, 1.0}, {999.995, 2, 1000}, {0.1 + 0.2, 1, 0.3},
                          {12345.0, 2, 12345}, {1e20, 0, 1e20}, {7.25, -1, 7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""), 2)));
}

// plainNumber writes a point and no grouping: 1e15 in full, 0.1 + 0.2 as 0.3 and negative zero as
// "0". Infinity and NaN give an empty text.
TEST(PlainNumber, IsTheSameInEveryLocale) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {{2500.5, "2500.5"},
                          {1e15, "1000000000000000"},
                          {999999999999999, "999999999999999"},
                          {0.1 + 0.2, "0.3"},
                          {-12.25, "-12.25"},
                          {0, "0"},
                          {-0.0, "0"},
                          {0.00001, "0.00001"},
                          {1500.0, "1500"},
                          {1234567.89, "1234567.89"}};
    // The same cases run under both locales, so a separator that followed the locale would fail
    // under one of them.
    for (const QLocale& l : {QLocale(QLocale::Indonesian, QLocale::Indonesia),
                             QLocale(QLocale::English, QLocale::UnitedStates)}) {
        LocaleGuard locale(l);
        for (const Case& c : cases)
            EXPECT_EQ(plainNumber(c.value), QString::fromLatin1(c.expected)) << c.value;
    }
    EXPECT_EQ(plainNumber(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(plainNumber(std::nan("")), QString());
}

} // namespace
