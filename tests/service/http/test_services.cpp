// The listener's settings, errors and services, without connections.
#include "common/error/ComError.h"
#include "service/http/FileTable.h"
#include "service/http/Rozedaro.h"
#include "service/http/SocketErrors.h"
#include "tests/service/http/HttpTestSupport.h"
#include <QDir>
#include <QTcpServer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>

using namespace httptest;
using service::http::Rozedaro;

namespace {

// The number of the ComError that f raises, or 0.
template <typename F> long errorOf(F&& f, QString* description = nullptr, QString* source = nullptr) {
    // Only common::ComError is caught. Any other exception propagates to the test framework.
    try {
        f();
    } catch (const common::ComError& e) {
        if (description) *description = e.description;
        if (source) *source = e.source;
        return e.number;
    }
    return 0;
}

} // namespace

// A fresh Rozedaro has port 1237, the page index.htm and 32 connections. Its empty VDir resolves
// to the working directory, and client slot 0 exists. WriteProperties is empty because it writes
// only values that differ from these defaults.
TEST(RozedaroSettings, Defaults) {
    Rozedaro server(nullptr, kOrigin);
    EXPECT_EQ(server.Port(), 1237);
    EXPECT_EQ(server.DefaultPage(), QStringLiteral("index.htm"));
    EXPECT_EQ(server.MaxConnections(), 32);
    EXPECT_EQ(server.VDir(), QString());
    EXPECT_EQ(server.VDirPath(), QDir::currentPath());
    EXPECT_EQ(server.State(), 0);
    EXPECT_EQ(server.ClientCount(), 1); // slot 0 exists from creation
    EXPECT_EQ(server.Client(0).Index(), 0);
    EXPECT_EQ(server.ServerHeader().toLatin1(), serverHeaderBlock());
    EXPECT_TRUE(server.WriteProperties().isEmpty());
}

// An out-of-range value throws with the same number, text and source each time, and leaves the
// previous value in place. Both 1 and 1000 are accepted.
TEST(RozedaroSettings, MaxConnectionsRange) {
    Rozedaro server;
    for (int bad : {0, 1001, -5}) {
        QString text, source;
        EXPECT_EQ(errorOf([&] { server.SetMaxConnections(bad); }, &text, &source), 0x8004A702) << bad;
        EXPECT_EQ(text, QStringLiteral("MaxConnections must be 1 to 1000"));
        EXPECT_EQ(source, QStringLiteral("Rozedaro"));
        EXPECT_EQ(server.MaxConnections(), 32);
    }
    server.SetMaxConnections(1);
    EXPECT_EQ(server.MaxConnections(), 1);
    server.SetMaxConnections(1000);
    EXPECT_EQ(server.MaxConnections(), 1000);
}

// A relative VDir is resolved against the working directory. While the server listens, SetVDir
// throws and leaves VDir unchanged; after StopListening it works again.
TEST(RozedaroSettings, VDir) {
    Rozedaro server;
    server.SetVDir(QStringLiteral("VDir"));
    EXPECT_EQ(server.VDirPath(), QDir::currentPath() + QStringLiteral("/VDir"));
    server.SetVDir(QString());
    EXPECT_EQ(server.VDirPath(), QDir::currentPath());
    // Port 0 lets the system choose a free port on 127.0.0.1.
    server.StartListening(0, QStringLiteral("127.0.0.1"));
    QString text;
    EXPECT_EQ(errorOf([&] { server.SetVDir(QStringLiteral("/elsewhere")); }, &text), 0x8004A704);
    EXPECT_EQ(text, QStringLiteral("Can't change VDir while listening"));
    EXPECT_EQ(server.VDir(), QString());
    server.StopListening();
    server.SetVDir(QStringLiteral("/elsewhere"));
    EXPECT_EQ(server.VDirPath(), QStringLiteral("/elsewhere"));
}

// Each ReadProperties call sets every property. A key that is absent returns to its default, so
// the second call clears VDir. A value out of range raises the setter's own error.
TEST(RozedaroSettings, StoredProperties) {
    Rozedaro server;
    server.ReadProperties({{"VDir", "VDir"}});
    EXPECT_EQ(server.VDirPath(), QDir::currentPath() + QStringLiteral("/VDir"));
    EXPECT_EQ(server.WriteProperties(), (QVariantMap{{"VDir", "VDir"}}));
    server.ReadProperties({{"Port", 8080}, {"MaxConnections", 4}, {"DefaultPage", "home.html"}});
    EXPECT_EQ(server.Port(), 8080);
    EXPECT_EQ(server.MaxConnections(), 4);
    EXPECT_EQ(server.DefaultPage(), QStringLiteral("home.html"));
    EXPECT_EQ(server.VDir(), QString()); // absent: its default
    EXPECT_EQ(server.WriteProperties(),
              (QVariantMap{{"Port", 8080}, {"MaxConnections", 4}, {"DefaultPage", "home.html"}}));
    EXPECT_EQ(errorOf([&] { server.ReadProperties({{"MaxConnections", 5000}}); }), 0x8004A702);
}

