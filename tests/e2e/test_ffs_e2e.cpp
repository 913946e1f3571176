// The fee-for-service reports end to end: a GET to the real binary for each
// window, read from the demo data; the reply, and the text of the preview the
// service kept in its capture folder (these reports always preview).
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Describes one report window: its request, the template that ends the preview file's name, and
// the texts the preview must contain.
struct ReportCase {
    const char* target;
    const char* templateName; // the preview's file ends in "-<template>.pdf"
    const char* doctor;       // a doctor the demo's services list
    // Stays null for windows that set no title; the test checks the title only when it is set.
    const char* title = nullptr; // the title the window sets, where it sets one
};

// Every row covers March 2024. Where a window needs a signer choice, the c field carries a ~n
// suffix; the ranap report without it is refused below. The bedah rows differ only in f (1, 2 or
// 3), and each value brings a different doctor and title; the penunjangRad rows differ in g.
const ReportCase kReports[] = {
    {"/printvb/kasir?cetak-laporan-ffs-ranap=1&a=2024-03-01&b=2024-03-31&c=sri.kasir~2&d=&e=&f=&g=", "crLaporanffsRI",
     "dr. Ani Wijaya"},
    {"/printvb/kasir?cetak-rekap-ffs-ranap=1&a=2024-03-01&b=2024-03-31&c=sri.kasir~1&d=&e=11&f=&g=", "crRekapffsRI",
     "dr. Budi Santoso"},
    {"/printvb/kasir?cetak-laporan-ffs-gawatdarurat=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=",
     "crLaporanffsIGD", "dr. Ani Wijaya"},
    {"/printvb/kasir?cetak-rekap-ffs-gawatdarurat=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=",
     "crRekapffsIGD", "dr. Budi Santoso"},
    {"/printvb/kasir?cetak-laporan-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=1&g=", "crLaporanffsIBS",
     "dr. Ani Wijaya"},
    {"/printvb/kasir?cetak-rekap-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=1&g=", "crRekapffsIBS",
     "dr. Budi Santoso"},
    {"/printvb/kasir?cetak-laporan-ffs-penunjang=&a=2024-03-01&b=2024-03-31&c=sri.kasir~1&d=&e=&f=",
     "crLaporanffsPenunjang", "dr. Ani Wijaya"},
    {"/printvb/kasir?cetak-laporan-ffs-jalan=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=2&e=&f=&g=&h=&i=1",
     "crLaporanffsRJ", "dr. Ani Wijaya", "LAPORAN FEE FOR SERVICE RAWAT JALAN"},
    {"/printvb/kasir?cetak-rekap-ffs-jalan=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=1&e=&f=&g=&h=&i=",
     "crRekapffsRJ3", "dr. Budi Santoso", "LAPORAN REKAP FEE FOR SERVICE DOKTER RAWAT JALAN"},
    {"/printvb/kasir?cetak-laporan-ffs-rerivazu=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=1&e=&f=&g=&h=&i=",
     "crLaporanffsRJ", "dr. Ani Wijaya", "LAPORAN FEE FOR SERVICE RERIVAZU"},
    {"/printvb/kasir?cetak-rekap-ffs-rerivazu=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=&h=&i=",
     "crRekapffsRJ3", "dr. Budi Santoso", "LAPORAN REKAP FEE FOR SERVICE RERIVAZU"},
    {"/printvb/kasir?cetak-laporan-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=2&g=", "crLaporanffsIBS",
     "dr. Sinta Maharani", "Jasa Dr Anestesi"},
    {"/printvb/kasir?cetak-rekap-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=2&g=", "crRekapffsIBS",
     "dr. Sinta Maharani", "Jasa Dr Anestesi"},
    {"/printvb/kasir?cetak-laporan-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=3&g=", "crLaporanffsIBS",
     "Agus Salim", "Jasa Asisten Spesialis"},
    {"/printvb/kasir?cetak-rekap-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=3&g=", "crRekapffsIBS",
     "Agus Salim", "Jasa Asisten Spesialis"},
    {"/printvb/kasir?cetak-rekap-ffs-penunjang=&a=2024-03-01&b=2024-03-31&c=sri.kasir~1&d=&e=&f=",
     "crRekapffsPenunjang", "dr. Ani Wijaya", "REKAP JASA PELAYANAN DOKTER (FEE FOR SERVICE) LABORATORIUM"},
    {"/printvb/kasir?cetak-laporan-ffs-penunjangRad=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=1",
     "crLaporanffsPenunjangRad", "dr. Ani Wijaya", "LAPORAN JASA PELAYANAN DOKTER (FEE FOR SERVICE) RADIOLOGI"},
    {"/printvb/kasir?cetak-rekap-ffs-penunjangRad=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=2",
     "crRekapffsPenunjangRad", "dr. Ani Wijaya", "REKAP JASA PELAYANAN DOKTER (FEE FOR SERVICE) RADIOLOGI"},
};

const QByteArray kBom("\xEF\xBB\xBF");

