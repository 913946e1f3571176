#pragma once
// A small host that answers dynamic requests and keeps every log event, and
// a raw client that speaks bytes to the server over 127.0.0.1.
#include "service/http/Rozedaro.h"
#include <QByteArray>
#include <QTcpSocket>
#include <functional>
#include <sys/types.h>
#include <vector>

namespace httptest {

// Runs the event loop until cond holds or timeoutMs passed; returns cond().
bool waitUntil(const std::function<bool()>& cond, int timeoutMs = 5000);
// Runs the event loop for ms (to show that something does NOT happen).
void settle(int ms);

// Everything a non-blocking descriptor holds now, without waiting. How the
// reading stopped: `last` is recv's result (0 for the peer's orderly end)
// and `error` its errno when that was negative.
QByteArray receiveAvailable(int fd, ssize_t* last = nullptr, int* error = nullptr);

struct DynamicCall {
    QString Method, URI, Params;
    service::http::HeaderMap Headers;
    qint16 ClientIndex = 0;
};

struct LoggedEvent {
    service::http::ZizeEvent Event;
    qint16 ClientIndex = 0;
};

class TestHost : public service::http::RozedaroHost {
public:
    // What the host answers; the default sets 200 "ok" JSON with "Allow: GET".
    std::function<void(const DynamicCall&, service::http::DynamicResponse&)> answer;
    std::vector<DynamicCall> calls;
    std::vector<LoggedEvent> events;
    int running = 0;    // handlers running now
    int maxRunning = 0; // most handlers ever running at once

    TestHost();
    void DynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                        const service::http::HeaderMap& ReqHeaders, service::http::DynamicResponse& Response,
                        qint16 ClientIndex) override;
    void LogEvent(const service::http::ZizeEvent& Event, qint16 ClientIndex) override;

    // Request events (EventType 2) only.
    std::vector<LoggedEvent> requestEvents() const;
};

class RawClient {
public:
    explicit RawClient(quint16 port);
    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& bytes);
    // Everything received so far (the event loop has to run to receive).
    const QByteArray& received();
    // Waits until at least n bytes have been received.
    bool waitForBytes(qsizetype n, int timeoutMs = 5000);
    // Waits until one whole response (head and Content-Length bytes, or the head
    // only when headOnly) is received, and takes it off the received bytes.
    QByteArray takeResponse(bool headOnly = false, int timeoutMs = 5000);
    // Waits until the server closed the connection.
    bool waitForClose(int timeoutMs = 5000);
    bool closedByServer() const { return closed_; }
    quint16 localPort() const { return localPort_; }
    void abort() { socket_.abort(); }

private:
    QTcpSocket socket_;
    QByteArray received_;
    bool closed_ = false;
    quint16 localPort_ = 0;
};

// A bare, non-blocking connection to 127.0.0.1:port that reads only when
// told, for a slow reader (receiveBuffer: a small window) or a hard reset.
class BareClient {
public:
    explicit BareClient(quint16 port, int receiveBuffer = 0);
    ~BareClient();
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;
    bool connected() const { return fd_ >= 0; }
    void send(const QByteArray& bytes);
    // What the server has sent and the system holds now; runs no event loop.
    QByteArray readNow(bool* ended = nullptr);
    // Reads while running the event loop until n bytes have arrived.
    QByteArray readUntil(qsizetype n, int timeoutMs = 10000);
    // Closes with a reset instead of an orderly end.
    void reset();

private:
    int fd_ = -1;
};

// The response with its Date and Last-Modified values replaced by "<date>",
// after checking that they have the HTTP date form.
QByteArray maskDates(const QByteArray& response);

// The header lines every response carries after its own, for the origin the
// fixtures use.
QByteArray serverHeaderBlock();
inline const QString kOrigin = QStringLiteral("http://his.example:8080");

} // namespace httptest
