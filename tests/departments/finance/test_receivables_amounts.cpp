// The amounts every receivables document prints: the stamp duty bands, the
// grand total taken half to even, the words between hash marks, and the
// whole sum of a column.
#include "departments/finance/receivables/ReceivableAmounts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace receivables;

TEST(ReceivableAmounts, StampDutyAndGrandTotal) {
    struct Case {
        double total;
        double duty;
        double grand;
    };
    const Case cases[] = {
        {0, 0, 0},
        {249999, 0, 249999},
        {249999.5, 0, 250000}, // odd whole part: the half goes up
        {1002.5, 0, 1002},     // even whole part: the half stays
        {250000, 3000, 253000},
        {250001.5, 3000, 253002},
        {999999, 3000, 1002999},
        {999999.5, 3000, 1003000}, // cents just under a million still pay the lower duty
        {999999.99, 3000, 1003000},
        {1000000, 6000, 1006000},
        {1100250.5, 6000, 1106250},
        {1100251.5, 6000, 1106252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(stampDuty(c.total), c.duty);
        EXPECT_EQ(grandTotal(c.total), c.grand);
    }
}

TEST(ReceivableAmounts, WordsAndFigures) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(amountInWords(0), "# NOL #");
    EXPECT_EQ(amountInWords(-10000), "#  #");
    EXPECT_EQ(amountInWords(603000), "# ENAM RATUS TIGA RIBU  RUPIAH #");
    EXPECT_EQ(amountInFigures(1106250), "1,106,250.00");
    EXPECT_EQ(amountInFigures(0), "0.00");
}

TEST(ReceivableAmounts, WholeSumOfAColumn) {
    struct Case {
        QList<QVariantList> rows;
        double sum;
    };
    const Case cases[] = {
        {{}, 0},
        {{{2.25}, {QVariant()}, {0.25}}, 2}, // a null counts 0; 2.5 to the even 2
        {{{3.25}, {0.25}}, 4},               // 3.5 to the even 4
        {{{100}, {-250.5}}, -150},
    };
    for (const Case& c : cases) {
        service::db::Recordset rs = service::db::Recordset::fromRows({"saldo"}, c.rows);
        EXPECT_EQ(wholeSumOf(rs, "saldo"), c.sum);
    }
}

} // namespace
