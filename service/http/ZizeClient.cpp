// Receiving and acting on requests, and the life of the connection.
#include "service/http/ZizeClient.h"
#include "common/error/ComError.h"
#include "service/http/AnsiText.h"
#include "service/http/ClientSocket.h"
#include "service/http/FileTable.h"
#include "service/http/Rozedaro.h"
#include "service/http/SocketErrors.h"
#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace service::http {

namespace {

// Deadlines use the steady clock, so changes to the wall-clock time never move them.
qint64 nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// For example, 2500 ms becomes "2.5" in the time-out messages.
QString secondsText(int ms) {
    return QString::number(ms / 1000.0);
}

} // namespace

ZizeClient::ZizeClient(Rozedaro& owner) : owner_(owner) {
    timer_.setSingleShot(true);
    // A coarse timer may fire late by a twentieth of the interval it was
    // armed with, which need not be the deadline's own.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ZizeClient::onTimer);
}

// Signals are disconnected before the abort, so the abort's own notices do not reach this slot
// while it is being destroyed.
ZizeClient::~ZizeClient() {
    if (wskClient) {
        wskClient->disconnect(this);
        wskClient->abort();
    }
    closeFile();
}

void ZizeClient::Accept(qintptr descriptor) {
    inUse_ = true;
    parser_.Reset();
    closeAfterResponse_ = false;
    answering_ = false;
    // A new connection number makes any Busy guard or handler answer left from the previous
    // connection stale.
    ++connection_;
    // Bytes the client sent while it waited for the slot are reported by
    // the socket's first turn in the event loop.
    auto* connection = new ClientSocket(descriptor, this);
    wskClient = connection;
    remoteIP_ = connection->peerAddressText();
    remotePort_ = connection->peerPort();
    connect(connection, &ClientSocket::received, this, &ZizeClient::onDataArrival);
    connect(connection, &ClientSocket::drained, this, &ZizeClient::onBytesWritten);
    connect(connection, &ClientSocket::disconnected, this, &ZizeClient::onClose);
    connect(connection, &ClientSocket::errorOccurred, this, &ZizeClient::onSocketError);
    // The head time-out first: it is the nearer one, so the timer is armed once.
    startHeadTimer();
    startTimer(Timer::Idle);
    // A fresh connection has served nothing yet, so it counts as evictable only after the grace
    // period (see Evictable).
    requestsServed_ = 0;
    silentSince_.start();
}

void ZizeClient::onDataArrival(const char* data, qsizetype size) {
    if (!wskClient) return;
    // Counts nested deliveries: the host's handler can run an event loop that delivers more data
    // or closes the socket while this call is still on the stack.
    ++receiveDepth_;
    silentSince_.restart();
    parser_.Append(QByteArray::fromRawData(data, size));
    // While an answer is under way, later requests wait in the buffer.
    if (!answering_) parseBuffered();
    // Sockets retired during this delivery are released only by the outermost call, once no frame
    // still uses them.
    if (--receiveDepth_ == 0 && !retired_.empty()) {
        auto retired = std::move(retired_);
        retired_.clear();
        for (const QPointer<ClientSocket>& socket : retired)
            if (socket) release(socket);
    }
}

void ZizeClient::parseBuffered() {
    // Keeps answering complete requests from the buffer until one is still being answered or the
    // slot has closed.
    while (inUse_ && !answering_) {
        switch (parser_.Parse()) {
        case RequestParser::Result::NeedMore:
            // The request time-out starts once a request has begun, that is, bytes are buffered or
            // the parser is past the request line. It is not restarted while it already runs, so
            // it counts from the start of the request.
            if ((parser_.HasBufferedData() || parser_.State() != ParseState::AwaitingRequestLine) &&
                timerKind_ != Timer::Request)
                startTimer(Timer::Request);
            // The head time-out covers only the request line and headers, so it stops once the
            // body is being read.
            if (parser_.State() == ParseState::AwaitingBody)
                stopHeadTimer();
            else if ((parser_.HasBufferedData() || parser_.State() != ParseState::AwaitingRequestLine) &&
                     !headTimerRunning())
                startHeadTimer();
            return;
        // A request whose body length cannot be known cannot be framed, so the connection is
        // logged and closed.
        case RequestParser::Result::BadContentLength: {
            ZizeEvent record;
            record.EventType = kEventRequest;
            record.EventSubtype = kRequestMalformed;
            record.IP = remoteIP_;
            record.Port = remotePort_;
            record.Method = QStringLiteral("ERROR");
            record.Text = QStringLiteral("Bad Content-Length header value: ") + parser_.BadValue();
            owner_.RaiseLogEvent(record, index_);
            closeConnection();
            return;
        }
        case RequestParser::Result::Complete: {
            // The Busy guard ends with this scope, before pump() takes up the sending.
            Busy busy(*this);
            ProcessRequest(parser_.TakeRequest());
        }
            pump();
            break;
        }
    }
}

