// The service's guards end to end, through the real binary: requests print
// only when they name this workstation, browser requests only from the allowed
// web application, and silent clients never keep a real request waiting for a
// slot.
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using e2e::HttpReply;
using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// Prefix that every JSON reply body must begin with: each body check below compares kBom followed
// by the JSON text, so a reply without it fails.
const QByteArray kBom("\xEF\xBB\xBF");
// The one origin that started() sets as AllowedOrigin for every service in this suite. Origin
// cases are refused unless their origin matches it, and every printing reply must echo it in
// Access-Control-Allow-Origin.
const QString kAllowed = QStringLiteral("http://his.rs-uji.example:8080");

class GuardE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!testsupport::databaseAvailable()) return;
        testsupport::freshDatabase();
        QDir demo(testsupport::sourcePath("db/demo"));
        for (const QString& file : demo.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(file));
            // ASSERT_TRUE here ends only this loading function, so the demo files after an
            // unreadable one are not run. The file name goes into the failure message.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            testsupport::exec(QString::fromUtf8(f.readAll()));
        }
    }
    void SetUp() override { REQUIRE_DATABASE(); }

    // Overwrites any AllowedOrigin the caller set with kAllowed. If the service does not start, it
    // records a non-fatal failure with the service's stderr and returns null. Callers must
    // therefore ASSERT_TRUE on the result before they touch it.
    std::unique_ptr<ServiceProcess> started(ServiceOptions options) {
        options.serviceSettings["AllowedOrigin"] = kAllowed;
        auto service = std::make_unique<ServiceProcess>(std::move(options));
        const bool ok = service->start();
        EXPECT_TRUE(ok) << "service did not start: " << service->stderrText().toStdString();
        return ok ? std::move(service) : nullptr;
    }
};

// The SBK receipt prints the cashier's name it is given: a tag of our own
// finds this test's job among those other tests send to the same queue.
QByteArray receiptTarget(const QString& tag) {
    // The tag is joined into the query unescaped through toLatin1. For that reason the tags built
    // in this file hold only letters and digits.
    return "/printvb/kasir?cetak-kwitansi-sbk=1&a=SBK2412000001&b=" + tag.toLatin1() + "&c=&d=false";
}

// Only a job that starts like a PDF and whose extracted text contains the tag counts, and case is
// ignored. A job in any other format never matches, even if it carries the tag.
bool holdsTag(const QByteArray& job, const QString& tag) {
    return job.startsWith("%PDF") && testsupport::pdfText(job).contains(tag, Qt::CaseInsensitive);
}

