// Runs with the workstation's regional setting Indonesian (LC_ALL=id_ID.UTF-8, set by CTest) and no
// default locale of our own: amounts follow the workstation, the words' plain number text does not.
#include "common/format/Format.h"
#include "tests/common/format/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace common::format;

TEST(SystemLocale, AmountsFollowTheWorkstationsRegionalSetting) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Indonesian);
    EXPECT_EQ(formatAmount(12345), QStringLiteral("12.345,00"));
    EXPECT_EQ(rupiah(2500.5), QStringLiteral("Rp. 2.500,50"));
    EXPECT_EQ(Format(1234567, QStringLiteral("#,##0")), QStringLiteral("1.234.567"));
    EXPECT_EQ(plainNumber(2500.5), QStringLiteral("2500.5"));
}
