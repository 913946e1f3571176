// The receivables documents end to end: a GET to the real binary on the
// demo postings; each direct print reaches its queue of the private CUPS
// server as Qt's PDF, whose text pdftotext reads.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Checks the receivables documents by sending GETs to a started ServiceProcess, one process per
// test. Each PrintRow in a table holds four things: the GET to send, the exact status JSON the
// service must answer, the queue its job must reach, and the texts the PDF must hold. The service
// is started with the printers that printersOf takes from the same table, and printTable is handed
// that table to send and check. The third test calls get and printedTo directly and needs no
// table.
const char* kKwitansi = R"({"Status":"Cetak Kwitansi"})";
// The status for both insurer bill listings, the single one and the All variant; both rows print
// to the LaporanTagihanPenjamin queue.
const char* kTagihan = R"({"Status":"Cetak Laporan Tagihan Penjamin"})";
// The status for the insurer letter, by posting number and by patient registration. These rows
// also reach the LaporanTagihanPenjamin queue, so the status and the queue name vary
// independently.
const char* kSurat = R"({"Status":"Cetak Surat Tagihan Penjamin"})";
// The status for the company card and the five payment and recap rows after it in kPrints. Their
// queues differ (the detail card goes to LaporanTagihanPenjamin), and the transaction listing
// answers its own status.
const char* kKartu = R"({"Status":"Cetak Kartu Piutang Perusahaan"})";

// Each row: what the PDF must hold, in this order
const std::vector<e2e::PrintRow> kPrints = {
    {"/printvb/Piutang?cetak-kwitansiPiutang=&a=PST2412000001&b=Sri%20Wahyuni&c=false",
     kKwitansi,
     "Kwitansi",
     {"PST2412000001", "PT ASURANSI SEJAHTERA MANDIRI", "SATU JUTA SERATUS ENAM RIBU DUA RATUS LIMA PULUH",
      "1,100,250.50", "6,000.00", "1,106,250.00", "Sri Wahyuni"}},
    {"/printvb/Piutang?cetak-kwitansiPiutangPasien=&a=2412210001&b=false",
     kKwitansi,
     "Kwitansi",
     {"PT ASURANSI SEJAHTERA MANDIRI", "EMPAT RATUS DUA PULUH LIMA RIBU",
      "BIAYA PERAWATAN POLI PENYAKIT DALAM", "BAGUS SANTOSO/ 21000001/ 2412210001"}},
    {"/printvb/Piutang?cetak-LaporanTagihanPenjamin=&a=PST2412000001&b=Sri%20Wahyuni&c=false",
     kTagihan,
     "LaporanTagihanPenjamin",
     {"DAFTAR TAGIHAN PIUTANG PENJAMIN", "Bagus Santoso", "Ratna Dewi", "Joko Prasetyo", "1,106,250.00",
      "SATU JUTA SERATUS ENAM RIBU DUA RATUS LIMA PULUH"}},
    {"/printvb/Piutang?cetak-LaporanTagihanPenjaminAll=&a=PST2412000001&b=Sri%20Wahyuni&c=false",
     kTagihan,
     "LaporanTagihanPenjamin",
     {"DAFTAR TAGIHAN PIUTANG PENJAMIN", "1,106,250.00"}},
    {"/printvb/Piutang?cetak-LaporanTagihanPenjaminSurat=&a=PST2412000001&b=&c=false",
     kSurat,
     "LaporanTagihanPenjamin",
     {"PT ASURANSI SEJAHTERA MANDIRI", "1,100,250.50", "1,106,250.00",
      "SATU JUTA SERATUS ENAM RIBU DUA RATUS LIMA PULUH"}},
    {"/printvb/Piutang?cetak-LaporanTagihanSuratPasien=&a=2412210001&b=false",
     kSurat,
     "LaporanTagihanPenjamin",
     {"PT ASURANSI SEJAHTERA MANDIRI", "BAGUS SANTOSO", "21000001", "425,000.00",
      "EMPAT RATUS DUA PULUH LIMA RIBU"}},
    {"/printvb/Piutang?cetak-KartuPiutangPerusahaan=&a=21001&b=Sri%20Wahyuni&c=false",
     kKartu,
     "LaporanKartuPiutangPerusahaan",
     {"KARTU PIUTANG PERUSAHAAN", "KPS - 21001", "SATU JUTA DUA RATUS LIMA PULUH"}},
    {"/printvb/Piutang?cetak-KartuPiutangPerusahaanDetail=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false",
     kKartu,
     "LaporanTagihanPenjamin",
     {"KARTU PIUTANG PERUSAHAAN", "Tagihan Desember 2024", "Tagihan Januari 2025"}},
    {"/printvb/Piutang?cetak-RekapKartuPiutangPerusahaan=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false",
     kKartu,
     "LaporanRekapSaldoPiutangPerusahaan",
     {"REKAP SALDO PIUTANG PERUSAHAAN", "Periode : Desember", "KPS - 21001", "KPS - 21002", "1,200,250.50"}},
    {"/printvb/Piutang?cetak-DaftarPembayaranPiutangPerusahaan=&a=PST2412000001&b=Sri&c=false",
     kKartu,
     "LaporanPembayaranPiutangPerusahaan",
     {"DAFTAR PEMBAYARAN PIUTANG PERUSAHAAN", "300,000.00", "TIGA RATUS RIBU"}},
    {"/printvb/"
     "Piutang?cetak-DaftarPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false",
     kKartu,
     "LaporanPembayaranPiutangPerusahaan",
     {"Periode : 2024-12-01 s/d 2025-01-31", "Pembayaran piutang PST2501000001",
      "TIGA RATUS LIMA PULUH RIBU"}},
    {"/printvb/"
     "Piutang?cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2025-01-31&c=&d=Sri&e="
     "false",
     kKartu,
     "LaporanPembayaranPiutangPerusahaan",
     {"Periode Desember 2024", "20-12-2024", "02-01-2025", "20-01-2025", "350,000.00"}},
    {"/printvb/Piutang?cetak-transaksipiutangperusahaan=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false",
     R"({"Status":"Cetak Transaksi Piutang Perusahaan"})",
     "LaporanPembayaranPiutangPerusahaan",
     {"TRANSAKSI PIUTANG PERUSAHAAN", "2412210001", "2501210001",
      "SATU JUTA DUA RATUS RIBU DUA RATUS LIMA PULUH"}},
};

