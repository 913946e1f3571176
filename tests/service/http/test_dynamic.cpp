// Dynamic requests: what the host receives, the heads built from its answer,
// keep-alive, pipelining and bodies that arrive in chunks.
#include "tests/service/http/ServerFixture.h"

using namespace httptest;
using service::http::DynamicResponse;

namespace {

// The fixture host's default answer reaches the client with a status line, two header blocks and a
// tail. Content-Length is computed from body.size(), so this check holds whatever bytes that
// answer's body carries.
QByteArray dynamicHead(const QByteArray& statusLine, const QByteArray& middle, const QByteArray& tail) {
    return statusLine + "\r\nDate:<date>\r\n" + middle + "Accept-Ranges:none\r\n" + serverHeaderBlock() +
           "\r\n" + tail + "\r\n";
}

} // namespace

// The host gets the path and the query with every forward slash turned into a backslash, and the
// query is not yet percent-decoded. The request event keeps the raw target exactly as the client
// sent it.
TEST_F(ServerTest, GetWithQueryReachesTheHost) {
    const QByteArray response =
        roundTrip("GET /printvb/kasir?a=1/2&b=%41+c HTTP/1.1\r\nHost: localhost:1237\r\nAccept: */*\r\n\r\n");
    const QByteArray body("\xEF\xBB\xBF{\"Status\":\"Ok!!\"}");
    EXPECT_EQ(maskDates(response),
              dynamicHead("HTTP/1.1 200 ok",
                          "Last-Modified:<date>\r\nContent-Type:application/json\r\nContent-Length:" +
                              QByteArray::number(body.size()) + "\r\n",
                          "Allow: GET\r\n") +
                  body);
    ASSERT_EQ(host.calls.size(), 1u);
    const DynamicCall& call = host.calls[0];
    EXPECT_EQ(call.Method, QStringLiteral("GET"));
    EXPECT_EQ(call.URI, QStringLiteral("\\printvb\\kasir"));
    EXPECT_EQ(call.Params, QStringLiteral("a=1\\2&b=%41+c")); // not yet decoded
    EXPECT_EQ(call.ClientIndex, 0);
    // Two header lines were sent, so the map holds exactly two items. The lookup by lower-case
    // "host" works because header names match in any case.
    ASSERT_EQ(call.Headers.Count(), 2);
    EXPECT_EQ(call.Headers.Items()[0].Name, QStringLiteral("Host"));
    EXPECT_EQ(call.Headers.Value(QStringLiteral("host")), QStringLiteral("localhost:1237"));

    // A request is logged once, as a single request event. Its subtype is 1 for this GET; the POST
    // test below expects 3.
    const auto events = host.requestEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Event.EventSubtype, 1);
    EXPECT_EQ(events[0].Event.Text, QStringLiteral("/printvb/kasir?a=1/2&b=%41+c"));
    EXPECT_EQ(events[0].Event.Method, QStringLiteral("GET"));
    EXPECT_EQ(events[0].Event.HTTPVersion, QStringLiteral("HTTP/1.1"));
}

