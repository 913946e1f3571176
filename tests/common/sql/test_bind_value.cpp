/*
 * Checks how bindable prepares values for SQL parameters. String and variant lists become one
 * brace-delimited array literal: each element is double-quoted with quotes and backslashes
 * escaped, and a null element is written as a bare NULL. A local date-time becomes wall-clock text
 * with three-digit milliseconds and no zone. A UTC date-time becomes ISO text ending in Z. Any
 * other value, null included, comes back as it was given.
 */
#include "common/sql/BindValue.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

using common::sql::bindable;

TEST(BindValue, ListsBecomeOneArrayLiteral) {
    EXPECT_EQ(bindable(QStringList{"1", "a\"b", "c\\d"}).toString(), R"({"1","a\"b","c\\d"})");
    EXPECT_EQ(bindable(QVariantList{QVariant(5), QVariant()}).toString(), R"({"5",NULL})");
    EXPECT_EQ(bindable(QStringList{}).toString(), "{}");
}

TEST(BindValue, LocalTimesKeepTheirWallClock) {
    // The local time is written as its own clock reading with a space separator, so no zone shift
    // can change the hour; 13:45:07 stays 13:45:07.000.
    const QDateTime local(QDate(2024, 3, 4), QTime(13, 45, 7), Qt::LocalTime);
    EXPECT_EQ(bindable(local).toString(), "2024-03-04 13:45:07.000");
    const QDateTime utc(QDate(2024, 3, 4), QTime(6, 0), Qt::UTC);
    EXPECT_EQ(bindable(utc).toString(), "2024-03-04T06:00:00.000Z");
}

TEST(BindValue, OtherValuesPassUnchanged) {
    EXPECT_EQ(bindable(QVariant(42)), QVariant(42));
    EXPECT_EQ(bindable(QVariant(QStringLiteral("x'; drop"))), QVariant(QStringLiteral("x'; drop")));
    EXPECT_TRUE(bindable(QVariant()).isNull());
}
