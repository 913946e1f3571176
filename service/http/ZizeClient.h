#pragma once
// One connection slot of the HTTP server: it serves one client connection at
// a time, assembles each request, answers it (a static file, an error page or
// the host's dynamic answer), keeps the connection for the next request unless
// the client asked to close it, and reports every request and socket problem.
#include "service/http/RequestParser.h"
#include "service/http/RozedaroHost.h"
#include "service/http/ZizeEvent.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <limits>
#include <optional>
#include <vector>

namespace service::http {

class ClientSocket;
class Rozedaro;

class ZizeClient : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kChunkSize = 8192; // a static file goes out in chunks of this size

    explicit ZizeClient(Rozedaro& owner);
    ~ZizeClient() override;

    // --- for the owner ----------------------------------------------------
    bool InUse() const { return inUse_; }
    qint16 Index() const { return index_; }
    void Init(qint16 IndexValue) { index_ = IndexValue; }
    // Takes a pending connection's descriptor.
    void Accept(qintptr descriptor);
    void Shutdown() { closeConnection(); }
    // Whether the connection blocks nobody while it is silent: between two
    // requests of a keep-alive connection, or connected without a byte of a
    // request for more than graceMs. How long it has been silent in silentMs.
    bool Evictable(int graceMs, qint64* silentMs = nullptr) const;
    // Milliseconds until a connection still inside its grace becomes
    // evictable; -1 when it will not by waiting alone.
    qint64 MsUntilEvictable(int graceMs) const;
    // Closes a silent connection so that a waiting one can take the slot;
    // logged like a time-out.
    void Evict();
    // Called by the owner when this slot's waiting dynamic request may run.
    void RunWaitingRequest();

    ParseState State() const { return parser_.State(); }

private:
    enum class Timer { None, Request, Idle };

    // Receiving and acting on requests.
    void onDataArrival(const char* data, qsizetype size);
    void parseBuffered();
    void ProcessRequest(ParsedRequest request);
    void answerStatic(const QString& method, const QString& target, const HeaderMap& headers,
                      ZizeEvent& record);
    void answerDynamic(const QString& method, const QString& uri, const QString& params,
                       const HeaderMap& headers);
    void finishRequest(ZizeEvent& record);

    // Sending.
    void SendStatus(double status);
    void SendError(const QString& pageText, bool withBody);
    void SendDynamicHeaders(float status, const QString& statusText, const QString& mime,
                            const QString& extraHeaders);
    void SendFileHeaders(const QString& path, qint64 length, const QDateTime& lastWrite);
    void AppendOut(QStringView text);
    QByteArray TakeOut();
    // more: the next chunk follows at once.
    void send(const QByteArray& bytes, bool more = false);
    void onBytesWritten();
    void pump();
    void SendComplete();

    // Connection life.
    void onClose();
    void onSocketError(int number, const QString& description);
    void onError(int number, const QString& description);
    void closeConnection();
    void closeFile();
    void startTimer(Timer which);
    void startHeadTimer();
    void stopHeadTimer() { headDeadline_ = kNoDeadline; }
    bool headTimerRunning() const { return headDeadline_ != kNoDeadline; }
    void armTimer();
    void onTimer();
    void onTimeout();
    void onHeadTimeout();
    bool idleBetweenRequests() const;
    void logSocketEvent(qint32 type, qint32 number, const QString& description);

    Rozedaro& owner_;
    ClientSocket* wskClient = nullptr;
    quint64 connection_ = 0; // counts connections, so a late answer never reaches a later one
    qint16 index_ = 0;
    bool inUse_ = false;
    bool closeAfterResponse_ = false;
    QString remoteIP_;
    qint32 remotePort_ = 0;

    RequestParser parser_;
    bool answering_ = false; // a request is being answered; later ones wait in the buffer
    bool headOnly_ = false;  // the request being answered is a HEAD
    QString httpVersion_;

    // A dynamic request parsed while another handler runs.
    struct Waiting {
        QString Method, URI, Params;
        HeaderMap Headers;
        ZizeEvent Record;
    };
    std::optional<Waiting> waiting_;

    QByteArray sendBuffer_;
    QByteArray responseBody_;
    bool bodyPending_ = false;
    bool sendOutstanding_ = false;
    // Above 0 while a request is acted on or sends are being completed:
    // completions are then taken up by the running pump, never recursively.
    int busy_ = 0;
    struct Busy; // counts busy_ for one connection only

    qint16 openFile_ = 0;
    qint64 fullChunksLeft_ = 0;
    qint32 rest_ = 0;
    QByteArray chunkBuffer_;

    // The time-outs are deadlines on the monotonic clock, in milliseconds,
    // watched by one timer. A keep-alive connection moves its deadlines on
    // every request; re-arming a timer each time would register and
    // unregister it with the event dispatcher on every request. The timer is
    // left running while it fires no later than the nearest deadline, and
    // when it fires early it is armed again for the rest.
    static constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();
    QTimer timer_;
    qint64 timerDue_ = kNoDeadline; // when timer_ fires, while it runs
    Timer timerKind_ = Timer::None;
    qint64 kindDeadline_ = kNoDeadline;
    // The head of the current request must be complete within the head
    // time-out: from the connection's start for its first request, from the
    // first byte for each later one.
    qint64 headDeadline_ = kNoDeadline;
    int requestsServed_ = 0; // on this connection
    QElapsedTimer silentSince_; // the last byte received or the last answer sent

    // A socket closed while its own receive event is still on the stack (the
    // host's handler ran a nested event loop) is released only once that
    // event has returned.
    int receiveDepth_ = 0;
    std::vector<QPointer<ClientSocket>> retired_;
    void release(ClientSocket* socket);
};

// The slot is busy with one connection; a connection that closes meanwhile
// (in the host's nested event loop) leaves the next one free of it.
struct ZizeClient::Busy {
    ZizeClient& slot;
    const quint64 connection;
    explicit Busy(ZizeClient& s) : slot(s), connection(s.connection_) { ++slot.busy_; }
    ~Busy() {
        if (slot.connection_ == connection) --slot.busy_;
    }
};

} // namespace service::http
