/*
 * Implements the HTTP test helpers: event-loop waits, a host that records each dynamic request and
 * log event, and two loopback clients. RawClient is a Qt socket that receives only while the event
 * loop runs and splits responses by Content-Length. BareClient is a non-blocking POSIX descriptor
 * that reads only when asked, for slow readers and hard resets. The server runs in the same
 * process, so every wait has to keep processing events for it to serve. maskDates and
 * serverHeaderBlock help build expected responses that can be compared byte for byte.
 */
#include "tests/service/http/HttpTestSupport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace httptest {

bool waitUntil(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        // At the deadline the condition is checked once more, so a change made by the last batch
        // of events still counts.
        if (clock.elapsed() > timeoutMs) return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TestHost::TestHost() {
    // This default answer gives the same bytes as the bench host's reply.
    answer = [](const DynamicCall&, service::http::DynamicResponse& r) {
        r.RespStatus = 200;
        r.RespStatusText = QStringLiteral("ok");
        r.RespMIME = QStringLiteral("application/json");
        r.RespExtraHeaders = QStringLiteral("Allow: GET\r\n");
        r.RespBody = QByteArray("\xEF\xBB\xBF{\"Status\":\"Ok!!\"}");
    };
}

void TestHost::DynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                              const service::http::HeaderMap& ReqHeaders,
                              service::http::DynamicResponse& Response, qint16 ClientIndex) {
    // running goes up before the answer runs and down after it. maxRunning above 1 therefore shows
    // a handler was entered again while one was still running.
    ++running;
    maxRunning = std::max(maxRunning, running);
    // Every call must come fresh.
    EXPECT_EQ(Response.RespStatus, 0);
    EXPECT_TRUE(Response.RespBody.isEmpty());
    calls.push_back({Method, URI, Params, ReqHeaders, ClientIndex});
    // This is a copy, not a reference into calls: a nested request during answer pushes onto calls
    // and may move its elements.
    const DynamicCall call = calls.back();
    if (answer) answer(call, Response);
    --running;
}

void TestHost::LogEvent(const service::http::ZizeEvent& Event, qint16 ClientIndex) {
    events.push_back({Event, ClientIndex});
}

std::vector<LoggedEvent> TestHost::requestEvents() const {
    std::vector<LoggedEvent> out;
    for (const auto& e : events)
        if (e.Event.EventType == 2) out.push_back(e);
    return out;
}

RawClient::RawClient(quint16 port) {
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { received_ += socket_.readAll(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { closed_ = true; });
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    // This blocks for up to three seconds. If the connection failed, localPort_ stays 0.
    socket_.waitForConnected(3000);
    localPort_ = socket_.localPort();
}

void RawClient::send(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.flush();
}

const QByteArray& RawClient::received() {
    // One pass of events pulls in any bytes already waiting before the buffer is returned.
    QCoreApplication::processEvents();
    return received_;
}

bool RawClient::waitForBytes(qsizetype n, int timeoutMs) {
    return waitUntil([&] { return received_.size() >= n; }, timeoutMs);
}

QByteArray RawClient::takeResponse(bool headOnly, int timeoutMs) {
    qsizetype total = -1;
    waitUntil(
        [&] {
            // Example: "\r\n\r\n" found at index 96 with "Content-Length:5" gives a total of 96 +
            // 4 + 5 = 105 bytes. The head is cut at end + 2 so the last header line keeps its CR
            // LF for the pattern.
            const qsizetype end = received_.indexOf("\r\n\r\n");
            if (end < 0) return false;
            qsizetype length = 0;
            static const QRegularExpression cl(QStringLiteral("\r\nContent-Length:(\\d+)\r\n"));
            const auto m = cl.match(QString::fromLatin1(received_.left(end + 2)));
            if (m.hasMatch() && !headOnly) length = m.captured(1).toLongLong();
            total = end + 4 + length;
            return received_.size() >= total;
        },
        timeoutMs);
    // On timeout the result is empty and the received bytes are kept.
    if (total < 0 || received_.size() < total) return {};
    QByteArray response = received_.left(total);
    // Only this response is removed, so a following pipelined response stays for the next call.
    received_.remove(0, total);
    return response;
}

bool RawClient::waitForClose(int timeoutMs) {
    return waitUntil([&] { return closed_; }, timeoutMs);
}

QByteArray receiveAvailable(int fd, ssize_t* last, int* error) {
    QByteArray out;
    char buffer[65536];
    for (;;) {
        // On a non-blocking descriptor, the loop ends either at the peer's end (0) or at -1, which
        // with EAGAIN just means nothing more for now.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (last) *last = n;
            if (error) *error = n < 0 ? errno : 0;
            return out;
        }
        out.append(buffer, n);
    }
}

BareClient::BareClient(quint16 port, int receiveBuffer) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    // The receive buffer is set before connect, so the small window already applies during the
    // handshake.
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On failure fd_ stays -1 and connected() reports false.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    fd_ = fd;
}

BareClient::~BareClient() {
    if (fd_ >= 0) ::close(fd_);
}

void BareClient::send(const QByteArray& bytes) {
    qsizetype done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        // With MSG_NOSIGNAL a closed peer gives an error instead of SIGPIPE. When nothing is sent,
        // the event loop runs so the server can read and free space.
        const ssize_t n =
            ::send(fd_, bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QByteArray BareClient::readNow(bool* ended) {
    if (fd_ < 0) return {};
    ssize_t last = 0;
    int error = 0;
    const QByteArray out = receiveAvailable(fd_, &last, &error);
    // ended is true on an orderly end or on any error other than would-block.
    if (ended) *ended = last == 0 || (error != EAGAIN && error != EWOULDBLOCK);
    return out;
}

QByteArray BareClient::readUntil(qsizetype n, int timeoutMs) {
    QByteArray out;
    waitUntil(
        [&] {
            out += readNow();
            return out.size() >= n;
        },
        timeoutMs);
    return out;
}

void BareClient::reset() {
    if (fd_ < 0) return;
    // Linger on with a zero timeout makes close send a reset and drop any unsent data.
    const linger hard{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(fd_);
    fd_ = -1;
}

QByteArray maskDates(const QByteArray& response) {
    // Only a value in exact HTTP date form is replaced. Any other value stays, so the comparison
    // fails.
    static const QRegularExpression date(QStringLiteral(
        "\r\n(Date|Last-Modified):(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} \\d\\d:\\d\\d:\\d\\d GMT\r\n"));
    QString text = QString::fromLatin1(response);
    // Twice, since neighbouring lines share their CR LF.
    text.replace(date, QStringLiteral("\r\n\\1:<date>\r\n"));
    text.replace(date, QStringLiteral("\r\n\\1:<date>\r\n"));
    return text.toLatin1();
}

QByteArray serverHeaderBlock() {
    // The block ends after the origin without CR LF; errorHead and fileHead append the blank line.
    return "Server:@tarnels1.7\r\nX-Powered-By:Qt Network on Linux\r\n"
           "X-MESSAGE:Selamat menunaikan ibadah puasa\r\nAccess-Control-Allow-Origin: " +
           kOrigin.toLatin1();
}

} // namespace httptest
