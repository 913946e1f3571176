/*
 * Checks QueryRoute against the fixture's Stm, which is installed as the shared stream before each
 * test and removed after it. Every case also checks that the route leaves that stream closed.
 */
#include "common/stream/Stm.h"
#include "service/host/QueryRoute.h"

#include <gtest/gtest.h>

using service::host::QueryRoute;

class QueryRouteTest : public ::testing::Test {
protected:
    void SetUp() override { common::stream::setSharedStream(&stm); }
    void TearDown() override { common::stream::setSharedStream(nullptr); }
    common::stream::Stm stm;
};

TEST_F(QueryRouteTest, AnswersByTheExactQueryText) {
    struct Case {
        const char* query;
        QByteArray body;
    };
    // A non-empty query text gets the UTF-8 byte order mark before its JSON. Only an exact "cetak"
    // reports success, and the empty text gets no body at all.
    const QByteArray bom("\xEF\xBB\xBF");
    const Case cases[] = {
        {"cetak", bom + R"({"Status":"Sukses Dicetak"})"},
        {"Cetak", bom + R"({"Status":"Error"})"},
        {"cetak=1", bom + R"({"Status":"Error"})"},
        {" cetak", bom + R"({"Status":"Error"})"},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QueryRoute(c.query), c.body) << c.query;
        EXPECT_FALSE(stm.IsOpen()) << c.query;
    }
}
