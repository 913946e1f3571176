/*
 * Checks the table defaultRoutes builds: its paths in compare order, that no path repeats, and
 * that the first entry names QueryRoute and has a callable. QueryRoute's answers are then checked
 * with the router's shared stream set.
 */
#include "departments/router/Stm.h"
#include "service/host/QueryRoute.h"
#include "service/host/Route.h"

#include <QSet>
#include <gtest/gtest.h>

using service::host::defaultRoutes;
using service::host::QueryRoute;

TEST(Routes, TheTwentyTwoPathsInCompareOrder) {
    const QStringList expected = {
        R"(\printvb\query)",
        R"(\printvb\cetak-antrian)",
        R"(\printvb\kasir)",
        R"(\printvb\tata-rekening)",
        R"(\printvb\Pendaftaran)",
        R"(\printvb\farmasiApotik)",
        R"(\printvb\laporanPelayanan)",
        R"(\formvb\rawat-jalan)",
        R"(\printvb\farmasi)",
        R"(\printvb\Piutang)",
        R"(\printvb\akuntansi)",
        R"(\printvb\logistik)",
        R"(\printvb\simakbmn)",
        R"(\printvb\rekammedis)",
        R"(\printvb\sdm)",
        R"(\printvb\cetak-antrian-online)",
        R"(\printvb\jenazah)",
        R"(\printvb\remun)",
        R"(\printvb\gizi)",
        R"(\printvb\e-rekammedis)",
        R"(\printvb\bridging)",
        R"(\printvb\pmkp)",
    };
    const auto routes = defaultRoutes();
    QStringList paths;
    for (const auto& r : routes)
        paths << r.path;
    EXPECT_EQ(paths, expected);
    // Converting to a set drops repeats, so a count of 22 equal to the list length means every
    // path is distinct.
    EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), 22);
    EXPECT_EQ(routes.front().functionName, "QueryRoute");
    // A route may lack a callable, as the kasir route in the host tests does, but the first one
    // must have it.
    EXPECT_TRUE(bool(routes.front().call));
}

class QueryRouteTest : public ::testing::Test {
protected:
    // This fixture uses the departments::router stream and setter, not the common::stream one used
    // by the host's own QueryRoute test.
    void SetUp() override { departments::router::setSharedStream(&stm); }
    void TearDown() override { departments::router::setSharedStream(nullptr); }
    departments::router::Stm stm;
};

TEST_F(QueryRouteTest, AnswersByTheExactQueryText) {
    struct Case {
        const char* query;
        QByteArray body;
    };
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