// The demo fixture is reused unchanged; each test builds and starts its own service.
class ReceivablesE2E : public e2e::DemoPrintTest {};

// Every row of kPrints runs on one service. A wrong queue, status or text in any row fails this
// test.
TEST_F(ReceivablesE2E, EveryDocumentReachesItsQueue) {
    ServiceProcess service(e2e::printersOf(kPrints));
    // The test stops here if the binary does not come up, with its stderr shown, so no GET is sent
    // to a dead process.
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // simplified is set, and inOrder holds each row's texts to the order they are listed.
    e2e::printTable(service, kPrints, {.simplified = true, .inOrder = true});
}

// The February posting: one bill of two equal consultations of 150,000 and
// two payments on it. The listing sent to the insurer shows both lines in
// one row under its total, and the card's balance in words counts the bill
// once, not once per payment.
TEST_F(ReceivablesE2E, TotalsOfABillWithEqualLinesAndTwoPayments) {
    // The texts in this order; absent: the figures of a line or a bill counted wrongly.
    const std::vector<e2e::PrintRow> cases = {
        {"/printvb/Piutang?cetak-LaporanTagihanPenjamin=&a=PST2502000001&b=Sri&c=false",
         kTagihan,
         "LaporanTagihanPenjamin",
         {"Dimas Pratama", "300,000.00", "JUMLAH", "300,000.00", "303,000.00", "TIGA RATUS TIGA RIBU"},
         1,
         {"150,000.00"}},
        {"/printvb/Piutang?cetak-KartuPiutangPerusahaan=&a=21003&b=Sri&c=false",
         kKartu,
         "LaporanKartuPiutangPerusahaan",
         {"20-02-2025", "KPS - 21003", "150,000.00", "25-02-2025", "KPS - 21003", "150,000.00",
          "SERATUS LIMA PULUH RIBU"},
         1,
         {"TIGA RATUS RIBU"}},
    };
    // Only the two queues named in cases are given. The listing must show 300,000.00 for the two
    // 150,000 lines and 303,000.00 as the total, with 150,000.00 absent. The card must show the
    // 20-02-2025 and 25-02-2025 entries of 150,000.00 each and SERATUS LIMA PULUH RIBU, with TIGA
    // RATUS RIBU absent.
    ServiceProcess service(e2e::printersOf(cases));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The same options as the full table, so the absent figures are checked against the same text.
    e2e::printTable(service, cases, {.simplified = true, .inOrder = true});
}

// One service answers four requests, and no job must reach a queue.
TEST_F(ReceivablesE2E, APreviewSendsNoJobAndAnUnknownPostingAnswersError) {
    ServiceOptions options;
    // Only the Kwitansi queue exists, so a job sent by any of the calls below would land there and
    // show in printedTo.
    options.printers.insert("Kwitansi", "Kwitansi");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // c=true asks for a preview. It answers the same BOM-prefixed status as a print, yet sends no
    // job.
    EXPECT_EQ(service.get("/printvb/Piutang?cetak-kwitansiPiutang=&a=PST2412000001&b=Sri&c=true").body,
              QByteArray("\xEF\xBB\xBF") + kKwitansi);
    // A posting number absent from the demo data answers Error with a message instead of a status.
    EXPECT_EQ(service.get("/printvb/Piutang?cetak-kwitansiPiutang=&a=PST9999999999&b=Sri&c=false").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
    // This action differs from the first call's only in letter case. It answers a bare Error, so
    // action names are matched case-sensitively.
    EXPECT_EQ(service.get("/printvb/Piutang?cetak-kwitansipiutang=&a=PST2412000001&b=Sri&c=false").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error"})");
    // A query with no action answers an empty body, without even the UTF-8 BOM the other answers
    // start with.
    EXPECT_EQ(service.get("/printvb/Piutang?").body, QByteArray());
    // This covers all four calls, the preview included.
    EXPECT_EQ(service.printedTo(), QStringList());
}

} // namespace
