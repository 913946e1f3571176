// The registration documents end to end: a GET to the real binary, the
// document filled from the demo rows, printed at once on the private CUPS
// queue of its job kind and read back from the PDF that reached it; the
// online slip previewed into the capture folder.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Prints each registration document by GET on a started ServiceProcess and checks the status it
// answers and the PDF on the queue of its job kind. The tables pair each request with that status,
// the queue and the texts. printersOf turns a table into the service's printers, and printTable
// checks it. The online slip, the bands and the photo cases use their own service. They check a
// previewed file found by polling the capture folder, a band's absent texts, and the database and
// drive after a cancelled photo save.
const char* const kVdk = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";

// The rows use registrations 2501000101 and 2501000102, order OR2501000001 and patient 9601. Most
// answer kVdk, but the by field varies per action (jo, wy, bare @tarnel or none), and the photo
// label answers an empty body. The bar-separated norec lists are sent URL-encoded as %7C.
const std::vector<e2e::PrintRow> kDocuments = {
    {"/printvb/Pendaftaran?cetak-buktipendaftaran=1&a=2501000101&b=Rina&c=false",
     kVdk,
     "BuktiPendaftaran",
     {"Budi Santoso"}},
    {"/printvb/Pendaftaran?cetak-tracer=1&a=2501000101&b=00012345&c=false",
     kVdk,
     "Tracer1",
     {"00012345 ( LAMA )"}},
    {"/printvb/Pendaftaran?cetak-sep=1&a=2501000101&b=1&c=false", kVdk, "CetakSep", {"0301R0010125V000101"}},
    {"/printvb/Pendaftaran?cetak-sep-new=1&a=2501000101&b=false", kVdk, "CetakSep", {"Chronic gingivitis"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan=1&a=2501000101&b=9602&c=false",
     kVdk,
     "BuktiLayanan",
     {"Amoxicillin"}},
    {"/printvb/Pendaftaran?cetak-buktidental=1&a=2501000101&b=9602&c=00012345&d=false",
     kVdk,
     "BuktiDental",
     {"Jl. Kenari 5"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan-ruangan=1&a=2501000101&b=9602&c=&d=false",
     kVdk,
     "BuktiLayananRuangan",
     {"Pembersihan Karang Gigi"}},
    {"/printvb/Pendaftaran?cetak-label-identitaspasien=1&a=2501000101&b=false&c=1",
     kVdk,
     "LabelPasien",
     {"BUDI SANTOSO"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan-order-penunjang=1&a=OR2501000001&b=9602&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
     "BuktiLayananRuangan",
     {"Rontgen Thorax PA"}},
    {"/printvb/Pendaftaran?cetak-kartupasien=1&a=9601",
     R"({"Status":"Sedang Dicetak!!"})",
     "KartuPasien",
     {"KARTU IDENTITAS BEROBAT"}},
    // Wristbands, labels, per-action slips and patient sheets of the inpatient stay 2501000102.
    {"/printvb/Pendaftaran?cetak-summarylist=1&a=00012345&b=false", kVdk, "SummaryList", {"Wiraswasta"}},
    {"/printvb/Pendaftaran?cetak-lembarmasukkeluar-byNorec=1&a=DEMO-RG2-APD-1&b=&c=false",
     kVdk,
     "CetakRMK",
     {"K35.8,Appendisitis akut"}},
    {"/printvb/Pendaftaran?cetak-lembarpersetujuan=1&a=2501000102&b=false",
     kVdk,
     "CetakGeneral",
     {"Slamet Santoso"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan-ruangan-pertindakan=1&a=2501000102&b=9202&c=&d=&e=false",
     kVdk,
     "BuktiLayananRuanganPerTindakan",
     {"Visite Dokter Spesialis"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "BuktiLayananRuanganPerTindakan",
     {"Rujukan Puskesmas"}},
    {"/printvb/"
     "Pendaftaran?cetak-buktilayanan-jasa-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false",
     R"({"Status":"Sedang Dicetak!!","by":"wy@tarnel"})",
     "BuktiLayananRuanganPerTindakan",
     {"1,500,000.00"}},
    {"/printvb/"
     "Pendaftaran?cetak-buktilayananBedah-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "BuktiLayananRuanganPerTindakan",
     {"1,060,000.00"}},
    // The photo label answers nothing at all when it printed.
    {"/printvb/Pendaftaran?cetak-labelpasien-satu=1&a=2501000102&b=false&c=1",
     "",
     "LabelPasien",
     {"Budi Santoso (L)"}},
    {"/printvb/Pendaftaran?cetak-triage=1&a=2501000102&b=false", kVdk, "CetakTriaseIGD", {"14:30"}},
    {"/printvb/Pendaftaran?cetak-blangko-bpjs=1&a=2501000102&b=9202&c=false",
     R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
     "BlangkoBpjs",
     {"Maya Sari"}},
    {"/printvb/Pendaftaran?cetak-gelangpasien=1&a=2501000102&b=false&c=2",
     kVdk,
     "GelangPasien",
     {"BUDI SANTOSO(L)"}},
    {"/printvb/Pendaftaran?cetak-gelangpasien-bayi=1&a=2501000102&b=false&c=1",
     kVdk,
     "GelangPasienBayi",
     {"BUDI SANTOSO(L)"}},
    // An officer id sent empty or mistyped names nobody: the slip still prints.
    {"/printvb/Pendaftaran?cetak-buktilayanan-ruangan-pertindakan=1&a=2501000102&b=&c=&d=&e=false",
     kVdk,
     "BuktiLayananRuanganPerTindakan",
     {"Visite Dokter Spesialis"}},
    {"/printvb/Pendaftaran?cetak-buktilayanan-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=abc&c=&d=false",
     R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
     "BuktiLayananRuanganPerTindakan",
     {"Rujukan Puskesmas"}},
};

// The demo fixture is reused unchanged; each test starts its own ServiceProcess.
class RegistrationE2E : public e2e::DemoPrintTest {};

// All of kDocuments runs on one service, followed by a registration that does not exist.
TEST_F(RegistrationE2E, EveryDocumentPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kDocuments));
    // The image goes under appDir/other before start, so it is in place from the first request on.
    QDir(service.appDir()).mkpath("other");
    // QFile::copy returns false when the source is missing or the target already exists, and the
    // assert stops the test in either case.
    ASSERT_TRUE(QFile::copy(testsupport::sourcePath("departments/registration/other/KIB CETAK.jpg"),
                            service.appDir() + "/other/KIB CETAK.jpg"));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();

    // Texts are matched without regard to case here, and neither simplified nor inOrder is set.
    e2e::printTable(service, kDocuments, {.caseSensitivity = Qt::CaseInsensitive});
    // A registration that does not exist prints nothing.
    EXPECT_EQ(service.get("/printvb/Pendaftaran?cetak-buktipendaftaran=1&a=2599999999&b=Rina&c=false").body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
}

// The service starts with default options and no printers, so the slip can only show up as a file
// in captureDir.
TEST_F(RegistrationE2E, OnlineSlipIsPreviewedIntoTheCaptureFolder) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const e2e::HttpReply reply =
        service.get("/printvb/Pendaftaran?cetak-buktipendaftaran-online=1&a=2501000101&b=false&c=");
    EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + kVdk);
    // The reply can arrive before the file is written, so the folder is polled for up to 10,000
    // ms.
    QDeadlineTimer deadline(10000);
    QStringList pdfs;
    while (pdfs.isEmpty() && !deadline.hasExpired()) {
        // The pattern accepts any prefix before Cr_cetakBuktiPendaftaran.pdf.
        pdfs = QDir(service.captureDir()).entryList({"*Cr_cetakBuktiPendaftaran.pdf"}, QDir::Files);
        // The thread yields instead of sleeping, so the loop ends as soon as the file appears.
        if (pdfs.isEmpty()) QThread::yieldCurrentThread();
    }
    // Exactly one match is required; a second capture of the same slip also fails.
    ASSERT_EQ(pdfs.size(), 1);
    QFile pdf(service.captureDir() + "/" + pdfs.first());
    // The PDF bytes are read whole and handed to pdfText.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Group 2, queue number 7.
    EXPECT_TRUE(testsupport::pdfText(pdf.readAll()).contains("2007"));
}

} // namespace

namespace {

// The band that reached the printer: the adult band carries the record
// number, the baby band (printed on the mother's registration) does not.
TEST_F(RegistrationE2E, OnlyTheAdultBandCarriesTheRecordNumber) {
    // The adult band must hold the record number and the No. RM label. The baby band row lists
    // those two as absent, while the name must still appear on both.
    const std::vector<e2e::PrintRow> bands = {
        {"/printvb/Pendaftaran?cetak-gelangpasien=1&a=2501000102&b=false&c=1",
         kVdk,
         "GelangPasien",
         {"BUDI SANTOSO(L)", "00012345", "No. RM"}},
        {"/printvb/Pendaftaran?cetak-gelangpasien-bayi=1&a=2501000102&b=false&c=1",
         kVdk,
         "GelangPasienBayi",
         {"BUDI SANTOSO(L)"},
         1,
         {"00012345", "No. RM"}},
    };
    // The service has only the two band queues, GelangPasien and GelangPasienBayi.
    ServiceProcess service(e2e::printersOf(bands));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // printTable runs with no options.
    e2e::printTable(service, bands);
}

// Checks that a cancelled photo save leaves both the patient row and the drive untouched.
TEST_F(RegistrationE2E, PhotoUnattendedStoresNothing) {
    ServiceProcess service; // unattended: the file dialog answers Cancel
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Patient 9601 is sent with empty b and c.
    const e2e::HttpReply reply = service.get("/printvb/Pendaftaran?simpan-foto-pasien=1&a=9601&b=&c=");
    // The failure is reported in the body, with the same BOM prefix as a success.
    EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Foto tidak disimpan"})");
    QSqlQuery query(testsupport::connect());
    // The assert requires the query to run and return a row. Otherwise the value read next would
    // not come from patient 9601.
    ASSERT_TRUE(query.exec("SELECT foto IS NULL FROM pasien_m WHERE id = 9601") && query.next());
    // A foto still NULL means nothing was written to the patient row.
    EXPECT_TRUE(query.value(0).toBool());
    // The temporary jpg under driveRoot must not have been created either.
    EXPECT_FALSE(QFile::exists(service.driveRoot() + "/tmp_tarnels.jpg"));
}

} // namespace
