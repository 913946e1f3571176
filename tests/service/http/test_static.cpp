// Static files, error pages and the answers that get no reply, byte for byte.
#include "service/http/FileTable.h"
#include "tests/service/http/ServerFixture.h"
#include <QFileInfo>

using namespace httptest;
using service::http::Rozedaro;

namespace {

// One row of the byte-for-byte table: the raw request, the whole reply expected after maskDates,
// and whether the reply is head only, which tells takeResponse to stop at the blank line instead
// of reading a body.
struct StaticCase {
    const char* name;
    QByteArray request;
    QByteArray expected; // dates masked
    bool headOnly = false;
};

} // namespace

// Each case uses a fresh RawClient, so what one case leaves on a connection cannot reach the next.
// The expected replies come from the fixture's errorPage, errorHead and fileHead, so only the
// version, status, type and length differ between rows.
TEST_F(ServerTest, StaticAnswersByteForByte) {
    const QByteArray v11 = "HTTP/1.1";
    // The rows cover leaving the served folder (climbing above it, a sibling folder that shares
    // its prefix, an empty target), folders with and without a trailing slash, an escape kept
    // literally in the file name, backslashes as separators, HEAD, a lower-case method and version
    // (answered as HTTP/1.0), and an empty file whose reply ends at the headers.
    const StaticCase cases[] = {
        {"missing file", "GET /missing.txt HTTP/1.1\r\n\r\n", errorPage(v11, "404 Not Found")},
        {"empty lines before the request line", "\r\n\r\nGET /a.txt HTTP/1.1\r\n\r\n",
         fileHead(v11, "text/plain", 5) + "hello"},
        {"default page", "GET / HTTP/1.1\r\nHost: x\r\n\r\n",
         fileHead(v11, "text/html", 12) + "<p>index</p>"},
        {"climbing out", "GET /../x HTTP/1.1\r\n\r\n", errorPage(v11, "403 Forbidden")},
        {"sibling folder with the same prefix", "GET /../VDirX/secret.txt HTTP/1.1\r\n\r\n",
         errorPage(v11, "403 Forbidden")},
        {"escape kept in the file name", "GET /a%20b.txt HTTP/1.1\r\n\r\n",
         fileHead(v11, "text/plain", 12) + "escaped name"},
        {"folder without trailing slash", "GET /sub HTTP/1.1\r\n\r\n", errorPage(v11, "403 Forbidden")},
        {"folder without default page", "GET /sub/ HTTP/1.1\r\n\r\n", errorPage(v11, "404 Not Found")},
        {"file in a folder", "GET /sub/page.html HTTP/1.1\r\n\r\n",
         fileHead(v11, "text/html", 10) + "<p>sub</p>"},
        {"backslash separators", "GET \\sub\\page.html HTTP/1.1\r\n\r\n",
         fileHead(v11, "text/html", 10) + "<p>sub</p>"},
        {"HEAD with a query", "HEAD /?x=1 HTTP/1.1\r\n\r\n", errorHead(v11, "501 Not Implemented"), true},
        {"HEAD of a file", "HEAD /a.txt HTTP/1.1\r\n\r\n", fileHead(v11, "text/plain", 5), true},
        {"HEAD of a missing file", "HEAD /nope HTTP/1.1\r\n\r\n", errorHead(v11, "404 Not Found"), true},
        {"lower-case method and version", "get /a.txt http/1.0\r\n\r\n",
         fileHead("HTTP/1.0", "text/plain", 5) + "hello"},
        {"empty file", "GET /empty.css HTTP/1.1\r\n\r\n", fileHead(v11, "text/css", 0)},
        {"headers are irrelevant to static files", "GET /a.txt HTTP/1.1\r\nX-A: 1\r\nX-B: 2\r\n\r\n",
         fileHead(v11, "text/plain", 5) + "hello"},
        {"empty target", "GET  HTTP/1.1\r\n\r\n", errorPage("HTTP/1.1", "403 Forbidden")},
    };
    for (const StaticCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(port);
        client.send(c.request);
        // The whole reply is compared, so any extra header, byte or reordering fails the row;
        // takeResponse(c.headOnly) decides whether a body is read.
        EXPECT_EQ(maskDates(client.takeResponse(c.headOnly)), c.expected);
        // Nothing follows a head-only answer, and the connection stays open.
        settle(30);
        // After the 30 ms settle nothing more may have arrived and the server may not have closed,
        // and this holds for the 403, 404 and 501 rows too: an error page keeps the connection
        // open.
        EXPECT_TRUE(client.received().isEmpty());
        EXPECT_FALSE(client.closedByServer());
    }
    // Static answers never reach the host, so its call list stays empty after every row.
    EXPECT_TRUE(host.calls.empty());
}

