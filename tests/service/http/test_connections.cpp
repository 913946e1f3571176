// The slot pool and its limit, silent clients giving way to waiting ones,
// the time-outs, and one dynamic request at a time even when a handler runs a
// nested event loop.
#include "service/http/FileTable.h"
#include "tests/service/http/ServerFixture.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace httptest;
using service::http::DynamicResponse;

namespace {

// Opens n connections and has each one answered, so that each holds a slot.
std::vector<std::unique_ptr<RawClient>> busyClients(quint16 port, int n) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < n; ++i) {
        clients.push_back(std::make_unique<RawClient>(port));
        clients.back()->send("GET /a.txt HTTP/1.1\r\n\r\n");
        EXPECT_FALSE(clients.back()->takeResponse().isEmpty()) << "client " << i;
    }
    return clients;
}

// Opens n connections that each send half a request head, so that each holds
// a slot in the middle of a request.
std::vector<std::unique_ptr<RawClient>> halfwayClients(service::http::Rozedaro& server, quint16 port, int n) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < n; ++i) {
        clients.push_back(std::make_unique<RawClient>(port));
        clients.back()->send("GET /a.txt HTTP/1.1\r\nHost: x\r\n");
    }
    EXPECT_TRUE(waitUntil([&] {
        if (server.ClientsInUse() != n) return false;
        for (int i = 0; i < server.ClientCount(); ++i)
            if (server.Client(i).State() != service::http::ParseState::AwaitingHeaders) return false;
        return true;
    }));
    return clients;
}

// The time-out events (type 1, subtype 10060) whose text begins with `prefix`.
std::vector<LoggedEvent> timeOuts(const TestHost& host, const QString& prefix) {
    std::vector<LoggedEvent> found;
    for (const LoggedEvent& e : host.events)
        if (e.Event.EventType == 1 && e.Event.EventSubtype == 10060 && e.Event.Text.startsWith(prefix))
            found.push_back(e);
    return found;
}

const QString kEvicted = QStringLiteral("Connection closed: silent for ");

} // namespace

TEST_F(ServerTest, ThirtyThirdConnectionWaitsForAFreeSlot) {
    // Slots in the middle of a request block nobody on purpose: they are
    // never closed for a waiting connection.
    server->SetSilentGrace(50);
    auto clients = halfwayClients(*server, port, 32);
    EXPECT_EQ(server->ClientCount(), 32);
    RawClient extra(port);
    extra.send("GET /x?late HTTP/1.1\r\n\r\n");
    settle(300);
    EXPECT_TRUE(extra.received().isEmpty());
    EXPECT_EQ(server->ClientCount(), 32);
    EXPECT_TRUE(host.calls.empty());
    // Slot 5 frees: the waiting connection takes it; no 33rd slot is made.
    clients[5]->abort();
    EXPECT_FALSE(extra.takeResponse().isEmpty());
    EXPECT_EQ(server->ClientCount(), 32);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].ClientIndex, 5);
    EXPECT_TRUE(timeOuts(host, kEvicted).empty());
}