// A plain fixture that loads the demo data itself, once for the whole suite, instead of deriving
// from DemoPrintTest.
class FfsE2E : public ::testing::Test {
protected:
    // Runs once before the first test. With no database it does nothing, and SetUp below then
    // deals with each test.
    static void SetUpTestSuite() {
        if (!testsupport::databaseAvailable()) return;
        // Starts from a fresh database and runs every db/demo .sql file in name order, so a file
        // can use rows from files that sort before it. A file that cannot be opened fails the
        // setup.
        testsupport::freshDatabase();
        QDir demo(testsupport::sourcePath("db/demo"));
        for (const QString& file : demo.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            testsupport::exec(QString::fromUtf8(f.readAll()));
        }
    }
    // The check runs for each test, so no test goes on against a missing database.
    void SetUp() override { REQUIRE_DATABASE(); }

    // The text of the preview of `templateName` once the service has written it.
    static QString previewText(const QString& captureDir, const QString& templateName) {
        // Polls every 50 ms for up to 10 s and reads the last matching file by name. An empty text
        // counts as not ready, so the file is read again on the next pass. On timeout the empty
        // string makes the contains checks below fail and print the text.
        QDeadlineTimer deadline(10000);
        do {
            const QStringList files =
                QDir(captureDir).entryList({"*-" + templateName + ".pdf"}, QDir::Files, QDir::Name);
            if (!files.isEmpty()) {
                QFile pdf(QDir(captureDir).filePath(files.last()));
                if (pdf.open(QIODevice::ReadOnly)) {
                    const QString text = testsupport::pdfText(pdf.readAll());
                    if (!text.isEmpty()) return text;
                }
            }
            QThread::msleep(50);
        } while (!deadline.hasExpired());
        return {};
    }
};

// One service previews every report in turn, and each preview is found through its template name.
TEST_F(FfsE2E, EveryWindowPreviewsItsReport) {
    ServiceOptions options;
    options.printers.insert("LaporanPenerimaan", "LaporanPenerimaan");
    options.serviceSettings.insert("TempatTandaTangan", "Lembah Hijau");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();

    // Several rows share a template, such as crLaporanffsIBS, and previewText reads the last file
    // by name for it.
    for (const ReportCase& c : kReports) {
        SCOPED_TRACE(c.target);
        const e2e::HttpReply reply = service.get(c.target);
        ASSERT_TRUE(reply.received);
        EXPECT_EQ(reply.body, kBom + R"({"Status":"Cetak Laporan","by":"@tarnel"})") << reply.body.toStdString();
        const QString text = previewText(service.captureDir(), c.templateName);
        // The period line is built from a and b: 2024-03-01 and 2024-03-31 appear as 2024 Mar 01
        // s/d 2024 Mar 31.
        EXPECT_TRUE(text.contains("Periode : 2024 Mar 01 s/d 2024 Mar 31")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.doctor)) << text.toStdString();
        if (c.title) EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
    }
}

TEST_F(FfsE2E, RefusedRequestsAnswerTheirReason) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The requests refused here are ranap without a ~n signer choice, a holiday list of 1,x, a
    // period of 2024-03-04 to 08 with no counted service time, f=2.0 where the bedah rows use 1, 2
    // or 3, and penunjangRad with an empty g.
    const struct {
        const char *target, *reply;
    } cases[] = {
        {"/printvb/kasir?cetak-laporan-ffs-ranap=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=",
         R"({"Status":"Error","Message":"Pilihan penanda tangan tidak ada"})"},
        {"/printvb/kasir?cetak-laporan-ffs-penunjang=&a=2024-03-01&b=2024-03-31&c=sri.kasir~1&d=&e=1,x&f=",
         R"({"Status":"Error","Message":"Tanggal libur tidak valid"})"},
        {"/printvb/kasir?cetak-rekap-ffs-ranap=1&a=2024-03-04&b=2024-03-08&c=sri.kasir~1&d=&e=&f=&g=",
         R"({"Status":"Error","Message":"Tidak ada waktu pelayanan yang dihitung pada periode ini"})"},
        {"/printvb/kasir?cetak-laporan-ffs-bedah=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=2.0&g=",
         R"({"Status":"Error","Message":"Jenis jasa tidak valid"})"},
        {"/printvb/kasir?cetak-laporan-ffs-penunjangRad=&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=",
         R"({"Status":"Error","Message":"Asal pasien tidak valid"})"},
        {"/printvb/kasir?cetak-laporan-ffs-jalan=1&a=2024-03-04&b=2024-03-08&c=sri.kasir&d=1&e=&f=&g=&h=&i=",
         R"({"Status":"Error","Message":"Tidak ada waktu pelayanan yang dihitung pada periode ini"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(service.get(c.target).body, kBom + c.reply);
    }
    // A room id that is not a number fails in the database; the service goes on serving.
    const QByteArray failed =
        service.get("/printvb/kasir?cetak-rekap-ffs-rerivazu=1&a=2024-03-01&b=2024-03-31&c=sri.kasir&d=&e=&f=&g=x&h=&i=").body;
    // Only the prefix is fixed; the rest of the message is the failure text the database returned.
    EXPECT_TRUE(failed.startsWith(kBom + R"({"Status":"Error","Message":"Gagal mencetak: )")) << failed.toStdString();
    // Sending the first refused request again must give the same reply it gave before the failure.
    EXPECT_EQ(service.get(cases[0].target).body, kBom + cases[0].reply);
}

} // namespace