// Requests refused without any reply: each one must close the connection with nothing sent and
// leave exactly one request event whose subtype, method and text name the fault.
TEST_F(ServerTest, RequestsWithoutReplyAreClosedAndLogged) {
    // subtype -1 marks the unknown method, logged under its own method and target; the parse
    // failures are logged with subtype 2, method ERROR and the offending text.
    struct Case {
        const char* name;
        QByteArray request;
        int subtype;
        QString method;
        QString text;
    };
    // The Content-Length rows bound the header: non-digits, a sign, 2147483648 (one past the
    // largest signed 32-bit value) and 1048577 (one byte over 1 MiB) all count as bad values.
    const Case cases[] = {
        {"other method", "DELETE /x HTTP/1.1\r\n\r\n", -1, "DELETE", "/x"},
        {"two-part request line", "GET /x\r\n\r\n", 2, "ERROR", "Bad Request Line: GET /x"},
        {"one-part request line", "NONSENSE\r\n\r\n", 2, "ERROR", "Bad Request Line: NONSENSE"},
        {"Content-Length not a number", "POST /p HTTP/1.1\r\nContent-Length: abc\r\n\r\n", 2, "ERROR",
         "Bad Content-Length header value: abc"},
        {"negative Content-Length", "POST /p HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 2, "ERROR",
         "Bad Content-Length header value: -1"},
        {"Content-Length beyond 32 bits", "POST /p HTTP/1.1\r\nContent-Length: 2147483648\r\n\r\n", 2,
         "ERROR", "Bad Content-Length header value: 2147483648"},
        {"body larger than 1 MiB", "POST /p HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n", 2, "ERROR",
         "Bad Content-Length header value: 1048577"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the size check of 1 counts only this connection's event.
        host.events.clear();
        RawClient client(port);
        client.send(c.request);
        // ASSERT, so a connection the server kept open stops the row before the event checks read
        // state from it.
        ASSERT_TRUE(client.waitForClose());
        EXPECT_TRUE(client.received().isEmpty());
        const auto events = host.requestEvents();
        ASSERT_EQ(events.size(), 1u);
        const auto& e = events[0].Event;
        EXPECT_EQ(e.EventSubtype, c.subtype);
        EXPECT_EQ(e.Method, c.method);
        EXPECT_EQ(e.Text, c.text);
        EXPECT_EQ(e.IP, QStringLiteral("127.0.0.1"));
        // The event's Port is the client's local port, which ties the event to this connection.
        EXPECT_EQ(e.Port, client.localPort());
    }
    EXPECT_TRUE(host.calls.empty());
    // Every refused connection must also give back its client slot; waitUntil polls, allowing the
    // slot to be freed after the client has already seen the close.
    EXPECT_TRUE(waitUntil([&] { return server->ClientsInUse() == 0; }));
}

// A served static file is logged as well: type 2, subtype 0, with the request line split into
// method, target and version.
TEST_F(ServerTest, StaticRequestIsLogged) {
    RawClient client(port);
    // Set a second early, leaving slack for the EXPECT_GE on the event's Timestamp.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    client.send("GET /a.txt HTTP/1.1\r\n\r\n");
    ASSERT_FALSE(client.takeResponse().isEmpty());
    const auto events = host.requestEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto& e = events[0].Event;
    EXPECT_EQ(e.EventType, 2);
    EXPECT_EQ(e.EventSubtype, 0);
    EXPECT_EQ(e.Method, QStringLiteral("GET"));
    EXPECT_EQ(e.Text, QStringLiteral("/a.txt"));
    EXPECT_EQ(e.HTTPVersion, QStringLiteral("HTTP/1.1"));
    EXPECT_EQ(e.IP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(e.Port, client.localPort());
    EXPECT_GE(e.Timestamp, before);
    // Only this client is open, so it is served from slot 0.
    EXPECT_EQ(events[0].ClientIndex, 0);
}

TEST_F(ServerTest, IfModifiedSince) {
    RawClient client(port);
    client.send("GET /a.txt HTTP/1.1\r\n\r\n");
    const QByteArray first = client.takeResponse();
    const qsizetype at = first.indexOf("Last-Modified:");
    ASSERT_GE(at, 0);
    // 14 is the length of "Last-Modified:", so the value starts right after the colon (these
    // replies put no space there) and runs up to that line's CRLF; nothing is trimmed.
    const QByteArray lastModified = first.mid(at + 14, first.indexOf("\r\n", at) - at - 14);
    // The value sent before: not modified, head only.
    client.send("GET /a.txt HTTP/1.1\r\nIf-Modified-Since: " + lastModified + "\r\n\r\n");
    // The exact value sent back gives a head-only 304, built like the error heads.
    EXPECT_EQ(maskDates(client.takeResponse(true)), errorHead("HTTP/1.1", "304 Not Modified"));
    settle(30);
    EXPECT_TRUE(client.received().isEmpty()) << "no page after a 304 head";
    // The first reply carried the full 5-byte file, so the 304 above is due to the header alone.
    EXPECT_TRUE(maskDates(first).contains("Content-Length:5\r\n"));
    // An earlier time: the file.
    client.send("GET /a.txt HTTP/1.1\r\nIf-Modified-Since: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\n");
    // A time well before the file's own sends the whole file again.
    EXPECT_EQ(maskDates(client.takeResponse()), fileHead("HTTP/1.1", "text/plain", 5) + "hello");
    // An unreadable value counts as now: not modified.
    client.send("GET /a.txt HTTP/1.1\r\nIf-Modified-Since: yesterday\r\n\r\n");
    EXPECT_EQ(maskDates(client.takeResponse(true)), errorHead("HTTP/1.1", "304 Not Modified"));
}

// Pins the file's modification time and expects Last-Modified to be Rozedaro::UTCString of that
// time, so the header follows the file and not the clock.
TEST_F(ServerTest, LastModifiedIsTheFileTime) {
    const QDateTime stamp(QDate(2023, 3, 14), QTime(9, 26, 53));
    QFile f(vdir + QStringLiteral("/a.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // setFileTime needs an open file, which is why it is opened ReadWrite without writing
    // anything.
    ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();
    const QByteArray response = roundTrip("GET /a.txt HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(response.contains("\r\nLast-Modified:" + Rozedaro::UTCString(stamp).toLatin1() + "\r\n"));
}

TEST_F(ServerTest, FilesGoOutWhole) {
    // Sizes at 8192, one past it and over 3 MiB, so a reply that takes several reads of the file
    // must still arrive whole with the right Content-Length.
    for (const qint64 size : {qint64(8192), qint64(8193), qint64(3 * 1024 * 1024 + 17)}) {
        SCOPED_TRACE(size);
        // Content that varies with position, so a repeated, dropped or reordered block changes the
        // comparison.
        QByteArray content(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            content[i] = char((i * 7919) % 251);
        write(QStringLiteral("VDir/big.bin"), content);
        RawClient client(port);
        client.send("GET /big.bin HTTP/1.1\r\n\r\n");
        const QByteArray response = client.takeResponse(false, 20000);
        EXPECT_EQ(maskDates(response), fileHead("HTTP/1.1", "application/octet-stream", size) + content);
        settle(20);
        EXPECT_TRUE(client.received().isEmpty());
    }
    // After every reply, no file may be left open in the table.
    EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 0);
}

// A reader that stalls must not hold up other clients, and once it reads it gets every byte, after
// which its connection accepts the next request.
TEST_F(ServerTest, SlowReaderGetsALargeFileWholeWhileOthersAreServed) {
    // Beyond what the system buffers for a connection.
    const qint64 size = 16 * 1024 * 1024 + 5;
    QByteArray content(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        content[i] = char((i * 7919) % 251);
    write(QStringLiteral("VDir/big.bin"), content);
    BareClient slow(port, 16 * 1024);
    ASSERT_TRUE(slow.connected());
    slow.send("GET /big.bin HTTP/1.1\r\n\r\n");
    // It reads nothing for a while: the server's sends fill the window and
    // the rest waits, without holding up the next client.
    settle(200);
    // While the slow transfer waits, its file stays open (one entry in the table) and a second
    // client still gets its reply in full.
    EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 1);
    EXPECT_EQ(maskDates(roundTrip("GET /a.txt HTTP/1.1\r\n\r\n")),
              fileHead("HTTP/1.1", "text/plain", 5) + "hello");
    const QByteArray expected = fileHead("HTTP/1.1", "application/octet-stream", size) + content;
    // Then it reads in sips with pauses between them.
    QByteArray got;
    for (int i = 0; i < 5; ++i) {
        got += slow.readNow();
        settle(20);
    }
    const qsizetype headEnd = got.indexOf("\r\n\r\n");
    ASSERT_GT(headEnd, 0);
    // Header block up to and including the blank line (headEnd + 4) plus the file size; readUntil
    // asks for only what is still missing.
    const qsizetype total = headEnd + 4 + size;
    got += slow.readUntil(total - got.size(), 20000);
    ASSERT_EQ(got.size(), total);
    // EXPECT_TRUE instead of EXPECT_EQ keeps a 16 MiB mismatch out of the failure output.
    EXPECT_TRUE(maskDates(got) == expected) << "the file arrived changed";
    // The file is closed once the last byte has gone; waitUntil allows for that to happen after
    // the client's read.
    EXPECT_TRUE(waitUntil([] { return service::http::FileTable::Instance().OpenCount() == 0; }));
    // Once it is out, the connection takes its next request.
    slow.send("GET /a.txt HTTP/1.1\r\n\r\n");
    const QByteArray next = fileHead("HTTP/1.1", "text/plain", 5) + "hello";
    EXPECT_EQ(maskDates(slow.readUntil(next.size())), next);
    // Three events: the large file, the other client's request and the follow-up on the slow
    // connection.
    EXPECT_EQ(host.requestEvents().size(), 3u);
}

// A client aborts partway through a 64 MiB reply; the server must free both its slot and its file.
TEST_F(ServerTest, ClientClosingDuringAFileLeavesTheSlotFree) {
    write(QStringLiteral("VDir/big.bin"), QByteArray(64 * 1024 * 1024, 'x'));
    {
        RawClient client(port);
        client.send("GET /big.bin HTTP/1.1\r\n\r\n");
        // Once bytes have arrived the transfer is under way, so one file is open when the client
        // aborts.
        ASSERT_TRUE(client.waitForBytes(100000));
        EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 1);
        client.abort();
    }
    ASSERT_TRUE(waitUntil([&] { return server->ClientsInUse() == 0; }));
    EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 0);
    // The freed slot serves the next connection from a clean state.
    EXPECT_EQ(maskDates(roundTrip("GET /a.txt HTTP/1.1\r\n\r\n")),
              fileHead("HTTP/1.1", "text/plain", 5) + "hello");
    // A count of 1 shows the freed slot was reused for the next connection.
    EXPECT_EQ(server->ClientCount(), 1);
}

// Takes file numbers through FileTable itself until the server has none left; the request then
// gets 500.13 and two logged events.
TEST_F(ServerTest, NoFreeFileNumber) {
    auto& table = service::http::FileTable::Instance();
    std::vector<qint16> taken;
    // Each number is opened as soon as FreeNumber returns it, so the next call yields another;
    // after 511 of them the server finds none free.
    for (int i = 1; i <= 511; ++i) {
        const qint16 n = table.FreeNumber();
        ASSERT_TRUE(table.OpenForReading(n, vdir + QStringLiteral("/a.txt")));
        taken.push_back(n);
    }
    // The reply is taken while the table is still full, and the numbers are given back before any
    // check can stop the test.
    const QByteArray response = roundTrip("GET /a.txt HTTP/1.1\r\n\r\n");
    for (qint16 n : taken)
        table.Close(n);
    EXPECT_EQ(maskDates(response), errorPage("HTTP/1.1", "500.13 Server busy"));
    // 53 is the length of this error page's body.
    EXPECT_TRUE(response.contains("Content-Length:53\r\n"));
    const auto events = host.requestEvents();
    // The request is logged first with subtype 0, then the failure with subtype 4, carrying the
    // request's method.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Event.EventSubtype, 0);
    EXPECT_EQ(events[0].Event.Text, QStringLiteral("/a.txt"));
    EXPECT_EQ(events[1].Event.EventSubtype, 4);
    EXPECT_EQ(events[1].Event.Text, QStringLiteral("Ran out of file numbers"));
    EXPECT_EQ(events[1].Event.Method, QStringLiteral("GET"));
}

// A file that cannot be opened answers 404 and leaves no file number taken.
TEST_F(ServerTest, UnreadableFileIsNotFound) {
    // Skipped for root, which can open a file even with no permission bits set.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QFile f(vdir + QStringLiteral("/a.txt"));
    ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions()));
    const QByteArray response = roundTrip("GET /a.txt HTTP/1.1\r\n\r\n");
    // Restored right after the request, before the checks, so the file stays readable for later
    // tests.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(maskDates(response), errorPage("HTTP/1.1", "404 Not Found"));
    EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 0);
}