void ZizeClient::ProcessRequest(ParsedRequest request) {
    // From here on, later pipelined requests stay in the parser's buffer until this answer is
    // done.
    answering_ = true;
    startTimer(Timer::None);
    stopHeadTimer();
    const RequestLineParts parts = SplitRequestLine(request.RequestLine);

    ZizeEvent record;
    record.EventType = kEventRequest;
    record.IP = remoteIP_;
    record.Port = remotePort_;

    // A request line needs a method, a target and a version; anything else is logged as malformed
    // and closes the connection.
    if (parts.PartCount != 3) {
        record.EventSubtype = kRequestMalformed;
        record.Method = QStringLiteral("ERROR");
        record.Text = QStringLiteral("Bad Request Line: ") + request.RequestLine;
        owner_.RaiseLogEvent(record, index_);
        closeConnection();
        return;
    }

    const std::optional<QString> connectionHeader = request.Headers.Value(QStringLiteral("CONNECTION"));
    if (connectionHeader && ansiUpper(*connectionHeader) == QLatin1String("CLOSE"))
        closeAfterResponse_ = true;

    httpVersion_ = ansiUpper(parts.Version);
    record.Method = parts.Method;
    record.Text = parts.Target;
    record.HTTPVersion = httpVersion_;

    QString target = parts.Target;
    // From here on the target uses backslashes, both for the query split and for the static path.
    target.replace(u'/', u'\\');
    const qsizetype query = target.indexOf(u'?');
    const QString& method = parts.Method;

    headOnly_ = method == QLatin1String("HEAD");
    // GET or HEAD without a '?' serves a file, HEAD with a query gets 501, GET with a query and
    // POST go to the host's handler, and any other method closes the connection.
    if ((method == QLatin1String("GET") || headOnly_) && query < 0) {
        record.EventSubtype = kRequestStatic;
        answerStatic(method, target, request.Headers, record);
    } else if (headOnly_) {
        SendStatus(501);
    } else if (method == QLatin1String("GET") || method == QLatin1String("POST")) {
        const bool isGet = method == QLatin1String("GET");
        record.EventSubtype = isGet ? kRequestQuery : kRequestPost;
        // For GET, the URI is the part before '?' and the parameters are the part after it. For
        // POST, the whole target is the URI and the body, as text, is the parameters.
        Waiting work{method, isGet ? target.left(query) : target,
                     isGet ? target.mid(query + 1) : ansiToText(request.Body), std::move(request.Headers),
                     record};
        if (!owner_.EnterDynamicRequest(this)) {
            // Another request's handler is running: this one waits its turn.
            waiting_ = std::move(work);
            return;
        }
        answerDynamic(work.Method, work.URI, work.Params, work.Headers);
    } else {
        record.EventSubtype = kRequestOtherMethod;
        closeConnection();
    }
    // A waiting request returned above; it is logged later by RunWaitingRequest.
    owner_.RaiseLogEvent(record, index_);
}

void ZizeClient::RunWaitingRequest() {
    if (!waiting_) return;
    Waiting work = std::move(*waiting_);
    waiting_.reset();
    {
        Busy busy(*this);
        answerDynamic(work.Method, work.URI, work.Params, work.Headers);
        owner_.RaiseLogEvent(work.Record, index_);
    }
    pump();
}

void ZizeClient::answerDynamic(const QString& method, const QString& uri, const QString& params,
                               const HeaderMap& headers) {
    // The connection number is kept so the answer can be matched against the connection once the
    // handler returns.
    const quint64 connection = connection_;
    DynamicResponse response;
    owner_.RaiseDynamicRequest(method, uri, params, headers, response, index_);
    // The handler may have run a nested event loop in which this connection
    // closed (and the slot perhaps took another one): the answer is dropped.
    if (connection != connection_ || !inUse_) return;
    // A status of 0 means the handler gave no answer, so the client gets 501.
    if (response.RespStatus != 0) {
        responseBody_ = std::move(response.RespBody);
        // bodyPending_ is set only when there is a body, so an empty body sends headers alone.
        bodyPending_ = !responseBody_.isEmpty();
        SendDynamicHeaders(response.RespStatus, response.RespStatusText, response.RespMIME,
                           response.RespExtraHeaders);
    } else {
        SendStatus(501);
    }
}