// Each case installs its own host answer and compares the whole date-masked response. SCOPED_TRACE
// names the case that fails.
TEST_F(ServerTest, DynamicHeadsFromTheHostsAnswer) {
    struct Case {
        const char* name;
        std::function<void(DynamicResponse&)> answer;
        QByteArray expected;
    };
    const Case cases[] = {
        {"extra header with its CR LF",
         [](DynamicResponse& r) {
             r.RespStatus = 405;
             r.RespStatusText = "Method Not Allowed";
             // In this case and the next, the extra header gives the same tail whether or not it
             // ends in CR LF, because a missing CR LF is added.
             r.RespExtraHeaders = "Allow: GET\r\n";
         },
         dynamicHead("HTTP/1.1 405 Method Not Allowed", "Last-Modified:<date>\r\nContent-Length:0\r\n",
                     "Allow: GET\r\n")},
        {"extra header without CR LF",
         [](DynamicResponse& r) {
             r.RespStatus = 200;
             r.RespStatusText = "ok";
             r.RespExtraHeaders = "Allow: GET";
         },
         dynamicHead("HTTP/1.1 200 ok", "Last-Modified:<date>\r\nContent-Length:0\r\n", "Allow: GET\r\n")},
        {"host's own last-modified in lower case",
         [](DynamicResponse& r) {
             r.RespStatus = 200;
             r.RespStatusText = "ok";
             r.RespMIME = "text/plain";
             // Because the host supplies last-modified itself, in lower case, the server's own
             // Last-Modified line is left out of the head. The last extra header still gains its
             // CR LF.
             r.RespExtraHeaders = "last-modified: yesterday\r\nX-A: 1";
             r.RespBody = "abc";
         },
         dynamicHead("HTTP/1.1 200 ok", "Content-Type:text/plain\r\nContent-Length:3\r\n",
                     "last-modified: yesterday\r\nX-A: 1\r\n") +
             "abc"},
        {"fractional status",
         [](DynamicResponse& r) {
             // The status is a float and is written as it stands, so the status line reads 500.13.
             r.RespStatus = 500.13f;
             r.RespStatusText = "Server busy";
         },
         dynamicHead("HTTP/1.1 500.13 Server busy", "Last-Modified:<date>\r\nContent-Length:0\r\n", "")},
        {"status left at 0", [](DynamicResponse& r) { r.RespBody = "ignored"; },
         errorPage("HTTP/1.1", "501 Not Implemented")},
        {"binary body",
         [](DynamicResponse& r) {
             r.RespStatus = 200;
             r.RespStatusText = "ok";
             // The explicit size of 5 keeps the NUL byte. The body passes through byte for byte
             // and Content-Length counts all 5 bytes.
             r.RespBody = QByteArray("\x00\xFF\r\n\x80", 5);
         },
         dynamicHead("HTTP/1.1 200 ok", "Last-Modified:<date>\r\nContent-Length:5\r\n", "") +
             QByteArray("\x00\xFF\r\n\x80", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // c refers to an element of cases, which lives to the end of the test, so the stored
        // answer never holds a dangling reference.
        host.answer = [&](const DynamicCall&, DynamicResponse& r) { c.answer(r); };
        EXPECT_EQ(maskDates(roundTrip("GET /x?q HTTP/1.1\r\n\r\n")), c.expected);
    }
    // A status left at 0 makes the server send the 501 error page and drop the host's body. This
    // line pins that page's length at 54.
    EXPECT_TRUE(errorPage("HTTP/1.1", "501 Not Implemented").contains("Content-Length:54\r\n"));
}

// The host must not be called until all Content-Length bytes are in. Half of the 10-byte body is
// sent first, and settle gives the server time to raise the call too early.
TEST_F(ServerTest, PostBodyInTwoDeliveries) {
    RawClient client(port);
    client.send("POST /printvb/kasir?x=1 HTTP/1.1\r\nContent-Length: 10\r\n\r\n01234");
    settle(50);
    EXPECT_TRUE(host.calls.empty()) << "raised before the body was complete";
    client.send("56789");
    const QByteArray response = client.takeResponse();
    ASSERT_FALSE(response.isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].Method, QStringLiteral("POST"));
    // For a POST the query stays in the URI and Params holds the body, unlike a GET, where Params
    // is the query.
    EXPECT_EQ(host.calls[0].URI, QStringLiteral("\\printvb\\kasir?x=1"));
    EXPECT_EQ(host.calls[0].Params, QStringLiteral("0123456789"));
    const auto events = host.requestEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Event.EventSubtype, 3);
}

