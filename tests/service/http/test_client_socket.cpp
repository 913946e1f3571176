// The connection's own socket against a peer that is a bare descriptor, so
// the test decides exactly when the peer reads, stops reading or resets.
#include "service/http/ClientSocket.h"
#include "tests/service/http/HttpTestSupport.h"
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

using namespace httptest;
using service::http::ClientSocket;

namespace {

// A connected TCP pair over loopback: the accepted end for the socket under
// test, the connecting end for the test (non-blocking).
struct Pair {
    int accepted = -1;
    int peer = -1;
    quint16 peerPort = 0;
    ~Pair() {
        if (accepted >= 0) ::close(accepted);
        if (peer >= 0) ::close(peer);
    }
    // The socket under test owns the accepted end from now on.
    qintptr hand() { return std::exchange(accepted, -1); }
};

// family AF_INET6 listens on "::" (both families) and connects to `connectTo`.
std::unique_ptr<Pair> tcpPair(int family = AF_INET, const char* connectTo = "127.0.0.1",
                              int peerReceiveBuffer = 0) {
    auto pair = std::make_unique<Pair>();
    const int listener = ::socket(family, SOCK_STREAM, 0);
    if (listener < 0) return nullptr;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_any;
        const int no = 0;
        ::setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        length = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof *a;
    }
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return nullptr;
    }
    const quint16 port = family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                            : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    sockaddr_storage target{};
    socklen_t targetLength = 0;
    const bool v6Target = std::string_view(connectTo).find(':') != std::string_view::npos;
    if (v6Target) {
        auto* t = reinterpret_cast<sockaddr_in6*>(&target);
        t->sin6_family = AF_INET6;
        t->sin6_port = htons(port);
        ::inet_pton(AF_INET6, connectTo, &t->sin6_addr);
        targetLength = sizeof *t;
    } else {
        auto* t = reinterpret_cast<sockaddr_in*>(&target);
        t->sin_family = AF_INET;
        t->sin_port = htons(port);
        ::inet_pton(AF_INET, connectTo, &t->sin_addr);
        targetLength = sizeof *t;
    }
    pair->peer = ::socket(v6Target ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    // A small receive window makes the sender's queue fill after a few
    // hundred kilobytes instead of megabytes.
    if (peerReceiveBuffer > 0)
        ::setsockopt(pair->peer, SOL_SOCKET, SO_RCVBUF, &peerReceiveBuffer, sizeof peerReceiveBuffer);
    if (::connect(pair->peer, reinterpret_cast<sockaddr*>(&target), targetLength) != 0) {
        ::close(listener);
        return nullptr;
    }
    pair->accepted = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    sockaddr_in6 local{};
    socklen_t localLength = sizeof local;
    ::getsockname(pair->peer, reinterpret_cast<sockaddr*>(&local), &localLength);
    pair->peerPort = ntohs(local.sin6_port); // sin_port sits at the same place
    ::fcntl(pair->peer, F_SETFL, ::fcntl(pair->peer, F_GETFL) | O_NONBLOCK);
    return pair->accepted >= 0 ? std::move(pair) : nullptr;
}

// What the socket reported, in order.
struct Record {
    QByteArray received;
    int drained = 0;
    int disconnected = 0;
    std::vector<std::pair<int, QString>> errors;
    explicit Record(ClientSocket& socket) {
        QObject::connect(&socket, &ClientSocket::received,
                         [this](const char* data, qsizetype size) { received.append(data, size); });
        QObject::connect(&socket, &ClientSocket::drained, [this] { ++drained; });
        QObject::connect(&socket, &ClientSocket::disconnected, [this] { ++disconnected; });
        QObject::connect(&socket, &ClientSocket::errorOccurred,
                         [this](int number, const QString& text) { errors.emplace_back(number, text); });
    }
};

// Everything the peer can read now, and whether it saw the orderly end.
QByteArray drainPeer(int fd, bool* ended = nullptr) {
    ssize_t last = -1;
    const QByteArray out = receiveAvailable(fd, &last);
    if (ended && last == 0) *ended = true;
    return out;
}

