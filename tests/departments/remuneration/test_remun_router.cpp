// The remuneration router: request to reply and to the call it makes, with
// the windows stood in for.
#include "departments/remuneration/frmRemun.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using RemunRouter = testsupport::department::RouterTest;

TEST_F(RemunRouter, RequestsAndReplies) {
    const QString laporan = R"({"Status":"Cetak Laporan Remunerasi!!"})";
    const QString detail = R"({"Status":"Cetak Laporan Detail Remunerasi!!"})";
    const QString rekap = R"({"Status":"Cetak Laporan Rekap Remunerasi!!"})";
    const QString dokter = R"({"Status":"Cetak Laporan Detail Remunerasi Dokter!!"})";
    const QString paramedis = R"({"Status":"Cetak Laporan Detail Remunerasi Paramedis!!"})";
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    const QString error = R"({"Status":"Error"})";
    const std::vector<Case> cases = {
        {"", "", {}},
        // row 1 ignores the action pair's value, and needs none
        {"cetak-laporan-remunerasi=admin&a=1&b=2&c=3&d=4&e=false", laporan,
         {"frmLaporanRemunerasi.CetakLaporan(1, 2, 3, 4, false)"}},
        {"cetak-laporan-remunerasi&a=1&b=2&c=3&d=4&e=false", laporan,
         {"frmLaporanRemunerasi.CetakLaporan(1, 2, 3, 4, false)"}},
        {"cetak-laporan-remunerasi=x&a=1&b=2&c=3&d=4", missing, {}},
        // rows 2-5 start at p0, the printed-by name
        {"cetak-laporan-detail-remunerasi=admin&a=2024-12-01&b=2024-12-31&c=16&d=20&e=&f=false&g=extra", detail,
         {"frmLaporanDetailRemunerasi.CetakLaporan(admin, 2024-12-01, 2024-12-31, 16, 20, , false)"}},
        {"cetak-laporan-rekap-remunerasi=admin&a=2024-12-01&b=2024-12-31&c=&d=&e=false", rekap,
         {"frmLaporanRekapRemunerasi.CetakLaporan(admin, 2024-12-01, 2024-12-31, , , false)"}},
        {"cetak-laporan-detail-remunerasi-dokter=admin&a=1&b=2&c=3&d=4&e=5&f=6&g=true", dokter,
         {"frmLaporanDetailRemunerasi.CetakLaporanDetailDokter(admin, 1, 2, 3, 4, 5, 6, true)"}},
        {"cetak-laporan-detail-remunerasi-paramedis=admin&a=1&b=2&c=3&d=4&e=5&f=false", paramedis,
         {"frmLaporanDetailRemunerasi.CetakLaporanDetailParamedis(admin, 1, 2, 3, 4, 5, false)"}},
        // p0 without "=", a pair short, a value cut at its second "=", keys that do not matter
        {"cetak-laporan-rekap-remunerasi&a=1&b=2&c=&d=&e=false", missing, {}},
        {"cetak-laporan-rekap-remunerasi=admin&a=1&b=2&c=&d=", missing, {}},
        {"cetak-laporan-rekap-remunerasi=admin=x&zz=1=9&b=2&c&d=&e=false", missing, {}},
        {"cetak-laporan-rekap-remunerasi=admin=x&zz=1=9&b=2&c=&d=&e=false", rekap,
         {"frmLaporanRekapRemunerasi.CetakLaporan(admin, 1, 2, , , false)"}},
        // exact keys only
        {"Cetak-laporan-remunerasi=1&a=1&b=2&c=3&d=4&e=false", error, {}},
        {"cetak-laporan-detail-remunerasi-dokte=admin&a=1&b=2&c=3&d=4&e=5&f=6&g=true", error, {}},
        {"cek-konek", error, {}},
    };
    table.expect(frmRemun::Remun, cases);
}

} // namespace
