// The road of a printed receipt through the real binary: one PDF made once,
// the same bytes at the private CUPS queue and in the capture folder, the
// receipt's texts and page size read back from what CUPS received; and the
// first request after the database dropped every connection still prints.
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const char* const kReceipt = "/printvb/kasir?cetak-kwitansiv2=1&a=2412000101&b=sri.kasir&c=&d=false";
const QByteArray kPrinted = QByteArray("\xEF\xBB\xBF") + R"({"Status":"Cetak Kwitansi"})";

class PrintPathE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!testsupport::databaseAvailable()) return;
        testsupport::freshDatabase();
        QDir demo(testsupport::sourcePath("db/demo"));
        for (const QString& file : demo.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            testsupport::exec(QString::fromUtf8(f.readAll()));
        }
    }
    void SetUp() override {
        REQUIRE_DATABASE();
        if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    }
    static bool isThisReceipt(const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains(QStringLiteral("SITI RAHMAWATI"));
    }
};

QString pageSize(const QByteArray& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-")});
    p.write(pdf);
    p.closeWriteChannel();
    p.waitForFinished(10000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Page size:"))) return line.mid(10).trimmed();
    return {};
}

} // namespace

TEST_F(PrintPathE2E, TheReceiptIsOnePdfAtCupsAndInTheCaptureFolderByteForByte) {
    e2e::ServiceOptions options;
    options.printers.insert("Kwitansi", "E2EPrintPath");
    e2e::ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QStringList before = testsupport::capturedJobs("E2EPrintPath");
    EXPECT_EQ(service.get(kReceipt).body, kPrinted);
    const auto job = testsupport::waitForCapturedJob("E2EPrintPath", before, isThisReceipt);
    ASSERT_TRUE(job.has_value()) << "the receipt did not reach CUPS";
    EXPECT_TRUE(job->startsWith("%PDF-1.4"));
    EXPECT_EQ(job->count("%PDF-"), 1) << "one document, one copy";
    EXPECT_EQ(pageSize(*job), "595 x 420 pts (A5)");
    const QString text = testsupport::pdfText(*job);
    for (const char* expected : {"KUITANSI", "SITI RAHMAWATI", "sri.kasir", "Telah terima dari"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);

    const QStringList pdfs = QDir(service.captureDir()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 1);
    QFile captured(QDir(service.captureDir()).filePath(pdfs[0]));
    ASSERT_TRUE(captured.open(QIODevice::ReadOnly));
    EXPECT_TRUE(captured.readAll() == *job) << "the capture file is not what CUPS received";
}

TEST_F(PrintPathE2E, TheFirstRequestAfterTheDatabaseDroppedItsConnectionsPrints) {
    e2e::ServiceOptions options;
    options.printers.insert("Kwitansi", "E2EPrintPath");
    e2e::ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    EXPECT_EQ(service.get(kReceipt).body, kPrinted);
    // What a restart does to its clients: every session of the service ends.
    // The timeout makes each call wait until its session is gone; without it
    // the request below could reach a session that has not yet read its signal.
    QSqlQuery kill(testsupport::connect());
    ASSERT_TRUE(kill.exec("select bool_and(pg_terminate_backend(pid, 10000)) from pg_stat_activity "
                          "where datname = current_database() and pid <> pg_backend_pid() "
                          "and application_name not like 'printvb_test%'"));
    ASSERT_TRUE(kill.next());
    ASSERT_TRUE(kill.value(0).toBool()) << "no session of the service was ended";
    const QStringList before = testsupport::capturedJobs("E2EPrintPath");
    EXPECT_EQ(service.get(kReceipt).body, kPrinted);
    EXPECT_TRUE(testsupport::waitForCapturedJob("E2EPrintPath", before, isThisReceipt).has_value());
}
