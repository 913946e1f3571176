// The label actions end to end: a GET to the real binary, the labels filled
// from the demo data in the test database and printed on their queue of the
// private CUPS server.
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

// Prefix that every JSON reply body starts with. The bodies below are compared as kBom followed by
// the JSON text.
const QByteArray kBom("\xEF\xBB\xBF");

// The demo data (db/demo/070_pharmacy.sql, db/demo/080_labels.sql).
const std::vector<e2e::PrintRow> kLabels = {
    {"/printvb/farmasi?cetak-LabelFarmasi=DEMO-FA-SR-1&view=false",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni", "Paracetamol 500 mg", "Racikan"}},
    {"/printvb/farmasi?cetak-LabelFarmasiCeklis=DEMO-FA-SR-1&produk=,9702&view=false&user=apt.rina",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni", "Amoxicillin 500 mg"}},
    {"/printvb/farmasi?cetak-LabelFarmasiAdmin=DEMO-FA-SR-1&view=false",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni", "Laktosa", "LABEL OBAT"}},
    {"/printvb/farmasi?cetak-LabelIdentitasPasien=DEMO-FA-SR-1&view=true&user=apt.rina",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelIdentitasPasien",
     {"Sri Wahyuni ( P )", "R/2405/9701"}},
    {"/printvb/farmasi?cetak-labelrekap-rajal=DEMO-FA-SR-1&view=true",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni", "Paracetamol 500 mg (10)", "x Sehari"}},
    {"/printvb/farmasi?cetak-LabelFarmasiOB=DEMO-LB-SP-1&view=true",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"OB2405009901", "Pembeli Umum", "Amoxicillin 500 mg"}},
    {"/printvb/farmasi?cetak-LabelFarmasiKecil=DEMO-FA-SR-1&view=false",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni (P)", "Amoxicillin 500 mg (15)", "30-09-2026 08:00"}},
    {"/printvb/farmasi?cetak-LabelFarmasiKecil-ceklis=DEMO-FA-SR-1&p=,9703&view=false&u=apt.rina",
     R"({"Status":"Cetak Label Farmasi"})",
     "LabelFarmasi",
     {"Sri Wahyuni (P)", "Racikan (0.5)"}},
    {"/printvb/farmasi?cetak-LabelFarmasiRekap=DEMO-FA-SR-1&w=Pagi&view=true",
     R"({"Status":"Cetak Label Farmasi"})",
     "RekapLabelFarmasi",
     {"INSTALASI FARMASI", "Pagi : 07:00 - 07:30", "Paracetamol 500 mg", "05-03-2026 14:07"}},
    {"/printvb/farmasi?cetak-LabelFarmasiRekap-ceklis=DEMO-FA-SR-1&p=,9701&w=-&view=false&u=apt.rina",
     R"({"Status":"Cetak Label Farmasi"})",
     "RekapLabelFarmasiBiru",
     {"Sri Wahyuni", "Paracetamol 500 mg", "Sesudah makan"}},
    {"/printvb/farmasi?cetak-LabelFarmasiBiru-ceklis=DEMO-FA-SR-1&p=&view=false&u=apt.rina",
     R"({"Status":"Cetak Label Farmasi"})",
     "RekapLabelFarmasiBiru",
     {"Sri Wahyuni (P)", "rke-3 Racikan", "Pagi", "Sore"}},
    {"/printvb/gizi?cetak-label-gizi=,DEMO-GZ-OP-1,DEMO-GZ-OP-2&view=false&qty=2",
     R"({"Status":"Cetak Label Gizi","by":"vdk@tarnel"})",
     "LabelGizi",
     {"Hendra Wijaya", "MAKAN PAGI 20/05/2024", "MAKAN SIANG 20/05/2024"}},
};

// Loads the same db/demo files as the guard tests. Each test needs a database and the private
// print server, so it is skipped when either is missing.
class LabelsE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!testsupport::databaseAvailable()) return;
        testsupport::freshDatabase();
        QDir demo(testsupport::sourcePath("db/demo"));
        for (const QString& file : demo.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            testsupport::exec(QString::fromUtf8(f.readAll()));
        }
    }
    void SetUp() override {
        REQUIRE_DATABASE();
        // The skip covers every test here, including the two that check no printed job.
        if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    }
};

TEST_F(LabelsE2E, EveryLabelActionPrintsOnItsQueue) {
    // The service gets the printers the label rows name.
    ServiceProcess service(e2e::printersOf(kLabels));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, kLabels);
}

TEST_F(LabelsE2E, TheSmallSaleLabelIsPreviewed) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // This request has view=false, yet it answers with the plain label status and only a preview
    // is kept.
    const e2e::HttpReply reply = service.get("/printvb/farmasi?cetak-LabelFarmasiOBKecil=DEMO-LB-SP-1&view=false");
    EXPECT_EQ(reply.body, kBom + R"({"Status":"Cetak Label Farmasi"})");
    // No job goes out: the preview is what the capture folder keeps.
    const QStringList previews = QDir(service.captureDir()).entryList({"*Cr_cetakLabelKecil.pdf"}, QDir::Files);
    ASSERT_EQ(previews.size(), 1);
    QFile pdf(QDir(service.captureDir()).filePath(previews.front()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Text extracted from the preview PDF. Each check reports the whole text when it fails.
    const QString text = testsupport::pdfText(pdf.readAll());
    EXPECT_TRUE(text.contains("rke-3 Racikan (0.5 )")) << text.toStdString();
    EXPECT_TRUE(text.contains("05-03-2026 14:07")) << text.toStdString();
}

TEST_F(LabelsE2E, AnEmptyChecklistOrKeyAnswersWhyNothingPrinted) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The product list p=x is not valid, so the label answers Error instead of printing.
    EXPECT_EQ(service.get("/printvb/farmasi?cetak-LabelFarmasiCeklis=DEMO-FA-SR-1&p=x&view=false&u=a").body,
              kBom + R"({"Status":"Error","Message":"Daftar produk tidak valid"})");
    // w=pagi is refused, while kLabels uses "Pagi" and "-" successfully. The time value is
    // therefore matched with case.
    EXPECT_EQ(service.get("/printvb/farmasi?cetak-LabelFarmasiRekap=DEMO-FA-SR-1&w=pagi&view=false").body,
              kBom + R"({"Status":"Error","Message":"Waktu minum tidak valid"})");
    // An empty document list answers Error with its own message.
    EXPECT_EQ(service.get("/printvb/gizi?cetak-label-gizi=&view=false&qty=1").body,
              kBom + R"({"Status":"Error","Message":"Nomor dokumen kosong"})");
    // cek-konek answers only a status and needs no document key.
    EXPECT_EQ(service.get("/printvb/gizi?cek-konek=").body, kBom + R"({"Status":"Ok!!"})");
}

} // namespace