// Adds to `got` what the peer receives until the connection ends; false when
// it has not ended within timeoutMs.
bool drainPeerUntilEnd(int fd, QByteArray& got, int timeoutMs = 10000) {
    bool ended = false;
    return waitUntil(
        [&] {
            got += drainPeer(fd, &ended);
            return ended;
        },
        timeoutMs);
}

QByteArray pattern(qsizetype size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) % 251);
    return bytes;
}

// Fills the socket until the system takes no more and bytes wait.
QByteArray fillUntilQueued(ClientSocket& socket) {
    QByteArray sent;
    for (int i = 0; socket.bytesToWrite() == 0 && i < 4096; ++i) {
        const QByteArray piece = pattern(64 * 1024, i);
        socket.send(piece.constData(), piece.size());
        sent += piece;
    }
    return sent;
}

} // namespace

TEST(ClientSocket, ReceivesWhatThePeerSendsAndItsClose) {
    auto pair = tcpPair();
    ASSERT_TRUE(pair);
    ClientSocket socket(pair->hand());
    Record record(socket);
    // More than one receive takes: the rest is reported in later turns.
    const QByteArray request = pattern(300 * 1024, 1);
    qsizetype at = 0;
    ASSERT_TRUE(waitUntil([&] {
        if (at < request.size()) {
            const ssize_t n =
                ::send(pair->peer, request.constData() + at, std::size_t(request.size() - at), 0);
            if (n > 0) at += n;
        }
        return record.received.size() == request.size();
    }));
    EXPECT_EQ(record.received, request);
    EXPECT_EQ(record.disconnected, 0);
    ::shutdown(pair->peer, SHUT_WR);
    ASSERT_TRUE(waitUntil([&] { return record.disconnected > 0; }));
    settle(30);
    EXPECT_EQ(record.disconnected, 1);
    EXPECT_TRUE(record.errors.empty());
    EXPECT_TRUE(socket.isClosed());
    EXPECT_EQ(record.received, request);
}

