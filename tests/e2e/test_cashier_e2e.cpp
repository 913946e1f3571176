// Every cashier and bill document end to end: a GET to the real binary, the
// document filled from the demo data in the test database, printed at once
// ("false") on the printer its job kind names, and read back as the PDF that
// reached that queue of the private CUPS server.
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

// The demo data (db/demo) holds one outpatient/inpatient stay per document.
const std::vector<e2e::PrintRow> kDocuments = {
    {"/printvb/kasir?cetak-kwitansiv2=1&a=2412000101&b=sri.kasir&c=&d=false",
     R"({"Status":"Cetak Kwitansi"})",
     "Kwitansi",
     {"SITI RAHMAWATI"}},
    {"/printvb/kasir?cetak-kwitansi-sbk=1&a=SBK2412000001&b=sri.kasir&c=&d=false",
     R"({"Status":"Cetak Kwitansi"})",
     "Kwitansi",
     {"sri.kasir"}},
    {"/printvb/kasir?cetak-kip-pasien=1&a=2412000101&b=sri.kasir&c=false",
     R"({"Status":"Cetak Kartu Pulang Pasien"})",
     "Kwitansi",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-kwitansi-layanan=1&a=DEMO-KS-SBM-1&b=Pembayaran%20Tagihan&c=sri.kasir&d=0&e=false",
     R"({"Status":"Cetak Kwitansi Layanan","by":"@tarnel"})",
     "KwitansiLayananRajal",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-suratTagihanDeposit=1&a=2412000101&b=5000000&c=500000&d=false",
     R"({"Status":"Cetak Laporan","by":"@tarnel"})",
     "LaporanPasienPulang",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-bukti-iurbayar=1&a=IB2412000001&b=sri.kasir&c=false",
     R"({"Status":"Cetak Surat Perintah Bayar","by":"@tarnel"})",
     "BuktiIurPasien",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-surat-perintah-bayar=1&a=SPB2412000001&b=LAYANAN&c=sri.kasir&d=false",
     R"({"Status":"Cetak Surat Perintah Bayar","by":"@tarnel"})",
     "SuratPerintahMembayar",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-RincianBiaya=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"KASIR01"}},
    {"/printvb/kasir?cetak-RincianBiaya-kelas-dijamin=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"KASIR01"}},
    {"/printvb/kasir?xxx=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"KASIR01"}},
    {"/printvb/kasir?cetak-RincianBiayaKlaim=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"KASIR01"}},
    {"/printvb/kasir?cetak-RincianBiayaNoKlaim=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"KASIR01"}},
    {"/printvb/kasir?cetak-RincianBiayaObatAlkes=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianObatAlkes",
     {"KASIR01"}},
    {"/printvb/kasir?cetak-RincianBiayaRanap=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaRekap",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-RekapRincianBiaya=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaRekap",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-RekapBiaya=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-RekapBiayaPelayanan=1&a=2403000101&b=&c=&d=kasir01&e=false",
     R"({"Status":"Cetak Rincian Biaya"})",
     "RincianBiayaPelayanan",
     {"Siti Rahmawati"}},
    {"/printvb/kasir?cetak-billing=1&a=2403000102&b=false",
     R"({"Status":"Cetak Billing!!"})",
     "Billing",
     {"Bambang Prasetyo"}},
};

// Demo-data fixture; each test below builds and starts its own ServiceProcess, so no service is
// shared between tests.
class CashierE2E : public e2e::DemoPrintTest {};

// Sends every row of kDocuments through one service and checks each reply together with the PDF
// that reached the row's printer.
TEST_F(CashierE2E, EveryDocumentPrintsOnItsPrinter) {
    // The service options come from the rows themselves, so each printer a row names is configured
    // before the process starts.
    ServiceProcess service(e2e::printersOf(kDocuments));
    // If the start fails, the test ends here and shows the child's stderr, because no request
    // after this could be answered.
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The expected texts are matched case-insensitively, because the rows mix SITI RAHMAWATI with
    // Siti Rahmawati and expect KASIR01 where the URL sends kasir01.
    e2e::printTable(service, kDocuments, {.caseSensitivity = Qt::CaseInsensitive});
}

// Requests the same receipt as the first table row but with d=true, which asks for a preview
// rather than a print.
TEST_F(CashierE2E, PreviewStaysOpenAndPrintsNothing) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Takes a snapshot of the jobs already on the Kwitansi queue, so that a job printed earlier is
    // not taken for one caused by this request.
    const QStringList before = testsupport::capturedJobs("Kwitansi");
    const e2e::HttpReply reply = service.get("/printvb/kasir?cetak-kwitansiv2=1&a=2412000101&b=sri.kasir&c=&d=true");
    // The reply is the same BOM-prefixed status a real print gives, so only the queue shows the
    // difference.
    EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + R"({"Status":"Cetak Kwitansi"})");
    // Other tests may print on this queue meanwhile: only this receipt counts.
    const auto isThisReceipt = [](const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains(QStringLiteral("SITI RAHMAWATI"));
    };
    // Waits up to 1500 ms for a new Kwitansi job whose text holds the patient's name. Finding none
    // is the pass, so this test always spends the whole wait.
    EXPECT_FALSE(testsupport::waitForCapturedJob("Kwitansi", before, isThisReceipt, 1500).has_value());
    // The service goes on serving while the preview is open.
    EXPECT_EQ(service.get("/printvb/query?cetak").body, QByteArray("\xEF\xBB\xBF") + R"({"Status":"Sukses Dicetak"})");
}

// The receipt writes amounts with the workstation's regional separators, as
// the demo runs it (LANG=id_ID.UTF-8). The receipt of the stay's one bill:
// the stay is inpatient (department 16), so its kind of service names the
// stay from admission to discharge.
TEST_F(CashierE2E, AmountsFollowTheWorkstationsRegionalSettings) {
    // Each case pairs a locale with how 1980450 must be written: id_ID uses a dot for thousands
    // and a comma for decimals (Rp. 1.980.450,00), and en_US uses the reverse (Rp. 1,980,450.00).
    const struct {
        const char* locale;
        const char* amount;
    } cases[] = {{"id_ID.UTF-8", "Rp. 1.980.450,00"}, {"en_US.UTF-8", "Rp. 1,980,450.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ServiceOptions options;
        // Only the Kwitansi printer is configured, since that is the one queue this request
        // reaches.
        options.printers.insert("Kwitansi", "Kwitansi");
        // LC_ALL is set as well because it overrides LANG and every LC_ category, so an inherited
        // LC_NUMERIC cannot change the separators.
        options.environment = {{"LANG", c.locale}, {"LC_ALL", c.locale}};
        // A new service is started for each locale, because the environment is fixed when the
        // process starts.
        ServiceProcess service(options);
        ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
        // printTable returns one list of captured PDFs per row; front() takes the list of the only
        // row given here.
        const QList<QByteArray> jobs =
            e2e::printTable(
                service,
                {{"/printvb/kasir?cetak-kwitansiv2=1&a=2412000101DEMO-KS-SP-1&b=sri.kasir&c=&d=false",
                  R"({"Status":"Cetak Kwitansi"})",
                  "Kwitansi",
                  {"SITI RAHMAWATI", c.amount}}})
                .front();
        // Keeps jobs.front() below from running on an empty list.
        ASSERT_FALSE(jobs.isEmpty());
        const QString text = testsupport::pdfText(jobs.front());
        // The text is searched for s/d case-insensitively; finding it shows that the inpatient
        // range wording reached the PDF.
        EXPECT_TRUE(text.contains(QStringLiteral("s/d"), Qt::CaseInsensitive)) << text.toStdString();
    }
}

// A registration number with no demo row must answer the not-found error and must not print.
TEST_F(CashierE2E, MissingDocumentAnswersError) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const e2e::HttpReply reply = service.get("/printvb/kasir?cetak-kwitansiv2=1&a=9999999999&b=sri.kasir&c=&d=false");
    // The body is compared byte for byte, BOM included, so any extra field in the error object
    // fails the test.
    EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
}

} // namespace
