// The service host end to end: the real binary started on a free port with
// its own folders, against the test database.
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

using e2e::HttpReply;
using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Prefix that every JSON reply body starts with. The bodies below are compared as kBom followed by
// the JSON text.
const QByteArray kBom("\xEF\xBB\xBF");

class HostE2E : public ::testing::Test {
protected:
    // Creates one enabled profile row (id 1) and one disabled row (id 2).
    // StartupEndsWithoutAnEnabledProfileRow disables row 1 for a while, leaving no enabled row.
    static void SetUpTestSuite() {
        if (!testsupport::databaseAvailable()) return;
        testsupport::freshDatabase();
        testsupport::exec(R"(
            INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap, namapemerintahan, alamatlengkap,
                                   fixedphone, kodepos, namakota)
            VALUES (1, true, 'RS Uji Coba', 'Rumah Sakit Uji Coba', 'PEMERINTAH KOTA UJI', 'Jl. Uji No. 1',
                    '0271-1', '57000', 'Kota Uji');
            INSERT INTO profile_m (id, statusenabled, namaexternal, namalengkap)
            VALUES (2, false, 'RS Lama', 'Rumah Sakit Lama');)");
    }
    void SetUp() override { REQUIRE_DATABASE(); }

    // Starts a service; fails the test (with its stderr) when it does not listen.
    std::unique_ptr<ServiceProcess> started(ServiceOptions options = {}) {
        auto service = std::make_unique<ServiceProcess>(std::move(options));
        const bool ok = service->start();
        EXPECT_TRUE(ok) << "service did not start: " << service->stderrText().toStdString();
        return ok ? std::move(service) : nullptr;
    }

    // The empty answer: status 200 with the lowercase reason "ok", a JSON content type, Allow:
    // GET, and Content-Length 0 with no body. what labels which request failed.
    static void expectEmptyOk(const HttpReply& r, const char* what) {
        EXPECT_TRUE(r.received) << what;
        EXPECT_EQ(r.status, 200) << what;
        EXPECT_EQ(r.reason, "ok") << what;
        EXPECT_EQ(r.header("Content-Type"), "application/json") << what;
        EXPECT_EQ(r.header("Allow"), "GET") << what;
        EXPECT_EQ(r.header("Content-Length"), "0") << what;
        EXPECT_TRUE(r.body.isEmpty()) << what;
    }
};

// Ends a started service and returns what it wrote to stderr.
struct Ended {
    int exitCode;
    QString stderrText;
};
// Uses launch() rather than start() and waits up to 30 seconds for the process to exit. If it
// keeps running, a failure is recorded, but the exit code and stderr are still returned.
Ended failedStart(ServiceProcess& service) {
    service.launch();
    EXPECT_TRUE(service.waitForExit(30000)) << "the service kept running";
    return {service.exitCode(), QString::fromLocal8Bit(service.stderrText())};
}

// The form of every line of log.txt.
const QRegularExpression
    kLogLine(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d, -?\d+, , \d+, -?\d+, [A-Z]*, [^\r\n]*:1237[^\r\n]*$)");

} // namespace

// The query text is matched with case, and only after percent-decoding: %63etak answers like
// cetak, while Cetak answers Error. An empty query and an invalid escape (%zz) still get 200 with
// an empty body.
TEST_F(HostE2E, TestRouteAnswersByItsQueryText) {
    auto service = started();
    ASSERT_TRUE(service);
    struct Case {
        const char* target;
        QByteArray body;
    };
    const Case cases[] = {
        {"/printvb/query?cetak", kBom + R"({"Status":"Sukses Dicetak"})"},
        {"/printvb/query?Cetak", kBom + R"({"Status":"Error"})"},
        {"/printvb/query?%63etak", kBom + R"({"Status":"Sukses Dicetak"})"},
        {"/printvb/query?", ""},
        {"/printvb/query?cetak%zz", ""},
    };
    for (const Case& c : cases) {
        const HttpReply r = service->get(c.target);
        ASSERT_TRUE(r.received) << c.target;
        // Only the first 15 characters are compared, which is "HTTP/1.1 200 ok".
        EXPECT_EQ(r.statusLine.left(15), "HTTP/1.1 200 ok") << c.target;
        EXPECT_EQ(r.header("Content-Type"), "application/json") << c.target;
        EXPECT_EQ(r.header("Allow"), "GET") << c.target;
        // Content-Length must equal the exact body length, BOM included, and 0 for the empty
        // answers.
        EXPECT_EQ(r.header("Content-Length"), QByteArray::number(c.body.size())) << c.target;
        EXPECT_EQ(r.body, c.body) << c.target;
    }
}