void ZizeClient::answerStatic(const QString& method, const QString& target, const HeaderMap& headers,
                              ZizeEvent& record) {
    QString relative = target; // no URL decoding: "%20" names a file with those three characters
    // A target ending in a backslash names a folder, so the default page is appended.
    if (relative.endsWith(u'\\')) relative += owner_.DefaultPage();
    const QString folder = owner_.VDirPath();
    const QString resolved = Rozedaro::ResolvePath(folder + relative);
    // The trailing slash keeps a sibling folder from passing the check. With folder "/srv/www",
    // "/srv/www2/x" does not start with "/srv/www/".
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!resolved.startsWith(inside)) {
        SendStatus(403);
        return;
    }
    const QFileInfo info(resolved);
    if (!info.exists()) {
        SendStatus(404);
        return;
    }
    if (info.isDir()) {
        SendStatus(403);
        return;
    }
    // Whole seconds, as sent in Last-Modified, so that a client's
    // If-Modified-Since of that value matches.
    QDateTime lastWrite = info.lastModified();
    // Drops the milliseconds.
    lastWrite.setTime(QTime(lastWrite.time().hour(), lastWrite.time().minute(), lastWrite.time().second()));

    // HEAD sends the headers alone; no file is opened.
    if (method == QLatin1String("HEAD")) {
        SendFileHeaders(resolved, info.size(), lastWrite);
        return;
    }
    if (const std::optional<QString> since = headers.Value(QStringLiteral("IF-MODIFIED-SINCE"))) {
        // The 304 answer is sent unless the client's date is strictly earlier than the last write,
        // so an equal date also gets 304.
        if (!(Rozedaro::UTCParseString(*since) < Rozedaro::UTCDateTime(lastWrite))) {
            SendStatus(304);
            return;
        }
    }
    qint16 number = 0;
    try {
        number = Rozedaro::GetFreeFile();
    } catch (const common::ComError&) {
        owner_.RaiseLogEvent(record, index_);
        record.EventSubtype = kRequestNoFileNumber;
        record.Text = QStringLiteral("Ran out of file numbers");
        SendStatus(500.13);
        return;
    }
    FileTable& files = FileTable::Instance();
    if (!files.OpenForReading(number, resolved)) {
        SendStatus(404);
        return;
    }
    openFile_ = number;
    // For example, a 20000-byte file gives 2 full chunks of 8192 and a rest of 3616.
    const qint64 length = files.File(number)->size();
    fullChunksLeft_ = length / kChunkSize;
    rest_ = qint32(length % kChunkSize);
    SendFileHeaders(resolved, length, lastWrite);
}

void ZizeClient::onClose() {
    closeConnection();
}

void ZizeClient::onSocketError(int number, const QString& description) {
    // The peer closing is the close notice, not an error.
    if (number == kConnectionReset) return;
    onError(number, description);
}

void ZizeClient::onError(int number, const QString& description) {
    qint32 type = kEventSocketWarning;
    // Would-block is only a warning and keeps the connection; every other error closes it. An
    // aborted connection is closed without being logged.
    if (number != kWouldBlock) {
        closeConnection();
        type = kEventSocketError;
    }
    if (number == kConnectionAborted) return;
    logSocketEvent(type, number, description);
}

void ZizeClient::logSocketEvent(qint32 type, qint32 number, const QString& description) {
    ZizeEvent event;
    event.EventType = type;
    event.EventSubtype = number;
    event.IP = remoteIP_;
    event.Port = remotePort_; // 0 once the connection has been closed
    event.Text = description;
    owner_.RaiseLogEvent(event, index_);
}

void ZizeClient::closeConnection() {
    // wasInUse makes the slot report itself free only once, even if the connection is closed
    // again.
    const bool wasInUse = inUse_;
    if (ClientSocket* socket = wskClient) {
        wskClient = nullptr;
        // The socket's later signals no longer reach this slot, which may already serve another
        // connection.
        socket->disconnect(this);
        socket->disconnectFromHost();
        // While a receive call is still on the stack the socket may still be in use, so it waits
        // in retired_.
        if (receiveDepth_ > 0)
            retired_.emplace_back(socket);
        else
            release(socket);
        remotePort_ = 0;
    }
    closeFile();
    parser_.Reset();
    sendBuffer_.resize(0);
    responseBody_.clear();
    bodyPending_ = false;
    sendOutstanding_ = false;
    if (waiting_) {
        // The owner drops this slot's queued dynamic request so that RunWaitingRequest is not
        // called for it.
        owner_.CancelWaiting(this);
        waiting_.reset();
    }
    answering_ = false;
    headOnly_ = false;
    // The counter is zeroed outright; the ++connection_ below keeps any live Busy guard from
    // decrementing it again.
    busy_ = 0;
    inUse_ = false;
    closeAfterResponse_ = false;
    startTimer(Timer::None);
    stopHeadTimer();
    ++connection_;
    if (wasInUse) owner_.SlotFreed();
}

