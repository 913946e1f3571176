// The service-reports router: request to reply and to the call it makes, with
// the windows stood in for.
#include "departments/service_reports/frmLaporanPelayanan.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using ServiceRouter = testsupport::department::RouterTest;

// Builds the reply for a matched request, e.g. status("Cetak Pendapatan Obat") gives
// {"Status":"Cetak Pendapatan Obat"}; the text is read as UTF-8 and fills the single %1 slot.
QString status(const char* text) {
    return QStringLiteral(R"({"Status":"%1"})").arg(QString::fromUtf8(text));
}

// Each case is a request string, the exact reply expected and the calls expected in order; an
// empty request expects an empty reply and no call.
TEST_F(ServiceRouter, RequestsAndReplies) {
    // Reply for a known key whose request has too few pairs, e.g. BukuRegisterPelayanan with seven
    // pairs after the key where its row reads eight; no call is made.
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    // Reply for any key that matches no row exactly: a key differing only in letter case,
    // "cek-konek" and an empty key all get it, with no call.
    const QString error = R"({"Status":"Error"})";
    // Shared by three keys, LaporanPendapatanInap, LaporanPendapatanksm and
    // LaporanPendapatanInapPerKelas, so the reply alone does not tell which call was made.
    const QString volume = status("Cetak Laporan Volume Kegiatan dan Pendapatan");
    // Shared by LaporanPendapatan-perkelas and LaporanRekapPendapataninap.
    const QString perKelas = status("Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas");
    // Shared by detaillayanan and rekaplayanan.
    const QString layanan = status("Cetak Laporan Rekap Layanan");
    // Shared by rekapLaboratorium, rekapRadiologi and most rekapPemeriksaan requests; a
    // rekapPemeriksaan with pair 2 equal to 17 gets an empty reply instead.
    const QString pemeriksaan = status("Cetak Laporan Rekap Pemeriksaan");
    // Shared by pendapatanruangan, detailpendapatanruangan and laporan-kunjungan.
    const QString ruangan = status("Cetak Laporan Rekap Pendapatan Ruangan");
    // Eight pairs with values 1 to 8; with the key as pair 0 that makes nine. A row reading pair 0
    // takes the value after "=" in the key, so "LaporanPendapatanInap=7" + nine calls with 7, 1,
    // 2, ... 7, using only seven of the eight values.
    const QString nine = "&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8";
    // In the rekapPemeriksaan cases pair 2 picks the call: "016" and " 16" go to cetakinap, "17"
    // gives no reply and no call, and "18", "abc" or an empty value go to Cetak.
    const std::vector<Case> cases = {
        {"", "", {}},
        // every row, in table order; rows 1-3, 9, 10 and 15 start at pair 1
        {"cetak-BukuRegisterPelayanan&x=2024-01-01&y=2024-01-31&c=&d=&e=&f=&g=15&h=false",
         status("Cetak Buku Register Pelayanan!!"),
         {"frmCRCetakBukuRegisterPelayanan.CetakBukuRegisterPelayanan(2024-01-01, 2024-01-31, , , , , 15, "
          "false)"}},
        {"cetak-LaporanPendapatanPoli" + nine,
         status("Cetak Laporan Pendapatan Poli"),
         {"frmCRCetakLaporanPendapatanPoli.CetakLaporanPendapatanPoli(1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-RekapLaporanPendapatanPoli" + nine,
         status("Cetak Rekap Laporan Pendapatan Poli"),
         {"frmCRCetakRekapLaporanPendapatanPoli.CetakLaporanPendapatanPoli(1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-LaporanPendapatanInap=7" + nine,
         volume,
         {"frmLaporanPendapatanInap.CetakLaporanPendapatan(7, 1, 2, 3, 4, 5, 6, 7)"}},
        {"cetak-LaporanPendapatan-perkelas=0" + nine,
         perKelas,
         {"frmCrRincianPendapatanHarianPerKelas.CetakLaporanPendapatan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-LaporanRekapPendapataninap=0" + nine,
         perKelas,
         {"frmCrRekapPendapatanInap.CetakLaporanPendapatan(0, 1, 2, 3, 4, 5, 6)"}},
        {"cetak-detaillayanan=0" + nine,
         layanan,
         {"frmCetakDetailLayananDokter.CetakDetailLayanan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-rekaplayanan=0" + nine,
         layanan,
         {"frmCetakRekapLayananDokter.CetakRekapLayanan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-rekapJasaMedisRI" + nine,
         status("Cetak Laporan Jasa Medis"),
         {"frmLaporanJasaMedisRI.CetakLaporan(1, 2, 3, 4, 5)"}},
        {"cetak-rekapLaboratorium" + nine,
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaanLaborat.Cetak(1, 2, 3, 4, 5, 6, 7)"}},
        // row 11 by the number in pair 2
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b=18&c=Sri&d=false",
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaan.Cetak(0, 2024-02-10, 18, Sri, false)"}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b=016&c=Sri&d=false",
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaan.cetakinap(0, 2024-02-10, 016, Sri, false)"}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b= 16&c=Sri&d=false",
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaan.cetakinap(0, 2024-02-10,  16, Sri, false)"}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b=17&c=Sri&d=false", "", {}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b=abc&c=Sri&d=false",
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaan.Cetak(0, 2024-02-10, abc, Sri, false)"}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10&b=&c=Sri&d=false",
         pemeriksaan,
         {"frmCrRekapHarianPemeriksaan.Cetak(0, 2024-02-10, , Sri, false)"}},
        {"cetak-rekapPemeriksaan=0&a=2024-02-10", missing, {}},
        // row 12 prints nothing whatever its pairs
        {"cetak-rekapRadiologi", pemeriksaan, {}},
        {"cetak-rekapRadiologi=1" + nine, pemeriksaan, {}},
        {"cetak-rekapPendapatanObat=0&a=2024-02-10&b=Sri&c=true",
         status("Cetak Pendapatan Obat"),
         {"frmCrRekapHarianPemeriksaan.cetakobat(0, 2024-02-10, Sri, true)"}},
        {"cetak-LaporanPendapatanksm=0" + nine,
         volume,
         {"frmLaporanPendapatanInapKsm.CetakLaporanPendapatan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-LaporanReservasiOnline&a=2024-02-01&b=2024-02-29&c=&d=Sri&e=false",
         status("Cetak Laporan Reservasi Online"),
         {"frmLaporanReservasiOnline.CetakLaporanPendapatan(2024-02-01, 2024-02-29, , Sri, false)"}},
        {"cetak-LaporanPendapatanInapPerKelas=0" + nine,
         volume,
         {"frmLaporanPendapatanInapPerKelas.CetakLaporanPendapatan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        {"cetak-pendapatanruangan=9" + nine,
         ruangan,
         {"frmCetakRekapPendapatanRuangan.CetakRekapPendapatanRuangan(9, 1, 2, 3, 4, 5, 6)"}},
        // rows 18 and 19 make the same call
        {"cetak-detailpendapatanruangan=9" + nine,
         ruangan,
         {"frmCetakDetailPendapatanRuangan.CetakDetailPendapatanRuangan(9, 1, 2, 3, 4, 5, 6)"}},
        {"cetak-laporan-kunjungan=9" + nine,
         ruangan,
         {"frmCetakDetailPendapatanRuangan.CetakDetailPendapatanRuangan(9, 1, 2, 3, 4, 5, 6)"}},
        // a missing pair, p0 without "=" where the row reads it, a value cut at
        // its second "=", twelve pairs read as ten
        {"cetak-BukuRegisterPelayanan&a=1&b=2&c=&d=&e=&f=&g=15", missing, {}},
        {"cetak-LaporanPendapatanInap&a=1&b=2&c=3&d=4&e=5&f=6&g=7", missing, {}},
        {"cetak-rekapJasaMedisRI&a=1=x&b=2==&c=Sri&d=&e=false=true",
         status("Cetak Laporan Jasa Medis"),
         {"frmLaporanJasaMedisRI.CetakLaporan(1, 2, Sri, , false)"}},
        {"cetak-LaporanPendapatan-perkelas=0" + nine + "&i=9&j=10&k=11",
         perKelas,
         {"frmCrRincianPendapatanHarianPerKelas.CetakLaporanPendapatan(0, 1, 2, 3, 4, 5, 6, 7, 8)"}},
        // exact keys only, no connection probe
        {"Cetak-BukuRegisterPelayanan&a=1&b=2&c=&d=&e=&f=&g=15&h=false", error, {}},
        {"cetak-laporanreservasionline&a=1&b=2&c=&d=&e=false", error, {}},
        {"cek-konek", error, {}},
        {"=x&a=1", error, {}},
    };
    // Runs every case through frmLaporanPelayanan::laporanPelayanan and compares the reply and the
    // recorded calls with those the case gives.
    table.expect(frmLaporanPelayanan::laporanPelayanan, cases);
}

} // namespace