TEST_F(HostE2E, PostIsRefused) {
    auto service = started();
    ASSERT_TRUE(service);
    // The POST carries a 5-byte body. The refusal must still come with no body of its own.
    const HttpReply r =
        service->send("POST /printvb/query?cetak HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n"
                      "Connection: close\r\n\r\ncetak");
    ASSERT_TRUE(r.received);
    EXPECT_EQ(r.status, 405);
    EXPECT_EQ(r.reason, "Method Not Allowed");
    EXPECT_EQ(r.header("Allow"), "GET");
    EXPECT_EQ(r.header("Content-Length"), "0");
    // Unlike the empty 200 answers, the 405 has no Content-Type.
    EXPECT_FALSE(r.hasHeader("Content-Type"));
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(HostE2E, PathsAreCaseSensitiveAndUnbuiltOrUnknownRoutesAreEmpty) {
    auto service = started();
    ASSERT_TRUE(service);
    // A path matched with case: the capitalised forms and an unknown path all get the empty 200
    // instead of an action.
    expectEmptyOk(service->get("/PRINTVB/KASIR?cetak-billing=1"), "cashier path in capitals");
    expectEmptyOk(service->get("/printvb/Query?cetak"), "test route with a capital");
    expectEmptyOk(service->get("/printvb/nothing?x"), "unknown path");
}

// Each log line after a routed request puts the last routed path before its own target. This
// includes the static file, the POST and the listener's stop line, but not the static request
// before it.
TEST_F(HostE2E, LogLinesCarryTheLastRoutedPath) {
    auto service = started();
    ASSERT_TRUE(service);
    // The page is written into the app folder's VDir after start, and the later GET serves it from
    // there.
    QFile index(service->appDir() + "/VDir/index.htm");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<html>demo</html>");
    index.close();

    ASSERT_EQ(service->get("/index.htm").status, 200) << "static file before any routed request";
    service->get("/printvb/kasir?cetak-billing=1");
    const HttpReply file = service->get("/index.htm");
    EXPECT_EQ(file.body, "<html>demo</html>");
    // This POST has no Host header. Its log line is expected below with the kasir path in front.
    service->send("POST /printvb/query HTTP/1.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // Stopping only after the POST line appears makes sure that line is in the file checked below.
    ASSERT_TRUE(service->waitForLogLine("2, 3, POST, "));
    service->stop();
    EXPECT_EQ(service->exitCode(), 0);

    const QByteArray bytes = service->logBytes();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The count of "\r\n" matches the count of "\n" only when no line feed stands without a
    // carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CR LF";
    const QStringList lines = service->logLines();
    for (const QString& line : lines)
        EXPECT_TRUE(kLogLine.match(line).hasMatch()) << line.toStdString();

    // The lines in order. Which slot served a request is not fixed, so only
    // the listener's -1 is compared; ":1237" stands where a client port would.
    QStringList tails;
    // Field 1 is -1 for the listener. Fields from 3 onward are kept, which drops the timestamp and
    // the slot number.
    for (const QString& line : lines)
        tails << (line.section(", ", 1, 1) == "-1" ? "listener" : "slot") + QString(" | ") +
                     line.section(", ", 3);
    const QStringList expected = {
        "listener | 3, 0, , :1237Rozedaro service started",
        "slot | 2, 0, GET, 127.0.0.1:1237/index.htm",
        "slot | 2, 1, GET, 127.0.0.1:1237/printvb/kasir/printvb/kasir?cetak-billing=1",
        "slot | 2, 0, GET, 127.0.0.1:1237/printvb/kasir/index.htm",
        "slot | 2, 3, POST, 127.0.0.1:1237/printvb/kasir/printvb/query",
        "listener | 3, 1, , :1237/printvb/kasirRozedaro service stopped",
    };
    EXPECT_EQ(tails.join("\n").toStdString(), expected.join("\n").toStdString());
}

TEST_F(HostE2E, AForeignOriginIsRefused) {
    auto service = started();
    ASSERT_TRUE(service);
    // This service was started without AllowedOrigin.
    const HttpReply foreign = service->get("/printvb/query?cetak", {"Origin: http://evil.example"});
    ASSERT_TRUE(foreign.received);
    EXPECT_EQ(foreign.status, 403);
    EXPECT_TRUE(foreign.body.isEmpty());
    const HttpReply own = service->get("/printvb/query?cetak", {"Origin: http://localhost"});
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.body, kBom + R"({"Status":"Sukses Dicetak"})");
    EXPECT_EQ(own.header("Access-Control-Allow-Origin"), "http://localhost");
}

TEST_F(HostE2E, TheAllowedOriginComesFromTheSettings) {
    ServiceOptions options;
    options.serviceSettings["AllowedOrigin"] = "https://his.rs-uji.example";
    auto service = started(options);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->get("/printvb/query?cetak", {"Origin: http://localhost"}).status, 403);
    const HttpReply own = service->get("/printvb/query?cetak", {"Origin: https://his.rs-uji.example"});
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.header("Access-Control-Allow-Origin"), "https://his.rs-uji.example");
    EXPECT_EQ(service->get("/printvb/query?cetak").status, 200) << "no Origin: served";
}

