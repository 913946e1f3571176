/*
 * Tests building and parsing the connection string in its DRIVER=…;PWD= form, with the parse
 * checked one value at a time.
 */
#include "service/db/ConnectionString.h"

#include <gtest/gtest.h>

using namespace service::db;

TEST(ConnectionString, BuiltExactlyInTheWorkstationsForm) {
    EXPECT_EQ(
        BuildConnectionString({"10.0.0.5", "5432", "simrs", "postgres", "rahasia"}),
        "DRIVER={PostgreSQL Unicode};SERVER=10.0.0.5;port=5432;DATABASE=simrs;UID=postgres;PWD=rahasia");
}

// The parser round-trips a password containing ;, = and braces. It ignores key case and unknown
// keys such as EXTRA, takes a braced value whole even when it holds a semicolon, and leaves
// missing keys, and everything in an empty string, empty.
TEST(ConnectionString, ParsedBackToTheFiveValues) {
    struct Case {
        QString text;
        ConnectionValues expected;
    } cases[] = {
        {BuildConnectionString({"db.rs", "5433", "live", "kasir", "a;b=c}{"}),
         {"db.rs", "5433", "live", "kasir", "a;b=c}{"}},
        {"DRIVER={PostgreSQL Unicode};SERVER=h;port=1;DATABASE=d;UID=u;PWD=", {"h", "1", "d", "u", ""}},
        {"driver={x;y};server={h;1};PORT=2;database=d;uid=u;pwd=p", {"h;1", "2", "d", "u", "p"}},
        {"SERVER=h;EXTRA=z;DATABASE=d", {"h", "", "d", "", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ConnectionValues v = parseConnectionString(c.text);
        EXPECT_EQ(v.host, c.expected.host);
        EXPECT_EQ(v.port, c.expected.port);
        EXPECT_EQ(v.database, c.expected.database);
        EXPECT_EQ(v.user, c.expected.user);
        EXPECT_EQ(v.password, c.expected.password);
    }
}