// While listening, State is 2 and Port still reads the configured 0, not the bound port. A second
// start throws and logs nothing. Stopping twice raises no error but logs two stop events, both
// with ClientIndex -1 and EventType 3.
TEST(RozedaroListening, StartAndStopEvents) {
    TestHost host;
    Rozedaro server(&host, kOrigin);
    server.StartListening(0, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(server.State(), 2);
    EXPECT_EQ(server.Port(), 0);
    // Starting twice: the error, no event, the port unchanged.
    QString text;
    EXPECT_EQ(errorOf([&] { server.StartListening(4321); }, &text), 0x8004A700);
    EXPECT_EQ(text, QStringLiteral("Already listening"));
    EXPECT_EQ(server.Port(), 0);
    server.StopListening();
    server.StopListening(); // not listening: no error
    EXPECT_EQ(server.State(), 0);
    ASSERT_EQ(host.events.size(), 3u);
    const auto& started = host.events[0];
    EXPECT_EQ(started.ClientIndex, -1);
    EXPECT_EQ(started.Event.EventType, 3);
    EXPECT_EQ(started.Event.EventSubtype, 0);
    EXPECT_EQ(started.Event.IP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(started.Event.Port, 0);
    EXPECT_EQ(started.Event.Text, QStringLiteral("Rozedaro service started"));
    for (int i : {1, 2}) {
        const auto& stopped = host.events[i];
        EXPECT_EQ(stopped.ClientIndex, -1);
        EXPECT_EQ(stopped.Event.EventType, 3);
        EXPECT_EQ(stopped.Event.EventSubtype, 1);
        EXPECT_EQ(stopped.Event.IP, QString());
        EXPECT_EQ(stopped.Event.Port, 0);
        EXPECT_EQ(stopped.Event.Text, QStringLiteral("Rozedaro service stopped"));
    }
}

// The test skips when port 1237 is taken. With no arguments the server listens on the default port
// on every adapter, so the start event's IP is empty. ListeningPort reports the port actually
// bound.
TEST(RozedaroListening, DefaultPortOnAllAdapters) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 1237)) GTEST_SKIP() << "port 1237 is taken on this machine";
    probe.close();
    TestHost host;
    Rozedaro server(&host, kOrigin);
    server.StartListening();
    EXPECT_EQ(server.ListeningPort(), 1237);
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].Event.IP, QString());
    EXPECT_EQ(host.events[0].Event.Port, 1237);
    RawClient client(1237);
    client.send("GET /nothing-here HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(client.takeResponse().startsWith("HTTP/1.1 404 Not Found\r\n"));
    server.StopListening();
}

// A port already in use reaches the caller as ComError 10048, the number socketErrorNumberOfErrno
// gives EADDRINUSE. The state stays 0, yet the start event was logged before the bind failed.
TEST(RozedaroListening, PortInUseReachesTheCaller) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    TestHost host;
    Rozedaro server(&host, kOrigin);
    EXPECT_EQ(errorOf([&] { server.StartListening(taken.serverPort(), QStringLiteral("127.0.0.1")); }),
              10048);
    EXPECT_EQ(server.State(), 0);
    ASSERT_EQ(host.events.size(), 1u); // the start was logged already
    EXPECT_EQ(host.events[0].Event.Text, QStringLiteral("Rozedaro service started"));
    EXPECT_EQ(errorOf([&] { server.StartListening(0, QStringLiteral("203.0.113.9")); }), 10049);
}