TEST_F(HostE2E, StartupEndsWhenTheLogCannotBeOpened) {
    ServiceProcess service;
    // A folder at the log file's path makes opening log.txt fail.
    ASSERT_TRUE(QDir().mkdir(service.logPath())); // a folder where log.txt should be
    const Ended end = failedStart(service);
    EXPECT_NE(end.exitCode, 0);
    EXPECT_TRUE(end.stderrText.contains("start-up failed: error 75")) << end.stderrText.toStdString();
    // The error on stderr must name the log path that could not be opened.
    EXPECT_TRUE(end.stderrText.contains(service.logPath())) << end.stderrText.toStdString();
}

TEST_F(HostE2E, StartupEndsWhenThePortIsTaken) {
    QTcpServer taken;
    // Port 0 lets the system pick a free port. taken keeps that port bound for the whole test, so
    // the service's bind on it fails.
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    ServiceProcess service;
    service.setPort(taken.serverPort());
    const Ended end = failedStart(service);
    EXPECT_NE(end.exitCode, 0);
    EXPECT_TRUE(end.stderrText.contains("start-up failed: error 10048")) << end.stderrText.toStdString();
    // The start was logged before the bind failed.
    EXPECT_TRUE(service.logLines().value(0).endsWith(":1237Rozedaro service started"));
}

TEST_F(HostE2E, StartupEndsWithoutAnEnabledProfileRow) {
    // With row 1 disabled, no profile row is enabled.
    testsupport::exec("UPDATE profile_m SET statusenabled = false WHERE id = 1");
    ServiceProcess service;
    const Ended end = failedStart(service);
    // Row 1 is re-enabled right after the run, before any check, so the suite's later tests find
    // it enabled again.
    testsupport::exec("UPDATE profile_m SET statusenabled = true WHERE id = 1");
    EXPECT_NE(end.exitCode, 0);
    EXPECT_TRUE(end.stderrText.contains("start-up failed: error")) << end.stderrText.toStdString();
}

TEST_F(HostE2E, StartupEndsWithoutConnectionSettings) {
    ServiceOptions options;
    // withDatabase = false leaves the service without connection settings.
    options.withDatabase = false;
    ServiceProcess service(options);
    const Ended end = failedStart(service);
    EXPECT_NE(end.exitCode, 0);
    EXPECT_TRUE(end.stderrText.contains("Koneksi ke database error, ganti nama Server dan nama Database"))
        << end.stderrText.toStdString();
    EXPECT_TRUE(end.stderrText.contains("start-up failed: error")) << end.stderrText.toStdString();
}

TEST_F(HostE2E, HelpListsTheOptions) {
    QProcess p;
    // --help is run directly through QProcess on the binary, with no ServiceProcess.
    p.start(e2e::binaryPath(), {"--help"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // Each listed option must appear somewhere in the help output, and the exit code must be 0.
    for (const char* option :
         {"--app-dir", "--drive-root", "--port", "--unattended", "--capture-dir", "--help"})
        EXPECT_TRUE(out.contains(option)) << option;
}