TEST_F(GuardE2E, BrowserRequestsPrintOnlyFromTheAllowedOrigin) {
    // The capture folder is empty when no private print server is running. Without it the
    // captured-job checks below cannot run, so the test is skipped.
    if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    ServiceOptions options;
    // Sends the service's Kwitansi printer to the E2EGuard queue, so this test only has to look
    // through that queue's jobs.
    options.printers.insert("Kwitansi", "E2EGuard");
    auto service = started(options);
    ASSERT_TRUE(service);

    // headers are extra request lines sent as they stand. prints says whether the receipt must be
    // served and printed (true) or refused with 403 (false).
    struct Case {
        const char* name;
        QList<QByteArray> headers;
        bool prints;
    };
    const Case cases[] = {
        {"fetch from the allowed page",
         {"Origin: http://his.rs-uji.example:8080", "Sec-Fetch-Site: cross-site", "Sec-Fetch-Mode: cors"},
         true},
        {"fetch from a foreign page",
         {"Origin: http://evil.example", "Sec-Fetch-Site: cross-site", "Sec-Fetch-Mode: cors"},
         false},
        {"<img> of a foreign page",
         {"Referer: http://evil.example/lure.html", "Sec-Fetch-Site: cross-site", "Sec-Fetch-Mode: no-cors",
          "Sec-Fetch-Dest: image"},
         false},
        {"<img> of the allowed page",
         {"Referer: http://his.rs-uji.example:8080/", "Sec-Fetch-Site: cross-site", "Sec-Fetch-Mode: no-cors",
          "Sec-Fetch-Dest: image"},
         true},
        {"typed into the address bar", {"Sec-Fetch-Site: none", "Sec-Fetch-Mode: navigate"}, true},
        {"no browser headers (curl)", {}, true},
    };

    // Numbers the cases so each tag is unique. The service port also goes into the tag, so jobs
    // from other services sharing the queue cannot match. For example, case 3 on port 40123 gives
    // asaluji3x40123.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QStringLiteral("asaluji%1x%2").arg(++n).arg(service->port());
        // Snapshot of the queue's job files taken before the request, so the waits and scans below
        // only look at jobs that arrive afterwards.
        const QStringList before = testsupport::capturedJobs("E2EGuard");
        const HttpReply reply = service->get(receiptTarget(tag), c.headers);
        ASSERT_TRUE(reply.received);
        if (c.prints) {
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, kBom + R"({"Status":"Cetak Kwitansi"})");
            // This is checked in every printing case, including curl and the address bar, which
            // send no Origin. So the allowed origin is expected in the reply whether or not the
            // request named it.
            EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), kAllowed.toLatin1());
            // The wait returns a value only if a new job holding this case's tag turns up in the
            // E2EGuard queue.
            EXPECT_TRUE(testsupport::waitForCapturedJob("E2EGuard", before, [&](const QByteArray& job) {
                            return holdsTag(job, tag);
                        }).has_value());
            continue;
        }
        // A refusal has a fixed form: status 403, reason Forbidden, and an empty body with no JSON
        // status.
        EXPECT_EQ(reply.status, 403);
        EXPECT_EQ(reply.reason, "Forbidden");
        EXPECT_TRUE(reply.body.isEmpty());
        // Jobs of one queue reach the printer in order: once a receipt sent
        // after the refused request has arrived, a receipt of the refused one
        // would have arrived before it.
        const QString after = QStringLiteral("sesudah%1x%2").arg(n).arg(service->port());
        // The follow-up is sent without browser headers, the same form as the curl case, which
        // prints. That way it is certain to produce a job.
        ASSERT_EQ(service->get(receiptTarget(after)).status, 200);
        ASSERT_TRUE(testsupport::waitForCapturedJob("E2EGuard", before, [&](const QByteArray& job) {
                        return holdsTag(job, after);
                    }).has_value());
        // Scans every job that arrived after the snapshot, including the follow-up receipt. None
        // of them may carry the refused case's tag.
        for (const QString& path : testsupport::capturedJobs("E2EGuard")) {
            if (before.contains(path)) continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(holdsTag(f.readAll(), tag)) << "the refused request printed";
        }
    }
    // Refusals are logged with the origin they came from.
    service->stop();
    // stderr is read only after stop(), once all the refused requests above have been answered.
    const QString err = QString::fromLocal8Bit(service->stderrText());
    EXPECT_TRUE(err.contains(QStringLiteral("request refused: from origin http://evil.example Sec-Fetch-Site cross-site")))
        << err.toStdString();
}

// One receipt request naming `host` in its Host header, with Connection: close.
QByteArray receiptRequest(const QByteArray& host, const QString& tag, const QList<QByteArray>& headers) {
    // A raw request is built so the Host header can name any host, including names the service
    // must refuse. The header lines are added in the order given.
    QByteArray request = "GET " + receiptTarget(tag) + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const QByteArray& line : headers)
        request += line + "\r\n";
    // Connection: close asks the service to end the connection once it has replied.
    return request + "Connection: close\r\n\r\n";
}

