// Every revenue and cash-receipt report end to end: a GET to the real binary
// on the demo period of December 2024. Direct prints reach their queue of the
// private CUPS server as Qt's PDF; the two reports that always preview are
// read from the capture folder.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Sends each revenue and cashier report request to a started ServiceProcess and checks the answer
// and the printed or previewed document. kPrints pairs every GET with its status JSON, its queue
// and the texts its PDF must hold, and printersOf gives the service one printer per queue in a
// table. The totals test uses the job lists that printTable returns to match a whole TOTAL line by
// regular expression. The preview test starts with no printers and uses PrintRow::preview rows.
const char* kLaporan = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"@tarnel"})";

// Each row: the period and a computed amount the PDF must hold
const std::vector<e2e::PrintRow> kPrints = {
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan=&a=2024-12-01%2000:00:00&b=2024-12-31%2023:59:59&c=&d=&e=Sri%20Wahyuni&"
     "f=false",
     kLaporan,
     "LaporanPenerimaan",
     {"2024-12-01 00:00:00 s/d 2024-12-31 23:59:59", "415,000.00"}},
    {"/printvb/"
     "kasir?cetak-laporan-pendapatan=&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=153&g=Sri%20Wahyuni&h=false",
     kLaporan,
     "LaporanPenerimaan",
     {"2024-12-01 s/d 2024-12-31", "LAPORAN PENDAPATAN"}},
    {"/printvb/"
     "kasir?cetak-laporan-pendapatan-perdokter=&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=Sri%20Wahyuni&g=false",
     kLaporan,
     "LaporanPenerimaan",
     {"PER DOKTER", "2024-12-01 s/d 2024-12-31"}},
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan-remun=9506&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri%20Wahyuni&f=false",
     kLaporan,
     "LaporanPenerimaan",
     {"(REMUNERASI)", "2412009501"}},
    {"/printvb/kasir?cetak-laporan-pendapatan-remun=&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri%20Wahyuni&f=false",
     kLaporan,
     "LaporanPenerimaan",
     {"LAPORAN PENDAPATAN (REMUNERASI)", "2412009503"}},
    {"/printvb/kasir?cetak-rekap-penerimaan=9506&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri%20Wahyuni&f=false",
     R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"@tarnel"})",
     "RekapPenerimaan",
     {"REKAP PENERIMAAN KASIR", "415,000.00"}},
    {"/printvb/"
     "kasir?cetak-rekap-pendapatan-keuangan=&a=2024-12-01&b=2024-12-31&c=&d=0&e=Sri%20Wahyuni&f=false",
     R"({"Status":"Cetak Rekap Pendapatan","by":"@tarnel"})",
     "RekapPenerimaan",
     {"REKAP PENDAPATAN KEUANGAN", "2024-12-01 s/d 2024-12-31"}},
    {"/printvb/kasir?cetak-LaporanPendapatanRuanganDetail=1&a=2024-12-01&b=2024-12-31&c=&d=&e=9506&f=false",
     R"({"Status":"Cetak Laporan Pendapatan Ruangan Detail"})",
     "LaporanPendapatanRuanganDetail",
     {"01/12/2024 00:00:00", "SRI WAHYUNI"}},
    // The cashier receipt, cash book and inpatient reports.
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan-kasir=Sri%20Wahyuni&a=2024-12-01%2000:00:00&b=2024-12-31%2023:59:59&c=&"
     "d=&e=&f=&g=false",
     kLaporan,
     "LaporanPenerimaan",
     {"LAPORAN PENERIMAAN KASIR", "120,000.00"}},
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan-kasir-lama=Budi&a=2024-12-01&b=2024-12-31&c=9801&d=&e=&f=&g=false",
     kLaporan,
     "LaporanPenerimaanKasir",
     {"NL2412009801", "80,000.00"}},
    {"/printvb/kasir?cetak-laporan-penerimaan-kasir-apd=Budi&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=&g=false",
     kLaporan,
     "LaporanPenerimaanKasir",
     {"OB2412009801", "Andi Wijaya"}},
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan-kasir-perusahaan=Sri&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=false",
     R"({"Status":"Cetak Laporan Penerimaan Kasir Perusahaan","by":"@tarnel"})",
     "LaporanPenerimaan",
     {"Hendra Kurnia", "250,000.00"}},
    {"/printvb/"
     "kasir?cetak-laporan-penerimaan-pendaftarankonsul=Sri&a=2024-12-01&b=2024-12-31&c=9506,9801&d=&e=false",
     kLaporan,
     "LaporanPenerimaanKasir",
     {"Sri Wahyuni, Budi Santoso", "75,000.00"}},
    {"/printvb/kasir?cetak-laporan-penerimaan-tindakanpoli=Sri&a=2024-12-01&b=2024-12-31&c=&d=&e=false",
     kLaporan,
     "LaporanPenerimaanKasir",
     {"Farmasi", "45,000.00"}},
    {"/printvb/kasir?cetak-laporan-penerimaan-pertransaksi=&a=2024-12-01&b=2024-12-31&c=&d=&e=false&f=Dewi",
     kLaporan,
     "LaporanPenerimaan",
     {"Laundry", "Hartono"}},
    {"/printvb/kasir?cetak-lapporan-detailkasir-pertransaksi=&a=2024-12-01&b=2024-12-31&c=&d=&e=false&f=Dewi",
     R"({"Status":"Cetak Laporan Penerimaan Kasir Detail","by":"@tarnel"})",
     "LaporanPenerimaan",
     {"DETAIL PENERIMAAN", "60,000.00"}},
    {"/printvb/"
     "kasir?cetak-penerimaan-deposit-pasienpulang=2024-12-01&a=2024-12-31&b=&c=&d=&e=&f=&g=Dewi&h=false",
     R"({"Status":"Cetak Laporan Penerimaan Deposit","by":"@tarnel"})",
     "LaporanPenerimaan",
     {"Joko Susilo", "2,000,000.00"}},
    {"/printvb/"
     "kasir?cetak-lap-pasien-dalam-perawatan=2024-01-01%2000:00:00&a=2035-12-31%2023:59:59&b=&c=&d=&e=&f=&g="
     "Dewi&h=false",
     R"({"Status":"Cetak Laporan Pasien Dalam Perawatan","by":"@tarnel"})",
     "LaporanPenerimaan",
     {"Maria Ulfa", "Rudi Hartono"}},
    {"/printvb/"
     "kasir?cetak-laporan-harian-kasbank=9801&a=2024-12-01&b=2024-12-31&c=false&d=Dewi&e=BUKU%20KAS%20HARIAN",
     R"({"Status":"Cetak Laporan Harian Kas Bank","by":"@tarnel"})",
     "LaporanPenerimaan",
     {"BUKU KAS HARIAN", "BKK-2412-001"}},
    {"/printvb/kasir?cetak-berita-acara-kasbank=Kamis&a=05-12-2024&b=16:00&c=9801&d=false",
     R"({"Status":"Cetak Laporan Harian Kas Bank","by":"@tarnel"})",
     "LaporanPasienPulang",
     {"BERITA ACARA", "12,145,000.00"}},
    {"/printvb/kasir?cetak-lampiran-berita-acara-kasbank=9801&a=false",
     R"({"Status":"Cetak Lampiran Berita Acara","by":"@tarnel"})",
     "LaporanPasienPulang",
     {"LAMPIRAN", "4,800,000.00"}},
    {"/printvb/"
     "kasir?cetak-LaporanPasienPulang=false&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=9801&d=&e=&f=&g=9506&"
     "h=",
     R"({"Status":"Cetak Laporan Pasien Pulang"})",
     "LaporanPasienPulang",
     {"JOKO SUSILO", "SRI WAHYUNI"}},
};