void ZizeClient::release(ClientSocket* socket) {
    // An already closed socket needs only deleting; an open one first flushes what it holds, for
    // at most 10 seconds.
    if (socket->isClosed()) {
        socket->deleteLater();
        return;
    }
    // Whatever was handed over is still flushed; a peer that never reads
    // does not keep the socket for ever.
    connect(socket, &ClientSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(10000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void ZizeClient::closeFile() {
    if (openFile_ != 0) {
        FileTable::Instance().Close(openFile_);
        openFile_ = 0;
    }
    fullChunksLeft_ = 0;
    rest_ = 0;
}

void ZizeClient::startTimer(Timer which) {
    timerKind_ = which;
    // A time-out of 0 or less means no deadline; Timer::None clears the kind deadline.
    const int ms = which == Timer::Request ? owner_.RequestTimeout()
                   : which == Timer::Idle  ? owner_.IdleTimeout()
                                           : 0;
    kindDeadline_ = ms > 0 ? nowMs() + ms : kNoDeadline;
    armTimer();
}

void ZizeClient::startHeadTimer() {
    const int ms = owner_.HeadTimeout();
    headDeadline_ = ms > 0 ? nowMs() + ms : kNoDeadline;
    armTimer();
}

// A deadline that went away or moved later leaves the timer alone: it fires
// for nothing or early, and onTimer looks again.
void ZizeClient::armTimer() {
    const qint64 due = qMin(kindDeadline_, headDeadline_);
    // The timer is re-armed only for a deadline earlier than the one it is already due at. For
    // example, with the timer due at 5000 and a new deadline of 8000, the timer is left alone; at
    // 5000 onTimer finds nothing due and arms it again for the rest.
    if (due == kNoDeadline || due >= timerDue_) return;
    const qint64 now = nowMs();
    // A deadline already passed fires at once; a wait beyond int range fires early and is armed
    // again.
    const qint64 wait = std::clamp<qint64>(due - now, 0, std::numeric_limits<int>::max());
    timer_.start(int(wait));
    timerDue_ = now + wait;
}

void ZizeClient::onTimer() {
    // Cleared first, so that armTimer called below can start the timer again.
    timerDue_ = kNoDeadline;
    if (!inUse_) return;
    const qint64 now = nowMs();
    // Of two deadlines passed, the earlier one is the one that closes.
    if (headDeadline_ <= now && headDeadline_ <= kindDeadline_)
        onHeadTimeout();
    else if (kindDeadline_ <= now)
        onTimeout();
    else
        armTimer();
}

bool ZizeClient::idleBetweenRequests() const {
    // The connection is between requests only with nothing being answered, waiting, sent or read
    // from a file, and not a byte of the next request received.
    return inUse_ && wskClient && busy_ == 0 && !answering_ && !waiting_ && !sendOutstanding_ &&
           !bodyPending_ && openFile_ == 0 && parser_.State() == ParseState::AwaitingRequestLine &&
           !parser_.HasBufferedData();
}

bool ZizeClient::Evictable(int graceMs, qint64* silentMs) const {
    if (!idleBetweenRequests()) return false;
    const qint64 silent = silentSince_.elapsed();
    if (silentMs) *silentMs = silent;
    // After at least one request the connection can be evicted at once; before its first request,
    // only once it has been silent longer than graceMs.
    return requestsServed_ > 0 || silent > graceMs;
}

qint64 ZizeClient::MsUntilEvictable(int graceMs) const {
    if (!idleBetweenRequests()) return -1;
    if (requestsServed_ > 0) return 0;
    // The +1 makes the strict "silent > graceMs" test hold when the wait ends. For example, grace
    // 3000 with 1000 elapsed gives 2001.
    return qMax<qint64>(0, graceMs - silentSince_.elapsed() + 1);
}

void ZizeClient::Evict() {
    if (!inUse_) return;
    const QString text = QStringLiteral("Connection closed: silent for %1 seconds while every slot was in use")
                             .arg(QString::number(silentSince_.elapsed() / 1000.0, 'f', 1));
    closeConnection();
    logSocketEvent(kEventSocketError, kTimedOut, text);
}

void ZizeClient::onHeadTimeout() {
    if (!inUse_) return;
    const QString text = QStringLiteral("Connection timed out: request head not completed within %1 seconds")
                             .arg(secondsText(owner_.HeadTimeout()));
    closeConnection();
    logSocketEvent(kEventSocketError, kTimedOut, text);
}

void ZizeClient::onTimeout() {
    if (!inUse_) return;
    // timerKind_ tells which deadline passed, so the message names the matching time-out setting.
    const QString text = timerKind_ == Timer::Request
                             ? QStringLiteral("Connection timed out: request not completed within %1 seconds")
                                   .arg(secondsText(owner_.RequestTimeout()))
                             : QStringLiteral("Connection timed out: idle for %1 seconds")
                                   .arg(secondsText(owner_.IdleTimeout()));
    closeConnection();
    logSocketEvent(kEventSocketError, kTimedOut, text);
}

} // namespace service::http
