#include "tests/service/http/HttpTestSupport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace httptest {

bool waitUntil(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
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
    ++running;
    maxRunning = std::max(maxRunning, running);
    // Every call must come fresh.
    EXPECT_EQ(Response.RespStatus, 0);
    EXPECT_TRUE(Response.RespBody.isEmpty());
    calls.push_back({Method, URI, Params, ReqHeaders, ClientIndex});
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
    socket_.waitForConnected(3000);
    localPort_ = socket_.localPort();
}

void RawClient::send(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.flush();
}

const QByteArray& RawClient::received() {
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
    if (total < 0 || received_.size() < total) return {};
    QByteArray response = received_.left(total);
    received_.remove(0, total);
    return response;
}

bool RawClient::waitForClose(int timeoutMs) {
    return waitUntil([&] { return closed_; }, timeoutMs);
}

QByteArray maskDates(const QByteArray& response) {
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
    return "Server:@tarnels1.7\r\nX-Powered-By:Qt Network on Linux\r\n"
           "X-MESSAGE:Selamat menunaikan ibadah puasa\r\nAccess-Control-Allow-Origin: " +
           kOrigin.toLatin1();
}

} // namespace httptest