TEST_F(GuardE2E, OnlyRequestsNamingThisWorkstationPrint) {
    if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    ServiceOptions options;
    options.printers.insert("Kwitansi", "E2EGuard");
    // Entries are separated by a comma and a space, written in mixed case, and the second ends in
    // a dot. The case "druck.rs-uji.example" (lowercase, no dot) must print, so names are expected
    // to match regardless of case and the trailing dot.
    options.serviceSettings["AllowedHosts"] = "kasir-uji.rs.example, Druck.RS-Uji.Example.";
    auto service = started(options);
    ASSERT_TRUE(service);
    const QByteArray port = QByteArray::number(service->port());
    // A foreign name is given together with the service's real port. The port matching is not
    // enough: the name itself must belong to this workstation.
    const QByteArray foreign = "print.attacker.example:" + port;

    struct Case {
        const char* name;
        QByteArray host;
        QList<QByteArray> headers;
        bool prints;
    };
    // Loopback addresses, localhost, an AllowedHosts name and the machine's own name (upper-cased,
    // to test case) all print. The foreign Host is refused even when it looks same-origin and even
    // without any browser header.
    const Case cases[] = {
        {"by address", "127.0.0.1:" + port, {}, true},
        {"localhost typed into the address bar",
         "localhost:" + port,
         {"Sec-Fetch-Site: none", "Sec-Fetch-Mode: navigate", "Sec-Fetch-Dest: document"},
         true},
        {"IPv6 loopback", "[::1]:" + port, {}, true},
        {"a name of AllowedHosts", "druck.rs-uji.example:" + port, {"Sec-Fetch-Site: none"}, true},
        {"the machine's own name", QHostInfo::localHostName().toUpper().toLatin1() + ":" + port, {}, true},
        {"rebound name: fetch of the foreign page",
         foreign,
         {"Referer: http://" + foreign + "/", "Sec-Fetch-Site: same-origin", "Sec-Fetch-Mode: cors",
          "Sec-Fetch-Dest: empty"},
         false},
        {"rebound name: <img> of the foreign page",
         foreign,
         {"Referer: http://" + foreign + "/", "Sec-Fetch-Site: same-origin", "Sec-Fetch-Mode: no-cors",
          "Sec-Fetch-Dest: image"},
         false},
        {"rebound name typed into the address bar",
         foreign,
         {"Sec-Fetch-Site: none", "Sec-Fetch-Mode: navigate", "Sec-Fetch-Dest: document"},
         false},
        {"rebound name without browser headers", foreign, {}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QStringLiteral("hostuji%1x%2").arg(++n).arg(service->port());
        // printedTo lists the queue of each printed job in order. Keeping its length lets each
        // case look only at the entries it added.
        const qsizetype before = service->printedTo().size();
        const HttpReply reply = service->send(receiptRequest(c.host, tag, c.headers));
        ASSERT_TRUE(reply.received);
        if (c.prints) {
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, kBom + R"({"Status":"Cetak Kwitansi"})");
            // Exactly one new entry is allowed, and it must be E2EGuard: one request gives one job
            // on the configured queue.
            EXPECT_EQ(service->printedTo().mid(before), QStringList{"E2EGuard"});
            continue;
        }
        EXPECT_EQ(reply.status, 403);
        EXPECT_EQ(reply.reason, "Forbidden");
        EXPECT_TRUE(reply.body.isEmpty());
        // A refused request may add nothing to printedTo.
        EXPECT_EQ(service->printedTo().size(), before) << "the refused request printed";
    }
    // A refusal names the host in the log.
    service->stop();
    const QString err = QString::fromLocal8Bit(service->stderrText());
    // The logged refusal must repeat the Host exactly as sent, port included.
    EXPECT_TRUE(
        err.contains(QStringLiteral("request refused: Host print.attacker.example:%1 names no name of "
                                    "this workstation")
                         .arg(service->port())))
        << err.toStdString();
}

// A connection that holds a slot and says nothing.
std::unique_ptr<QTcpSocket> silentClient(quint16 port) {
    // Waits up to 3 seconds for the connection. If that fails, it records a non-fatal failure but
    // still returns the socket, so the caller goes on with an unconnected socket.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(socket->waitForConnected(3000));
    return socket;
}

TEST_F(GuardE2E, FortySilentConnectionsDelayARequestByTwoSecondsAtMost) {
    // The shipped time-outs: a newcomer silent for 2 seconds gives way.
    auto service = started({});
    ASSERT_TRUE(service);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    // Forty connections are opened one after another, and none of them ever sends a byte.
    for (int i = 0; i < 40; ++i)
        silent.push_back(silentClient(service->port()));
    QElapsedTimer clock;
    clock.start();
    // The third argument gives the request 3000 ms before it counts as not received.
    const HttpReply reply = service->get("/printvb/query?cetak", {}, 3000);
    EXPECT_TRUE(reply.received);
    EXPECT_EQ(reply.body, kBom + R"({"Status":"Sukses Dicetak"})");
    // The request must be answered within the same 3 seconds, even though it arrived after all
    // forty silent connections.
    EXPECT_LT(clock.elapsed(), 3000);
    // A closed silent connection must be logged. Only the text is compared; the numbers in the
    // line are taken as they stand.
    EXPECT_TRUE(service->waitForLogLine(
        QStringLiteral(", 1, 10060, , 127.0.0.1:1237Connection closed: silent for ")));
}