// The demo fixture is reused unchanged; each test starts its own service.
class RevenueReportsE2E : public e2e::DemoPrintTest {};

// One service runs every row of kPrints. Rows differ only in the action key and its query
// arguments, and several share kLaporan while reaching different queues.
TEST_F(RevenueReportsE2E, EveryPrintedReportReachesItsQueue) {
    ServiceProcess service(e2e::printersOf(kPrints));
    // The test stops here if the binary fails to start, and the service's stderr is shown.
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // printTable runs with no options; the returned job lists are not used here.
    e2e::printTable(service, kPrints);
}

// Budi's receipts of the demo: 120,000 in cash and 80,000 by card on one receipt, 50,000 by card on the
// company bill (guarantor share 250,000 of 300,000), 60,000 by card for the laundry. The TOTAL line of
// each list is what was received, each bill's amounts once: 310,000 received, 250,000 guarantor share,
// 560,000 to pay, 120,000 cash and 190,000 non-cash (the receipts' parts, not 510,000 / 760,000).
TEST_F(RevenueReportsE2E, CashierListsTotalEachReceiptAndBillOnce) {
    // Both lists are narrowed to id 9801. Each row only needs TOTAL to appear; the figures on that
    // line are checked by the expression below.
    const std::vector<e2e::PrintRow> cases = {
        {"/printvb/"
         "kasir?cetak-laporan-penerimaan-kasir-lama=Budi&a=2024-12-01&b=2024-12-31&c=9801&d=&e=&f=&g=false",
         kLaporan,
         "LaporanPenerimaanKasir",
         {"TOTAL"}},
        {"/printvb/"
         "kasir?cetak-laporan-penerimaan-pertransaksi=9801&a=2024-12-01&b=2024-12-31&c=&d=&e=false&f=Dewi",
         kLaporan,
         "LaporanPenerimaan",
         {"TOTAL"}},
    };
    // The service has only the two queues of these rows, LaporanPenerimaanKasir and
    // LaporanPenerimaan.
    ServiceProcess service(e2e::printersOf(cases));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The five figures must follow TOTAL in this order, with only whitespace between them and
    // after the last. Their sums: 310,000 received is 120,000 + 80,000 + 50,000 + 60,000. 560,000
    // to pay is 310,000 + 250,000. 190,000 non-cash is 80,000 + 50,000 + 60,000.
    const QRegularExpression total(
        R"(TOTAL\s+310,000\.00\s+250,000\.00\s+560,000\.00\s+120,000\.00\s+190,000\.00\s*$)",
        QRegularExpression::MultilineOption);
    // Each element holds the jobs captured for one row of cases.
    for (const QList<QByteArray>& jobs : e2e::printTable(service, cases)) {
        // The empty case stops here, before front() is called on an empty list.
        ASSERT_FALSE(jobs.isEmpty()) << "no list reached its queue";
        // Only the first job of each row is read.
        const QString text = testsupport::pdfText(jobs.front());
        // On failure the whole extracted text is printed, so a shifted or doubled figure can be
        // seen.
        EXPECT_TRUE(total.match(text).hasMatch()) << text.toStdString();
    }
}

// Checks the two reports that are always previewed and never sent to a queue.
TEST_F(RevenueReportsE2E, TheAlwaysPreviewedReportsAreCaptured) {
    // The service has no printers; these reports only reach the capture folder.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The rows come from PrintRow::preview and name reports beginning with cr, where the direct
    // rows name a queue.
    const std::vector<e2e::PrintRow> cases = {
        e2e::PrintRow::preview(
            "/printvb/"
            "kasir?cetak-rekap-pendapatan=&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=1&g=153&h=Sri%20Wahyuni",
            R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"@tarnel"})", "crRekapPendapatan",
            {"dr. Fitri Handayani"}),
        e2e::PrintRow::preview(
            "/printvb/"
            "kasir?cetak-laporan-pendapatan-adminmaterai=&a=2024-12-01&b=2024-12-31&c=Sri%20Wahyuni&d=&e=&f=",
            R"({"Status":"Cetak Laporan","by":"@tarnel"})", "crLaporanPendapatanAdminMaterai",
            {"2024 Des 01 s/d 2024 Des 31"}),
    };
    // Each preview is checked by its status, its report name and the one text listed.
    e2e::printTable(service, cases);
}

} // namespace