// A + becomes a space, and hex digits match in either case. Decoded bytes that form valid UTF-8
// become that character, and every other byte becomes its Windows-1252 character. A lone hex digit
// at the very end, as in %4, decodes alone.
TEST(RozedaroServices, URLDecode) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {"a+b%2Bc", "a b+c"},
        {"%41%4", QStringLiteral("A") + QChar(4)},
        {"plain", "plain"},
        {"", ""},
        {"x%2fy%2F", "x/y/"},
        // Escapes that form UTF-8 become the character they encode...
        {"%C3%A9", QString::fromUtf8("\xC3\xA9")},
        {"nama=Andr%C3%A9+%E2%82%AC5", QString::fromUtf8("nama=Andr\xC3\xA9 \xE2\x82\xAC"
                                                         "5")},
        // ...other bytes their Windows-1252 character.
        {"%E9t%E9", QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
        {"%80%9F", QString::fromUtf8("\xE2\x82\xAC\xC5\xB8")},
        {"%C3", QString::fromUtf8("\xC3\x83")},
        {"%E9%C3%A9", QString::fromUtf8("\xC3\xA9\xC3\xA9")},
        {"%C0%80", QString::fromUtf8("\xC3\x80\xE2\x82\xAC")}, // overlong: not UTF-8
        {"%C3x%A9", QString::fromUtf8("\xC3\x83x\xC2\xA9")},   // a split sequence is not one
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rozedaro::URLDecode(c.in), c.out) << c.in.toStdString();
    // Every malformed escape here throws a ComError.
    for (const char* bad : {"100%", "%zz", "%%41", "%g", "a%4g", "%"}) {
        QString source;
        EXPECT_NE(errorOf([&] { Rozedaro::URLDecode(QString::fromLatin1(bad)); }, nullptr, &source), 0)
            << bad;
    }
}

// TZ is switched to a UTC+7 zone, and tzset makes the C library read the change. The old value is
// restored, or unset, before any check. 02:03:04 on 1 Jan local time falls on the previous day and
// year in GMT.
TEST(RozedaroServices, UTCStringAtUtcPlusSeven) {
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Asia/Jakarta");
    tzset();
    const QString at10 = Rozedaro::UTCString(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    const QString early = Rozedaro::UTCString(QDateTime(QDate(2024, 1, 1), QTime(2, 3, 4)));
    if (saved.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
    EXPECT_EQ(at10, QStringLiteral("Tue, 05 Mar 2024 03:00:00 GMT"));
    EXPECT_EQ(early, QStringLiteral("Sun, 31 Dec 2023 19:03:04 GMT"));
}

// Text that cannot be read, or names an impossible date or hour, yields the current UTC time,
// checked to within 5 seconds.
TEST(RozedaroServices, UTCParseString) {
    EXPECT_EQ(Rozedaro::UTCParseString(QStringLiteral("Sun, 06 Nov 1994 08:49:37 GMT")),
              QDateTime(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC));
    const QDateTime nowUtc = QDateTime::currentDateTimeUtc();
    for (const char* unreadable :
         {"yesterday", "", "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37"}) {
        const QDateTime parsed = Rozedaro::UTCParseString(QString::fromLatin1(unreadable));
        EXPECT_LE(std::abs(parsed.secsTo(nowUtc)), 5) << unreadable;
    }
    // What UTCString writes, UTCParseString reads back.
    const QDateTime local(QDate(2022, 7, 1), QTime(13, 14, 15));
    EXPECT_EQ(Rozedaro::UTCParseString(Rozedaro::UTCString(local)), Rozedaro::UTCDateTime(local));
}

// Extensions are matched in any case. An empty or unknown extension, pdf included, gives
// application/octet-stream.
TEST(RozedaroServices, ExtensionToMIME) {
    const std::pair<const char*, const char*> cases[] = {
        {"JpEg", "image/jpeg"},
        {"", "application/octet-stream"},
        {"css", "text/css"},
        {"HTM", "text/html"},
        {"html", "text/html"},
        {"ico", "image/vnd.microsoft.icon"},
        {"js", "application/javascript"},
        {"jse", "application/javascript"},
        {"png", "image/png"},
        {"rtf", "application/rtf"},
        {"tif", "image/tiff"},
        {"TIFF", "image/tiff"},
        {"txt", "text/plain"},
        {"vbs", "application/vbscript"},
        {"VBE", "application/vbscript"},
        {"xml", "text/xml"},
        {"xsd", "text/xml"},
        {"zip", "application/zip"},
        {"gif", "image/gif"},
        {"jpg", "image/jpeg"},
        {"pdf", "application/octet-stream"},
    };
    for (const auto& [ext, mime] : cases)
        EXPECT_EQ(Rozedaro::ExtensionToMIME(QString::fromLatin1(ext)), QString::fromLatin1(mime)) << ext;
}

// Empty input stays empty, and a relative path is joined to the working directory. Backslashes
// become slashes, doubled slashes merge, and . and .. collapse, with .. stopping at the root. A
// trailing separator is kept, and the path need not exist.
TEST(RozedaroServices, ResolvePath) {
    const QString cwd = QDir::currentPath();
    EXPECT_EQ(Rozedaro::ResolvePath(QString()), QString());
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("VDir")), cwd + QStringLiteral("/VDir"));
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("/srv/VDir\\a\\..\\b\\.\\c.txt")),
              QStringLiteral("/srv/VDir/b/c.txt"));
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("/srv/VDir\\..\\..\\..\\x")), QStringLiteral("/x"));
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("/srv/VDir\\")), QStringLiteral("/srv/VDir/"));
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("/srv//VDir/./")), QStringLiteral("/srv/VDir/"));
    EXPECT_EQ(Rozedaro::ResolvePath(QStringLiteral("/srv/does/not/exist")),
              QStringLiteral("/srv/does/not/exist"));
}