TEST_F(ServerTest, SilentConnectionsGiveWayToAWaitingRequest) {
    server->SetSilentGrace(300);
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 40; ++i)
        silent.push_back(std::make_unique<RawClient>(port));
    ASSERT_TRUE(waitUntil([&] { return server->ClientsInUse() == 32; }));
    QElapsedTimer clock;
    clock.start();
    RawClient real(port);
    real.send("GET /printvb/query?cetak HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(real.takeResponse(false, 3000).isEmpty());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(server->ClientCount(), 32);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].Params, QStringLiteral("cetak"));
    // The eight that waited before it and the real one each took the slot of
    // a silent connection, oldest first; each closing is logged.
    const auto evicted = timeOuts(host, kEvicted);
    ASSERT_EQ(evicted.size(), 9u);
    for (const LoggedEvent& e : evicted) {
        EXPECT_EQ(e.Event.IP, QStringLiteral("127.0.0.1"));
        EXPECT_TRUE(e.Event.Text.endsWith(QStringLiteral(" seconds while every slot was in use"))) << e.Event.Text.toStdString();
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(silent[std::size_t(i)]->waitForClose(1000)) << "silent client " << i;
    EXPECT_FALSE(silent[9]->closedByServer());
}

TEST_F(ServerTest, KeepAliveClientsBetweenRequestsGiveWayAtOnce) {
    server->SetSilentGrace(60000); // newcomers are not what gives way here
    auto clients = busyClients(port, 32);
    ASSERT_EQ(server->ClientsInUse(), 32);
    RawClient fresh(port);
    fresh.send("GET /x?fresh HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(fresh.takeResponse(false, 2000).isEmpty());
    // Client 0 has been silent longest: its slot went to the new client.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].ClientIndex, 0);
    EXPECT_TRUE(clients[0]->waitForClose(1000));
    EXPECT_FALSE(clients[1]->closedByServer());
    ASSERT_EQ(timeOuts(host, kEvicted).size(), 1u);
    EXPECT_EQ(timeOuts(host, kEvicted)[0].ClientIndex, 0);
    // The others still serve their next request on the same connection.
    clients[1]->send("GET /a.txt HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(clients[1]->takeResponse().isEmpty());
}

TEST_F(ServerTest, NobodyWaitingClosesNoSilentSlot) {
    server->SetSilentGrace(50);
    auto clients = busyClients(port, 3);
    RawClient silent(port);
    settle(200);
    EXPECT_EQ(server->ClientsInUse(), 4);
    EXPECT_TRUE(timeOuts(host, kEvicted).empty());
    for (auto& c : clients)
        EXPECT_FALSE(c->closedByServer());
}

TEST_F(ServerTest, HeadTimeOutFromTheConnectionsStart) {
    server->SetHeadTimeout(400);
    server->SetRequestTimeout(5000);
    RawClient slow(port);
    QElapsedTimer clock;
    clock.start();
    const QByteArray head = "GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    // One byte every 50 ms: the head would be complete after 1.7 seconds.
    for (qsizetype i = 0; i < head.size() && !slow.closedByServer(); ++i) {
        slow.send(head.mid(i, 1));
        settle(50);
    }
    ASSERT_TRUE(slow.waitForClose(3000));
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_LT(clock.elapsed(), 1200);
    EXPECT_TRUE(slow.received().isEmpty());
    const auto e = timeOuts(host, QStringLiteral("Connection timed out: request head"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Event.Text, QStringLiteral("Connection timed out: request head not completed within 0.4 seconds"));
    EXPECT_EQ(e[0].Event.IP, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(host.requestEvents().empty());
    EXPECT_EQ(server->ClientsInUse(), 0);
    // A newcomer that sends nothing at all is closed the same way.
    RawClient silent(port);
    EXPECT_TRUE(silent.waitForClose(3000));
}

TEST_F(ServerTest, HeadTimeOutOfALaterRequestCountsFromItsFirstByte) {
    server->SetHeadTimeout(300);
    server->SetIdleTimeout(5000);
    RawClient client(port);
    client.send("GET /a.txt HTTP/1.1\r\n\r\n");
    ASSERT_FALSE(client.takeResponse().isEmpty());
    settle(500); // idle between requests: only the idle time-out counts
    EXPECT_FALSE(client.closedByServer());
    client.send("GET /a.txt HTTP/1.1\r\n");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(client.waitForClose(3000));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(timeOuts(host, QStringLiteral("Connection timed out: request head")).size(), 1u);
}

TEST_F(ServerTest, ASlowBodyAfterACompleteHeadIsNoHeadTimeOut) {
    server->SetHeadTimeout(200);
    server->SetRequestTimeout(3000);
    RawClient client(port);
    client.send("POST /q HTTP/1.1\r\nContent-Length: 4\r\n\r\nab");
    settle(400);
    EXPECT_FALSE(client.closedByServer());
    client.send("cd");
    EXPECT_FALSE(client.takeResponse().isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].Params, QStringLiteral("abcd"));
}

TEST_F(ServerTest, OneSlotAtMost) {
    server->SetMaxConnections(1);
    server->SetSilentGrace(50);
    RawClient first(port);
    first.send("GET /a.txt HTTP/1.1\r\n\r\n");
    ASSERT_FALSE(first.takeResponse().isEmpty());
    first.send("GET /a.txt HTTP/1.1\r\n"); // the middle of its next request
    ASSERT_TRUE(waitUntil([&] { return server->Client(0).State() == service::http::ParseState::AwaitingHeaders; }));
    RawClient second(port);
    second.send("GET /a.txt HTTP/1.1\r\n\r\n");
    settle(150);
    EXPECT_TRUE(second.received().isEmpty());
    EXPECT_EQ(server->ClientCount(), 1);
    first.abort();
    EXPECT_FALSE(second.takeResponse().isEmpty());
    EXPECT_EQ(server->ClientCount(), 1);
}

TEST_F(ServerTest, LowestFreeSlotIsTakenFirst) {
    auto clients = busyClients(port, 3);
    clients[1]->abort();
    clients[0]->abort();
    ASSERT_TRUE(waitUntil([&] { return server->ClientsInUse() == 1; }));
    RawClient next(port);
    next.send("GET /x?y HTTP/1.1\r\n\r\n");
    ASSERT_FALSE(next.takeResponse().isEmpty());
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].ClientIndex, 0);
    EXPECT_EQ(server->ClientCount(), 3);
}

TEST_F(ServerTest, RequestTimeOut) {
    server->SetRequestTimeout(150);
    RawClient client(port);
    client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n");
    ASSERT_TRUE(client.waitForClose(3000));
    EXPECT_TRUE(client.received().isEmpty());
    ASSERT_EQ(host.events.size(), 2u); // the start and the time-out
    const auto& e = host.events[1].Event;
    EXPECT_EQ(e.EventType, 1);
    EXPECT_EQ(e.EventSubtype, 10060);
    EXPECT_EQ(e.IP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(e.Port, 0);
    EXPECT_EQ(e.Text, QStringLiteral("Connection timed out: request not completed within 0.15 seconds"));
    EXPECT_EQ(host.events[1].ClientIndex, 0);
    EXPECT_EQ(server->ClientsInUse(), 0);
}

TEST_F(ServerTest, SlowButSteadyRequestIsNotCutWhileIdleTimerIsLonger) {
    server->SetRequestTimeout(400);
    server->SetIdleTimeout(100);
    RawClient client(port);
    settle(50); // idle, but below the idle limit
    client.send("GET /a.txt HTTP/1.1\r\n");
    settle(200); // beyond the idle limit, inside the request limit
    client.send("\r\n");
    EXPECT_FALSE(client.takeResponse().isEmpty());
    EXPECT_FALSE(client.closedByServer());
}

TEST_F(ServerTest, IdleTimeOut) {
    server->SetIdleTimeout(150);
    RawClient client(port);
    client.send("GET /a.txt HTTP/1.1\r\n\r\n");
    ASSERT_FALSE(client.takeResponse().isEmpty());
    ASSERT_TRUE(client.waitForClose(3000));
    const auto& e = host.events.back().Event;
    EXPECT_EQ(e.EventType, 1);
    EXPECT_EQ(e.EventSubtype, 10060);
    EXPECT_EQ(e.Text, QStringLiteral("Connection timed out: idle for 0.15 seconds"));
    // A connection that never sends anything idles out too.
    RawClient silent(port);
    EXPECT_TRUE(silent.waitForClose(3000));
}

TEST_F(ServerTest, StopListeningShutsBusySlots) {
    auto clients = busyClients(port, 2);
    server->StopListening();
    EXPECT_EQ(server->ClientsInUse(), 0);
    for (auto& c : clients)
        EXPECT_TRUE(c->waitForClose());
    const auto& e = host.events.back().Event;
    EXPECT_EQ(e.EventType, 3);
    EXPECT_EQ(e.EventSubtype, 1);
    EXPECT_EQ(e.Text, QStringLiteral("Rozedaro service stopped"));
    EXPECT_EQ(host.events.back().ClientIndex, -1);
    server.reset();
}

TEST_F(ServerTest, OneDynamicRequestAtATime) {
    std::vector<QString> order;
    std::unique_ptr<RawClient> second, third;
    host.answer = [&](const DynamicCall& call, DynamicResponse& r) {
        order.push_back(QStringLiteral("enter ") + call.Params);
        if (call.Params == QLatin1String("first")) {
            // A modal box: a nested event loop while two more requests arrive.
            second = std::make_unique<RawClient>(port);
            second->send("GET /q?second HTTP/1.1\r\n\r\n");
            EXPECT_TRUE(waitUntil([&] { return server->WaitingRequests() == 1; }));
            third = std::make_unique<RawClient>(port);
            third->send("GET /q?third HTTP/1.1\r\n\r\n");
            EXPECT_TRUE(waitUntil([&] { return server->WaitingRequests() == 2; }));
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
            EXPECT_EQ(host.calls.size(), 1u) << "a second handler ran inside the first";
        }
        order.push_back(QStringLiteral("leave ") + call.Params);
        r.RespStatus = 200;
        r.RespStatusText = "ok";
        r.RespBody = call.Params.toLatin1();
    };
    RawClient first(port);
    first.send("GET /q?first HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(first.takeResponse().endsWith("first"));
    ASSERT_TRUE(second && third);
    EXPECT_TRUE(second->takeResponse().endsWith("second"));
    EXPECT_TRUE(third->takeResponse().endsWith("third"));
    EXPECT_EQ(host.maxRunning, 1);
    const std::vector<QString> expected = {"enter first",  "leave first", "enter second",
                                           "leave second", "enter third", "leave third"};
    EXPECT_EQ(order, expected);
    const auto events = host.requestEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].Event.Text, QStringLiteral("/q?second"));
    EXPECT_EQ(events[2].Event.Text, QStringLiteral("/q?third"));
    EXPECT_EQ(server->WaitingRequests(), 0);
}

TEST_F(ServerTest, WaitingRequestOfAClosedConnectionIsDropped) {
    std::unique_ptr<RawClient> second;
    host.answer = [&](const DynamicCall& call, DynamicResponse& r) {
        if (call.Params == QLatin1String("first")) {
            second = std::make_unique<RawClient>(port);
            second->send("GET /q?second HTTP/1.1\r\n\r\n");
            EXPECT_TRUE(waitUntil([&] { return server->WaitingRequests() == 1; }));
            second->abort();
            EXPECT_TRUE(waitUntil([&] { return server->WaitingRequests() == 0; }));
        }
        r.RespStatus = 200;
        r.RespStatusText = "ok";
    };
    RawClient first(port);
    first.send("GET /q?first HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(first.takeResponse().isEmpty());
    settle(50);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(ServerTest, AnswerOfAConnectionClosedDuringItsHandlerIsDropped) {
    std::unique_ptr<RawClient> first;
    host.answer = [&](const DynamicCall& call, DynamicResponse& r) {
        if (call.Params == QLatin1String("first")) {
            first->abort();
            // The slot frees and takes the next connection meanwhile.
            EXPECT_TRUE(waitUntil([&] { return server->ClientsInUse() == 0; }));
            RawClient other(port);
            EXPECT_TRUE(waitUntil([&] { return server->ClientsInUse() == 1; }));
        }
        r.RespStatus = 200;
        r.RespStatusText = "ok";
        r.RespBody = "for first only";
    };
    first = std::make_unique<RawClient>(port);
    first->send("GET /q?first HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return host.calls.size() == 1; }));
    // The next connection on slot 0 starts clean and gets only its own answer.
    RawClient next(port);
    next.send("GET /a.txt HTTP/1.1\r\n\r\n");
    EXPECT_EQ(maskDates(next.takeResponse()), fileHead("HTTP/1.1", "text/plain", 5) + "hello");
    EXPECT_EQ(host.requestEvents().size(), 2u);
}

TEST_F(ServerTest, ListenerErrorClosesTheListener) {
    // With no file descriptor left, taking the next connection fails.
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const bool logged = waitUntil([&] { return host.events.size() >= 2; }, 3000);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_TRUE(logged);
    const auto& e = host.events[1];
    EXPECT_EQ(e.ClientIndex, -1);
    EXPECT_EQ(e.Event.EventType, 1);
    EXPECT_EQ(e.Event.EventSubtype, 10055);
    EXPECT_FALSE(e.Event.Text.isEmpty());
    EXPECT_EQ(server->State(), 0); // closed until started again
    server->StartListening(0, QStringLiteral("127.0.0.1"));
    RawClient again(server->ListeningPort());
    again.send("GET /a.txt HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(again.takeResponse().isEmpty());
}

TEST_F(ServerTest, PeerResetWhileItsAnswerWaitsFreesTheSlotQuietly) {
    write(QStringLiteral("VDir/big.bin"), QByteArray(8 * 1024 * 1024, 'f'));
    host.answer = [](const DynamicCall&, DynamicResponse& r) {
        r.RespStatus = 200;
        r.RespStatusText = "ok";
        r.RespBody = QByteArray(8 * 1024 * 1024, 'd');
    };
    struct Case {
        const char* name;
        QByteArray request;
    };
    const Case cases[] = {
        {"static file", "GET /big.bin HTTP/1.1\r\n\r\n"},
        {"dynamic answer", "GET /q?big HTTP/1.1\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(waitUntil([&] { return server->ClientsInUse() == 0; }));
        host.events.clear();
        {
            BareClient reader(port, 16 * 1024);
            ASSERT_TRUE(reader.connected());
            reader.send(c.request);
            ASSERT_TRUE(waitUntil([&] { return host.requestEvents().size() == 1; }));
            settle(50); // the window is full and the rest waits in the server
            EXPECT_EQ(server->ClientsInUse(), 1);
            reader.reset();
        }
        ASSERT_TRUE(waitUntil([&] { return server->ClientsInUse() == 0; }));
        EXPECT_EQ(service::http::FileTable::Instance().OpenCount(), 0);
        // The peer's reset is its close notice: no socket error or warning.
        for (const LoggedEvent& e : host.events)
            EXPECT_TRUE(e.Event.EventType == 2)
                << "type " << e.Event.EventType << ": " << e.Event.Text.toStdString();
        // The slot serves the next connection from a clean state.
        EXPECT_EQ(maskDates(roundTrip("GET /a.txt HTTP/1.1\r\n\r\n")),
                  fileHead("HTTP/1.1", "text/plain", 5) + "hello");
        EXPECT_EQ(server->ClientCount(), 1);
    }
}

TEST_F(ServerTest, KeepAliveTrafficMovesTheTimeOutsOn) {
    // Each limit is shorter than the traffic before it: it must count from
    // the last answer, or from the first byte of the request left unfinished.
    struct Case {
        const char* name;
        int idleMs, requestMs, headMs;
        QByteArray tail; // sent after the traffic, never completed
        QString text;
    };
    const Case cases[] = {
        {"idle after the last answer", 300, 5000, 5000, "",
         QStringLiteral("Connection timed out: idle for 0.3 seconds")},
        {"request begun after the traffic", 5000, 300, 5000,
         "POST /q HTTP/1.1\r\nContent-Length: 9\r\n\r\nab",
         QStringLiteral("Connection timed out: request not completed within 0.3 seconds")},
        {"head begun after the traffic", 5000, 5000, 300, "GET /a.txt HTTP/1.1\r\nHost",
         QStringLiteral("Connection timed out: request head not completed within 0.3 seconds")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.events.clear();
        server->SetIdleTimeout(c.idleMs);
        server->SetRequestTimeout(c.requestMs);
        server->SetHeadTimeout(c.headMs);
        RawClient client(port);
        for (int i = 0; i < 7; ++i) {
            if (i > 0) settle(100);
            client.send(i % 2 ? "GET /a.txt HTTP/1.1\r\n\r\n" : "GET /q?x HTTP/1.1\r\n\r\n");
            ASSERT_FALSE(client.takeResponse().isEmpty()) << "request " << i;
            ASSERT_FALSE(client.closedByServer()) << "request " << i;
        }
        QElapsedTimer clock;
        clock.start();
        if (!c.tail.isEmpty()) client.send(c.tail);
        ASSERT_TRUE(client.waitForClose(3000));
        EXPECT_GE(clock.elapsed(), 250);
        std::vector<QString> timedOut;
        for (const LoggedEvent& e : host.events)
            if (e.Event.EventType == 1) timedOut.push_back(e.Event.Text);
        EXPECT_EQ(timedOut, std::vector<QString>{c.text});
    }
}

TEST_F(ServerTest, AWaitingConnectionWhosePeerLeftFreesItsSlotAtOnce) {
    server->SetMaxConnections(1);
    server->SetHeadTimeout(5000);
    server->SetIdleTimeout(5000);
    RawClient first(port);
    first.send("GET /a.txt HTTP/1.1\r\n"); // holds the slot in the middle of a request
    ASSERT_TRUE(
        waitUntil([&] { return server->Client(0).State() == service::http::ParseState::AwaitingHeaders; }));
    auto gone = std::make_unique<RawClient>(port);
    ASSERT_TRUE(gone->connected());
    settle(50);
    gone.reset(); // leaves before it got the slot
    RawClient third(port);
    third.send("GET /q?third HTTP/1.1\r\n\r\n");
    settle(50);
    QElapsedTimer clock;
    clock.start();
    first.abort();
    // The one that left takes the slot first and gives it up when it finds
    // its peer gone, not at its time-out.
    EXPECT_FALSE(third.takeResponse(false, 3000).isEmpty());
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].Params, QStringLiteral("third"));
    for (const LoggedEvent& e : host.events)
        EXPECT_NE(e.Event.EventType, 1) << e.Event.Text.toStdString();
}