// Sending one byte per write, with a pause after each, makes the server resume at every boundary:
// inside CR LF pairs, header lines and the body.
TEST_F(ServerTest, RequestArrivingByteByByte) {
    const QByteArray request = "POST /p HTTP/1.1\r\nContent-Length: 4\r\nX-Y: z\r\n\r\nab\xE9!";
    RawClient client(port);
    for (char c : request) {
        client.send(QByteArray(1, c));
        settle(1);
    }
    ASSERT_FALSE(client.takeResponse().isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    // Body bytes become text one character per byte of Windows-1252.
    EXPECT_EQ(host.calls[0].Params, QString::fromUtf8("ab\xC3\xA9!"));
    EXPECT_EQ(host.calls[0].Headers.Value(QStringLiteral("x-y")), QStringLiteral("z"));
}

// The name is trimmed before the colon, but only leading spaces are cut from the value. A line
// without a colon is kept as a name with no value. A repeat in any case replaces the earlier
// entry.
TEST_F(ServerTest, HeaderMapAsTheHostSeesIt) {
    RawClient client(port);
    client.send("GET /h?x HTTP/1.1\r\nName :value\r\nHost: a:1237\r\nX-Rep: 1\r\nNoColon\r\nx-rep: 2\r\n"
                "Tail:  lead and trail  \r\n\r\n");
    ASSERT_FALSE(client.takeResponse().isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    const auto& h = host.calls[0].Headers;
    // Six header lines were sent, but there are only five items, because x-rep replaced X-Rep.
    ASSERT_EQ(h.Count(), 5);
    const auto& items = h.Items();
    EXPECT_EQ(items[0].Name, QStringLiteral("Name"));
    EXPECT_EQ(items[0].Value, QStringLiteral("value"));
    EXPECT_EQ(items[1].Value, QStringLiteral("a:1237"));
    EXPECT_EQ(items[2].Name, QStringLiteral("NoColon"));
    EXPECT_FALSE(items[2].HasValue);
    EXPECT_EQ(items[3].Name, QStringLiteral("x-rep")); // the repeat replaced it and moved to the end
    EXPECT_EQ(items[3].Value, QStringLiteral("2"));
    EXPECT_EQ(items[4].Value, QStringLiteral("lead and trail  "));
    // Exists finds a header that has no value, while Value returns nullopt for it. Only Exists
    // tells whether such a header is present.
    EXPECT_TRUE(h.Exists(QStringLiteral("NOCOLON")));
    EXPECT_EQ(h.Value(QStringLiteral("nocolon")), std::nullopt);
    EXPECT_EQ(h.Value(QStringLiteral("NAME")), QStringLiteral("value"));
}

TEST_F(ServerTest, NoHeaderLinesGiveAnEmptyMap) {
    ASSERT_FALSE(roundTrip("GET /h?x HTTP/1.1\r\n\r\n").isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_TRUE(host.calls[0].Headers.IsEmpty());
}

// Only the value close, in any case, ends the connection. "Close " keeps it open because the
// trailing space stays in the value.
TEST_F(ServerTest, ConnectionHeader) {
    struct Case {
        QByteArray header;
        bool closes;
    };
    const Case cases[] = {
        {"Connection: close\r\n", true},
        {"connection: CLOSE\r\n", true},
        {"Connection: keep-alive\r\n", false},
        {"Connection: Close \r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        RawClient client(port);
        client.send("GET /a.txt HTTP/1.1\r\n" + c.header + "\r\n");
        ASSERT_FALSE(client.takeResponse().isEmpty());
        if (c.closes) {
            EXPECT_TRUE(client.waitForClose());
        } else {
            // Still open: a second request on it is answered.
            client.send("GET /x?y HTTP/1.1\r\n\r\n");
            EXPECT_FALSE(client.takeResponse().isEmpty());
            EXPECT_FALSE(client.closedByServer());
        }
    }
    // Each RawClient is destroyed at the end of its pass. This waits for the server's count of
    // clients in use to fall to 4 or fewer.
    EXPECT_TRUE(waitUntil([&] { return server->ClientsInUse() <= 4; }));
}

// A single send carries four requests: a host GET, a 300000-byte static file that needs many
// writes, a POST whose 5-byte body runs straight into the next request line, and a final GET that
// asks to close. The replies must still come back in request order.
TEST_F(ServerTest, PipelinedRequestsAreAnsweredInOrder) {
    write(QStringLiteral("VDir/big.bin"), QByteArray(300000, 'b'));
    host.answer = [](const DynamicCall& call, DynamicResponse& r) {
        r.RespStatus = 200;
        r.RespStatusText = "ok";
        r.RespBody = call.Params.toLatin1();
    };
    RawClient client(port);
    client.send("GET /q?first HTTP/1.1\r\n\r\nGET /big.bin HTTP/1.1\r\n\r\n"
                "POST /p HTTP/1.1\r\nContent-Length: 5\r\n\r\nthirdGET /q?fourth HTTP/1.1\r\nConnection: "
                "close\r\n\r\n");
    const QByteArray r1 = client.takeResponse();
    // Only the large file's reply is given the longer wait.
    const QByteArray r2 = client.takeResponse(false, 10000);
    const QByteArray r3 = client.takeResponse();
    const QByteArray r4 = client.takeResponse();
    EXPECT_TRUE(r1.endsWith("\r\n\r\nfirst"));
    EXPECT_TRUE(r2.endsWith(QByteArray(300000, 'b')));
    // The static reply's status text is "Ok", while this host answers "ok". That difference
    // confirms that r2 is the file's reply.
    EXPECT_TRUE(r2.startsWith("HTTP/1.1 200 Ok\r\n"));
    EXPECT_TRUE(r3.endsWith("\r\n\r\nthird"));
    EXPECT_TRUE(r4.endsWith("\r\n\r\nfourth"));
    EXPECT_TRUE(client.waitForClose());
    // Nothing arrives after the fourth reply and before the close.
    EXPECT_TRUE(client.received().isEmpty());
    // There are four events but only three host calls, because the file request is logged without
    // reaching the host.
    ASSERT_EQ(host.calls.size(), 3u);
    const auto events = host.requestEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Event.Text, QStringLiteral("/q?first"));
    EXPECT_EQ(events[1].Event.Text, QStringLiteral("/big.bin"));
    EXPECT_EQ(events[2].Event.Text, QStringLiteral("/p"));
    EXPECT_EQ(events[3].Event.Text, QStringLiteral("/q?fourth"));
}

TEST_F(ServerTest, HostSeesTheMethodUpperCased) {
    ASSERT_FALSE(roundTrip("post /p HTTP/1.1\r\nContent-Length: 0\r\n\r\n").isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    // The method is upper-cased before the host sees it, and a Content-Length of 0 gives empty
    // Params.
    EXPECT_EQ(host.calls[0].Method, QStringLiteral("POST"));
    EXPECT_EQ(host.calls[0].Params, QString());
}