TEST_F(GuardE2E, ThirtyTwoKeepAliveClientsGiveWayToANewOne) {
    ServiceOptions options;
    options.serviceSettings["SilentGrace"] = "600"; // only the keep-alive rule can free a slot
    auto service = started(options);
    ASSERT_TRUE(service);
    // Served and closed: the service is past its start, so client i takes slot i.
    ASSERT_EQ(service->get("/printvb/query?cetak").status, 200);
    // There is no Connection: close, so each client stays connected after its reply and holds its
    // slot.
    const QByteArray request = "GET /printvb/query?cetak HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 32; ++i) {
        clients.push_back(silentClient(service->port()));
        QTcpSocket& c = *clients.back();
        c.write(request);
        c.flush();
        QByteArray got;
        // Reads until the body's closing text arrives. A single 3-second wait with no data ends
        // the loop early.
        while (!got.endsWith(R"("Sukses Dicetak"})") && c.waitForReadyRead(3000))
            got += c.readAll();
        // All 32 clients have been served and are now idle keep-alive connections.
        ASSERT_TRUE(got.endsWith(R"("Sukses Dicetak"})")) << "client " << i;
    }
    QElapsedTimer clock;
    clock.start();
    const HttpReply reply = service->get("/printvb/query?cetak", {}, 3000);
    EXPECT_EQ(reply.body, kBom + R"({"Status":"Sukses Dicetak"})");
    // The bound is 2 seconds, tighter than the 3 seconds allowed in the silent-newcomer test. With
    // SilentGrace at 600, only a keep-alive client giving way can free a slot in time.
    EXPECT_LT(clock.elapsed(), 2000);
    // The first client, silent longest, lost its slot; the others kept theirs.
    EXPECT_TRUE(clients[0]->state() == QAbstractSocket::UnconnectedState || clients[0]->waitForDisconnected(2000))
        << service->logLines().join(u'\n').toStdString();
    // The second client sends a new request on its old connection. Getting any reply shows it kept
    // its slot.
    clients[1]->write(request);
    clients[1]->flush();
    EXPECT_TRUE(clients[1]->waitForReadyRead(3000)) << service->logLines().join(u'\n').toStdString();
    // This closing line carries /printvb/query, the path the closed client had been served, unlike
    // the line in the forty-silent test.
    EXPECT_TRUE(service->waitForLogLine(QStringLiteral(
        ", 0, , 1, 10060, , 127.0.0.1:1237/printvb/queryConnection closed: silent for ")))
        << service->logLines().join(u'\n').toStdString();
}

TEST_F(GuardE2E, ASlowClientIsClosedAtTheHeadTimeOutAndLogged) {
    ServiceOptions options;
    // The value is given in seconds and may be fractional. The expected log line repeats it as
    // 1.5.
    options.serviceSettings["HeadTimeout"] = "1.5";
    auto service = started(options);
    ASSERT_TRUE(service);
    auto slow = silentClient(service->port());
    QElapsedTimer clock;
    clock.start();
    const QByteArray head = "GET /printvb/query?cetak HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // One byte every quarter second: the head would take 13 seconds.
    for (qsizetype i = 0; i < head.size() && slow->state() == QAbstractSocket::ConnectedState; ++i) {
        slow->write(head.mid(i, 1));
        slow->flush();
        slow->waitForDisconnected(250);
    }
    EXPECT_EQ(slow->state(), QAbstractSocket::UnconnectedState);
    // The lower bound sits a little under 1.5 seconds to allow for timer slack. The upper bound
    // shows the service did not wait for the whole head.
    EXPECT_GE(clock.elapsed(), 1300);
    EXPECT_LT(clock.elapsed(), 4000);
    // The service closed the connection without sending any reply bytes.
    EXPECT_TRUE(slow->readAll().isEmpty());
    EXPECT_TRUE(service->waitForLogLine(QStringLiteral(
        ", 1, 10060, , 127.0.0.1:1237Connection timed out: request head not completed within 1.5 seconds")));
}

} // namespace
