// The bridging route end to end: a GET to the real binary, each result
// document filled from the demo rows and printed at once on the printer of
// its key, read back as the PDF that reached that queue; the PACS order and
// result files left in the folders the database names; the probe.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// This UTF-8 byte order mark starts every reply body.
const QByteArray kBom("\xEF\xBB\xBF");
// String-literal concatenation joins this route to each query below.
#define BRIDGING "/printvb/bridging?"

// The demo rows of db/demo/220_exam_results.sql.
// The PDF holds the patient and a text of the document.
const std::vector<e2e::PrintRow> kDocuments = {
    {BRIDGING "cetak-nota-darah=1&a=DEMO-EX-PDR-1&b=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "NotaPengambilanDarah",
     {"Dewi Anggraini", "A (PRC) Jumlah 2 Colf"}},
    {BRIDGING "cetak-expertise-radiologi=1&a=%27DEMO-EX-PP-R1%27,%27DEMO-EX-PP-R2%27,%27DEMO-EX-PP-R3%27,"
              "&b=admin&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
     "ExpertiseRadiologi",
     {"Dewi Anggraini", "Telah dilakukan pemeriksaan Abdomen 3 Posisi"}},
    {BRIDGING "cetak-expertise-radiologi=1&a=%27DEMO-EX-PP-R4%27,&b=admin&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
     "ExpertiseRadiologi",
     {"Dewi Anggraini", "Kesan: perbaikan"}},
    {BRIDGING "cetak-hasil-lab-nonpapsmear=1&a=DEMO-EX-PP-SIT&b=admin&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "HasilLaboratoriumSistologi",
     {"Dewi Anggraini", "HASIL PEMERIKSAAN SITOLOGI"}},
    {BRIDGING "cetak-hasil-lab-histopatologi=1&a=DEMO-EX-PP-HIS&b=admin&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "HasilLaboratoriumHispatologi",
     {"Dewi Anggraini", "Fibroadenoma mammae"}},
    {BRIDGING "cetak-label-pemeriksaan=1&a=DEMO-EX-PP-HIS&b=false",
     R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
     "PemerisaanPenunjang",
     {"Dewi Anggraini", "2405205001"}},
};

// Demo-data fixture; each test starts its own service.
class ExamResultsE2E : public e2e::DemoPrintTest {};

// Prints the six result documents on one service. Radiology expertise is asked for twice, once
// with three items and once with one, and both go to ExpertiseRadiologi.
TEST_F(ExamResultsE2E, EveryDocumentPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kDocuments));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    e2e::printTable(service, kDocuments, {.simplified = true});
}

// The temporary directory, together with its order, result and stage folders, is removed when the
// test ends.
TEST_F(ExamResultsE2E, APacsOrderLeavesOneFilePerItemInTheOrderFolder) {
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    const QString order = folders.filePath("order"), result = folders.filePath("result");
    ASSERT_TRUE(QDir().mkpath(order) && QDir().mkpath(result));
    // Before the service starts, setting 1223 is pointed at the order folder and setting 1224 at
    // the result folder; the files checked below land in exactly these two folders.
    testsupport::exec(QString("UPDATE settingdatafixed_m SET nilaifield = '%1' WHERE id = 1223").arg(order));
    testsupport::exec(QString("UPDATE settingdatafixed_m SET nilaifield = '%1' WHERE id = 1224").arg(result));

    ServiceOptions options;
    // The UID root is used as a prefix: for accession 24052000011 the order line carries
    // 1.2.826.0.1.3680043.24052000011, as checked below.
    options.serviceSettings.insert("PacsUidRoot", "1.2.826.0.1.3680043.");
    options.serviceSettings.insert("PacsFolder", folders.filePath("stage"));
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();

    const QByteArray printing = kBom + R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})";
    // One order, DEMO-EX-SO-RAD, writes one file per item, named ORD plus the accession number,
    // three in all. The list is sorted by name so the comparison does not depend on the order in
    // which files were written.
    EXPECT_EQ(service.get(BRIDGING "cetak-pacs-order=1&a=order&b=DEMO-EX-SO-RAD").body, printing);
    EXPECT_EQ(QDir(order).entryList(QDir::Files, QDir::Name),
              QStringList({"ORD24052000011.txt", "ORD24052000012.txt", "ORD24052000013.txt"}));
    QFile first(order + "/ORD24052000011.txt");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray line = first.readAll();
    // The fields are separated by pipes and the line ends in CRLF. It starts with the accession
    // number, the timestamp and modality CR at fixed places, and ends with name, record number,
    // birth date and sex.
    EXPECT_TRUE(line.startsWith("24052000011|20240520090000|ANY|||CR|")) << line.toStdString();
    EXPECT_TRUE(line.contains("|1.2.826.0.1.3680043.24052000011|")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("|Dewi Anggraini|00205001|||19800412|F||||||||||||\r\n")) << line.toStdString();

    // With c=ORD2405200001, the report writes exactly one file, RESD2405200001.txt, to the result
    // folder.
    EXPECT_EQ(service.get(BRIDGING "cetak-pacs-report=1&a=&b=DEMO-EX-PP-R1&c=ORD2405200001").body, printing);
    EXPECT_EQ(QDir(result).entryList(QDir::Files), QStringList{"RESD2405200001.txt"});

    // A hostile accession number writes nothing and says why.
    EXPECT_EQ(service.get(BRIDGING "cetak-pacs-report=1&a=&b=DEMO-EX-PP-R1&c=../x").body,
              kBom + R"({"Status":"Error","Message":"Nomor akses tidak valid"})");
}

// Each case is one GET whose body is compared byte for byte with the expected one; no case
// configures a printer.
TEST_F(ExamResultsE2E, TheProbeAndRequestsThatPrintNothing) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // cek-konek on its own is refused as incomplete, while with &a&b it answers Ok. A key starting
    // with a capital C answers a bare Error, and an expertise request without its c flag is
    // incomplete.
    const struct {
        const char* target;
        QByteArray body;
    } cases[] = {
        {BRIDGING "cek-konek", kBom + R"({"Status":"Error","Message":"Parameter tidak lengkap"})"},
        {BRIDGING "cek-konek&a&b", kBom + R"({"Status":"Ok!!"})"},
        {BRIDGING "cetak-nota-darah=1&a=TIDAK-ADA&b=false",
         kBom + R"({"Status":"Error","Message":"Data tidak ditemukan"})"},
        {BRIDGING "Cetak-nota-darah=1&a=DEMO-EX-PDR-1&b=false", kBom + R"({"Status":"Error"})"},
        {BRIDGING "cetak-expertise-radiologi=1&a=x&b=admin",
         kBom + R"({"Status":"Error","Message":"Parameter tidak lengkap"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(service.get(c.target).body, c.body);
    }
}

} // namespace
