/*
 * Checks the route table from app::routes(): the exact order of its twenty-two backslash paths,
 * that no path repeats, that the first entry is the query route with a handler, and that the
 * cashier and pharmacy paths each carry one.
 */
#include "app/Routes.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Routes, TheTwentyTwoPathsInCompareOrder) {
    // The whole lists are compared, so moving one entry fails the test even when the set of paths
    // is unchanged.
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
    const auto routes = app::routes();
    QStringList paths;
    for (const auto& r : routes)
        paths << r.path;
    EXPECT_EQ(paths, expected);
    // With 22 distinct paths the set keeps all 22, so a duplicate makes the size smaller.
    EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), 22);
    EXPECT_EQ(routes.front().functionName, "QueryRoute");
    // call converts to bool, so an empty callable here fails the test.
    EXPECT_TRUE(bool(routes.front().call));
}

TEST(Routes, EveryBuiltDepartmentAnswersItsPath) {
    // The cashier's and the pharmacy's routes are built: their lines must carry a router.
    const QStringList built = {R"(\printvb\kasir)", R"(\printvb\tata-rekening)", R"(\printvb\farmasi)",
                               R"(\printvb\farmasiApotik)"};
    for (const auto& r : app::routes()) {
        // Routes outside the built list are not checked and may still have an empty call.
        if (built.contains(r.path)) {
            EXPECT_TRUE(bool(r.call)) << r.path.toStdString();
        }
    }
}