TEST(ClientSocket, PeerAddressAsTheLogWritesIt) {
    struct Case {
        const char* name;
        int listenFamily;
        const char* connectTo;
        QString expected;
    };
    const Case cases[] = {
        {"IPv4 listener", AF_INET, "127.0.0.1", QStringLiteral("127.0.0.1")},
        {"IPv4 client of a dual-stack listener", AF_INET6, "127.0.0.1", QStringLiteral("127.0.0.1")},
        {"IPv6 client", AF_INET6, "::1", QStringLiteral("::1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pair = tcpPair(c.listenFamily, c.connectTo);
        if (!pair && c.listenFamily == AF_INET6) {
            std::printf("[ SKIPPED  ] %s: no IPv6 loopback here\n", c.name);
            continue;
        }
        ASSERT_TRUE(pair);
        ClientSocket socket(pair->hand());
        EXPECT_EQ(socket.peerAddressText(), c.expected);
        EXPECT_EQ(socket.peerPort(), pair->peerPort);
    }
}

TEST(ClientSocket, WhatTheSystemDoesNotTakeWaitsAndFollowsInOrder) {
    auto pair = tcpPair(AF_INET, "127.0.0.1", 16 * 1024);
    ASSERT_TRUE(pair);
    ClientSocket socket(pair->hand());
    Record record(socket);
    QByteArray sent = fillUntilQueued(socket);
    ASSERT_GT(socket.bytesToWrite(), 0);
    // Sent while bytes wait: behind them, not past them.
    const QByteArray tail = "and the tail";
    socket.send(tail.constData(), tail.size());
    sent += tail;
    settle(50);
    EXPECT_EQ(record.drained, 0) << "drained while the peer read nothing";
    EXPECT_GT(socket.bytesToWrite(), 0);

    QByteArray got;
    ASSERT_TRUE(waitUntil(
        [&] {
            got += drainPeer(pair->peer);
            return got.size() >= sent.size();
        },
        10000));
    EXPECT_EQ(got.size(), sent.size());
    EXPECT_TRUE(got == sent) << "bytes lost, repeated or out of order";
    ASSERT_TRUE(waitUntil([&] { return record.drained > 0; }));
    EXPECT_EQ(socket.bytesToWrite(), 0);
    // Drained once; no more notices while nothing waits.
    settle(50);
    EXPECT_EQ(record.drained, 1);
    EXPECT_TRUE(socket.isConnected());
    EXPECT_TRUE(record.errors.empty());
    // With nothing waiting, a send goes out at once.
    socket.send("x", 1);
    EXPECT_EQ(socket.bytesToWrite(), 0);
    EXPECT_TRUE(waitUntil([&] { return drainPeer(pair->peer) == "x"; }));
}

TEST(ClientSocket, GracefulCloseFlushesWhatWaitsFirst) {
    auto pair = tcpPair(AF_INET, "127.0.0.1", 16 * 1024);
    ASSERT_TRUE(pair);
    ClientSocket socket(pair->hand());
    Record record(socket);
    const QByteArray sent = fillUntilQueued(socket);
    ASSERT_GT(socket.bytesToWrite(), 0);
    socket.disconnectFromHost();
    EXPECT_FALSE(socket.isClosed());
    EXPECT_FALSE(socket.isConnected());
    // Nothing more is taken once closing.
    socket.send("late", 4);
    settle(30);
    EXPECT_EQ(record.disconnected, 0) << "closed before what waited went out";
    QByteArray got;
    ASSERT_TRUE(drainPeerUntilEnd(pair->peer, got));
    EXPECT_TRUE(got == sent) << got.size() << " of " << sent.size();
    EXPECT_EQ(record.disconnected, 1);
    EXPECT_EQ(record.drained, 0);
    EXPECT_TRUE(socket.isClosed());
    EXPECT_TRUE(record.errors.empty());
}

TEST(ClientSocket, AbortDropsWhatWaitsAndClosesAtOnce) {
    auto pair = tcpPair(AF_INET, "127.0.0.1", 16 * 1024);
    ASSERT_TRUE(pair);
    ClientSocket socket(pair->hand());
    Record record(socket);
    const QByteArray sent = fillUntilQueued(socket);
    ASSERT_GT(socket.bytesToWrite(), 0);
    socket.abort();
    EXPECT_TRUE(socket.isClosed());
    EXPECT_EQ(record.disconnected, 1);
    EXPECT_EQ(socket.bytesToWrite(), 0);
    QByteArray got;
    // The peer sees the end, never the dropped bytes.
    ASSERT_TRUE(drainPeerUntilEnd(pair->peer, got));
    EXPECT_LT(got.size(), sent.size());
    EXPECT_TRUE(sent.startsWith(got));
    socket.abort();
    settle(30);
    EXPECT_EQ(record.disconnected, 1);
    EXPECT_TRUE(record.errors.empty());
}

TEST(ClientSocket, PeerResetIsReportedWithItsNumberThenTheClose) {
    struct Case {
        const char* name;
        bool whileQueued; // the reset meets a queue draining, else a receive
    };
    for (const Case c : {Case{"while receiving", false}, Case{"while bytes wait", true}}) {
        SCOPED_TRACE(c.name);
        auto pair = tcpPair(AF_INET, "127.0.0.1", 16 * 1024);
        ASSERT_TRUE(pair);
        ClientSocket socket(pair->hand());
        Record record(socket);
        if (c.whileQueued) {
            fillUntilQueued(socket);
            ASSERT_GT(socket.bytesToWrite(), 0);
        }
        // Closing with unread bytes, or with a zero linger, sends a reset.
        const linger hard{1, 0};
        ::setsockopt(pair->peer, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        ::close(std::exchange(pair->peer, -1));
        ASSERT_TRUE(waitUntil([&] { return record.disconnected > 0; }));
        ASSERT_EQ(record.errors.size(), 1u);
        EXPECT_EQ(record.errors[0].first, 10054);
        EXPECT_FALSE(record.errors[0].second.isEmpty());
        EXPECT_EQ(record.disconnected, 1);
        EXPECT_TRUE(socket.isClosed());
        EXPECT_EQ(socket.bytesToWrite(), 0);
        // Sending to it now is a no-op, not a second report.
        socket.send("x", 1);
        settle(30);
        EXPECT_EQ(record.errors.size(), 1u);
        EXPECT_EQ(record.disconnected, 1);
    }
}
