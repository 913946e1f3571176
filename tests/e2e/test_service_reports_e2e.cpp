// Every service report end to end: a GET to the real binary on the demo
// month of December 2024. Direct prints reach their queue of the private
// CUPS server as Qt's PDF; the reports that always preview are read from the
// capture folder.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Sends each service report request to a started ServiceProcess and checks the answer and the
// document. kPrints pairs every GET with its status JSON, the queue its job must reach and the
// texts its PDF must hold. The service gets its printers from that table through printersOf. The
// preview test starts with no printers and builds its rows with PrintRow::preview. The status
// constants here and in the preview test are shared by the rows whose answers are the same.
const char* kVolume = R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan"})";
// Answers the inpatient revenue recap and the daily-per-class row. The InapPerKelas row answers
// kVolume instead, although its title reads PER KELAS.
const char* kPerKelas = R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas"})";
// Shared by the laboratory recap and both examination recap rows. Those two differ only in b, 18
// or 16, and their PDFs must read Rawat Jalan and Rawat Inap.
const char* kPemeriksaan = R"({"Status":"Cetak Laporan Rekap Pemeriksaan"})";

// Each row: the title or period and a line the PDF must hold (blanks as pdftotext writes them).
const std::vector<e2e::PrintRow> kPrints = {
    {"/printvb/"
     "laporanPelayanan?cetak-BukuRegisterPelayanan&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=&g=9102&h=false",
     R"({"Status":"Cetak Buku Register Pelayanan!!"})",
     "RegisterPelayanan",
     {"01/12/2024 00:00:00", "31/12/2024 23:59:59", "SRI WAHYUNI", "2412208001"}},
    {"/printvb/laporanPelayanan?cetak-LaporanReservasiOnline&a=2024-12-01&b=2024-12-31&c=2&d=Sri&e=false",
     R"({"Status":"Cetak Laporan Reservasi Online"})",
     "LaporanPedapatan",
     {"RSV2412208002", "Rahmat Hidayat"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanPendapatanInap=1&a=2024-12-01&b=2024-12-31&c=16&d=&e=&f=Sri&g=false",
     kVolume,
     "LaporanPedapatan",
     {"RAWAT INAP", "Akomodasi Kamar Kelas I"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanPendapatanInapPerKelas=1&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=1001&g=Sri&"
     "h=false",
     kVolume,
     "LaporanPedapatan",
     {"PER KELAS", "Akomodasi Kamar Kelas I"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanPendapatanksm=1&a=2024-12-01&b=2024-12-31&c=16&d=&e=&f=20801&g=Sri&h="
     "false",
     kVolume,
     "LaporanPedapatan",
     {"RAWAT INAP", "Visite Dokter Spesialis Rawat Inap"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanRekapPendapataninap=1&a=2024-12-01&b=2024-12-31&c=16&d=&e=Sri&f=false",
     kPerKelas,
     "LaporanPedapatan",
     {"REKAPITULASI PENDAPATAN RAWAT INAP", "Periode : 01-12-2024"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanPendapatan-perkelas=1&a=2024-12-01&b=2024-12-31&c=2412208001&d=&e=&f=&g="
     "Sri&h=false",
     kPerKelas,
     "LaporanPedapatan",
     {"RINCIAN PENDAPATAN HARIAN PER KELAS", "Budi Setiawan"}},
    {"/printvb/"
     "laporanPelayanan?cetak-LaporanPendapatanPoli&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=18&d=&e=&f=&g="
     "9102&h=false",
     R"({"Status":"Cetak Laporan Pendapatan Poli"})",
     "LaporanPendapatanPoli",
     {"LAPORAN PENDAPATAN POLI", "Siti Rahayu", "SEMUA TIPE PASIEN"}},
    {"/printvb/"
     "laporanPelayanan?cetak-RekapLaporanPendapatanPoli&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=18&d=&e="
     "1&f=&g=9102&h=false",
     R"({"Status":"Cetak Rekap Laporan Pendapatan Poli"})",
     "LaporanPendapatanPoli",
     {"REKAP LAPORAN PENDAPATAN POLI", "TIPE PASIEN UMUM/PRIBADI"}},
    {"/printvb/laporanPelayanan?cetak-rekapJasaMedisRI&a=2024-12-01&b=2024-12-31&c=Sri&d=&e=false",
     R"({"Status":"Cetak Laporan Jasa Medis"})",
     "LaporanPenerimaan",
     {"2024 Des 01 s/d 2024 Des 31", "150,000.00"}},
    {"/printvb/"
     "laporanPelayanan?cetak-rekapLaboratorium&a=2024-12-01%2000:00:00&b=2024-12-31%2023:59:59&c=&d=&e=&f="
     "Sri&g=false",
     kPemeriksaan,
     "LaporanPenerimaan",
     {"SEMUA INSTALASI", "Hematologi Lengkap"}},
    {"/printvb/laporanPelayanan?cetak-rekapPemeriksaan=1&a=2024-12-15&b=18&c=Sri&d=false",
     kPemeriksaan,
     "LaporanPenerimaan",
     {"Bulan Desember", "Rawat Jalan", "Fisioterapi Elektroterapi"}},
    {"/printvb/laporanPelayanan?cetak-rekapPemeriksaan=1&a=2024-12-15&b=16&c=Sri&d=false",
     kPemeriksaan,
     "LaporanPenerimaan",
     {"Bulan Desember", "Rawat Inap", "Fisioterapi Elektroterapi"}},
    {"/printvb/laporanPelayanan?cetak-rekapPendapatanObat=1&a=2024-12-15&b=Sri&c=false",
     R"({"Status":"Cetak Pendapatan Obat"})",
     "LaporanPenerimaan",
     {"REKAP PENDAPATAN OBAT", "Diklofenak Gel 20 g"}},
};

// The demo fixture is reused unchanged; each test starts its own service.
class ServiceReportsE2E : public e2e::DemoPrintTest {};

// Some actions, such as cetak-BukuRegisterPelayanan, are sent with no = after the key.
TEST_F(ServiceReportsE2E, EveryPrintedReportReachesItsQueue) {
    ServiceProcess service(e2e::printersOf(kPrints));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // printTable runs with no options, so each text must match as written, double blanks included.
    e2e::printTable(service, kPrints);
}

// These five reports only preview, so the service has no printers and nothing is looked for on a
// queue.
TEST_F(ServiceReportsE2E, TheAlwaysPreviewedReportsAreCaptured) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The status for the room revenue recap and detail and for the visit report.
    const char* kRuangan = R"({"Status":"Cetak Laporan Rekap Pendapatan Ruangan"})";
    // The status for the doctor service detail and recap, both run for id 20801.
    const char* kLayanan = R"({"Status":"Cetak Laporan Rekap Layanan"})";
    // The visit report is checked under the same cr name as the room revenue detail,
    // crCetakDetailPendapatanRuangan.
    const std::vector<e2e::PrintRow> cases = {
        e2e::PrintRow::preview(
            "/printvb/laporanPelayanan?cetak-pendapatanruangan=9102&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=",
            kRuangan, "crCetakRekapPendapatanRuangan", {"dr. Nina Sari, Sp.KFR"}),
        e2e::PrintRow::preview(
            "/printvb/"
            "laporanPelayanan?cetak-detailpendapatanruangan=9102&a=2024-12-01&b=2024-12-31&c=18&d=&e=&f=",
            kRuangan, "crCetakDetailPendapatanRuangan", {"20208002  /  2412208002"}),
        e2e::PrintRow::preview(
            "/printvb/laporanPelayanan?cetak-laporan-kunjungan=9102&a=2024-12-01&b=2024-12-31&c=18&d=&e=&f=",
            kRuangan, "crCetakDetailPendapatanRuangan", {"SITI RAHAYU"}),
        e2e::PrintRow::preview(
            "/printvb/"
            "laporanPelayanan?cetak-detaillayanan=9102&a=2024-12-01&b=2024-12-31&c=20801&d=&e=&f=&g=&h=",
            kLayanan, "crCetakDetailLayananDokter", {"Budi Setiawan"}),
        e2e::PrintRow::preview(
            "/printvb/"
            "laporanPelayanan?cetak-rekaplayanan=9102&a=2024-12-01&b=2024-12-31&c=20801&d=&e=&f=&g=&h=",
            kLayanan, "crCetakRekapLayananDokter", {"Kelas I"}),
    };
    // Each preview's text is looked for in its file in the capture folder.
    e2e::printTable(service, cases);
}

} // namespace