// A & that already begins an entity is encoded again.
TEST(RozedaroServices, EntityEncode) {
    EXPECT_EQ(Rozedaro::EntityEncode(QStringLiteral("a&b \"c\" <d> &amp;")),
              QStringLiteral("a&amp;b &quot;c&quot; &lt;d&gt; &amp;amp;"));
}

// The singleton table must start empty, and the test closes everything it opened. GetFreeFile
// returns the lowest free number from 1 and does not reserve it, so it must be opened before the
// next call. The table holds numbers 1 to 511, it throws when full, and a failed open takes no
// slot.
TEST(RozedaroServices, GetFreeFile) {
    auto& table = service::http::FileTable::Instance();
    ASSERT_EQ(table.OpenCount(), 0);
    const QString file = QStringLiteral(PRINTVB_SOURCE_DIR "/CMakeLists.txt");
    EXPECT_EQ(Rozedaro::GetFreeFile(), 1);
    std::vector<qint16> taken;
    for (int i = 0; i < 300; ++i) {
        const qint16 n = Rozedaro::GetFreeFile();
        ASSERT_TRUE(table.OpenForReading(n, file));
        taken.push_back(n);
    }
    EXPECT_EQ(taken.front(), 1);
    EXPECT_EQ(taken.back(), 300);
    table.Close(7);
    EXPECT_EQ(Rozedaro::GetFreeFile(), 7);
    ASSERT_TRUE(table.OpenForReading(7, file));
    for (int i = 300; i < 511; ++i)
        ASSERT_TRUE(table.OpenForReading(Rozedaro::GetFreeFile(), file));
    EXPECT_EQ(table.OpenCount(), 511);
    EXPECT_NE(errorOf([] { Rozedaro::GetFreeFile(); }), 0);
    EXPECT_FALSE(table.OpenForReading(0, file));
    for (int n = 1; n <= 511; ++n)
        table.Close(qint16(n));
    EXPECT_EQ(table.OpenCount(), 0);
    EXPECT_FALSE(table.OpenForReading(Rozedaro::GetFreeFile(), QStringLiteral("/no/such/file")));
    EXPECT_EQ(table.OpenCount(), 0);
}

// Each errno maps to a fixed number, and ENOENT falls back to 10000. EAGAIN and EWOULDBLOCK can
// share a value on some systems, and both map to 10035.
TEST(SocketErrors, SystemErrorsGetTheNumbersTheLogReadersKnow) {
    struct Case {
        int error;
        int number;
    };
    const Case cases[] = {
        {ECONNRESET, 10054},   {EPIPE, 10054},       {ECONNABORTED, 10053},
        {ETIMEDOUT, 10060},    {EAGAIN, 10035},      {EWOULDBLOCK, 10035},
        {ENOBUFS, 10055},      {ENOMEM, 10055},      {EMFILE, 10024},
        {ENETDOWN, 10050},     {ENETUNREACH, 10051}, {EHOSTUNREACH, 10065},
        {ECONNREFUSED, 10061}, {ENOTCONN, 10057},    {EADDRINUSE, 10048},
        {EINVAL, 10022},       {EBADF, 10009},       {ENOENT, 10000} /* no closer Winsock number */,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        EXPECT_EQ(service::http::socketErrorNumberOfErrno(c.error), c.number);
    }
    // The text is the system's own, as Qt wrote it for such errors.
    EXPECT_EQ(service::http::socketErrorText(ECONNRESET), QString::fromLocal8Bit(std::strerror(ECONNRESET)));
}
