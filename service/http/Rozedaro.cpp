/*
 * Runs the HTTP server. A listener accepts connections and hands each to a ZizeClient slot in
 * gcClients, which grows on demand up to maxConnections_. When no slot is free, the slot holding
 * the longest-silent client may be evicted; otherwise a single-shot timer retries once a slot can
 * be evicted. Dynamic requests pass through EnterDynamicRequest and RaiseDynamicRequest, which
 * call the host one at a time and queue other slots in waiting_. Queued calls to dispatchWaiting
 * later drain that queue. Settings, the server header and log events to the host are kept here
 * too.
 */
#include "service/http/Rozedaro.h"
#include "common/error/ComError.h"
#include "service/http/ConnectionListener.h"
#include "service/http/SocketErrors.h"
#include "service/http/ZizeClient.h"
#include <QDir>
#include <QHostAddress>
#include <QTimer>
#include <QtGlobal>

namespace service::http {

namespace {
const QString kSource = QStringLiteral("Rozedaro");
constexpr qint32 kDefaultPort = 1237;
constexpr qint16 kDefaultMaxConnections = 32;
const QString kDefaultPage = QStringLiteral("index.htm");
} // namespace

Rozedaro::Rozedaro(RozedaroHost* host, const QString& allowedOrigin, QObject* parent)
    : QObject(parent), host_(host), wskRequest(new ConnectionListener(this)), allowedOrigin_(allowedOrigin),
      evictionCheck_(new QTimer(this)) {
    // Single-shot: scheduleEvictionCheck arms it for the soonest possible eviction, and it fires
    // acceptPending once.
    evictionCheck_->setSingleShot(true);
    connect(evictionCheck_, &QTimer::timeout, this, &Rozedaro::acceptPending);
    buildServerHeader();
    // Slot 0 exists from the start; acceptPending adds further slots as connections arrive.
    gcClients.push_back(std::make_unique<ZizeClient>(*this));
    gcClients.back()->Init(0);
    defaultPage_ = kDefaultPage;
    SetMaxConnections(kDefaultMaxConnections);
    port_ = kDefaultPort;
    // Nothing listens yet, so SetVDir does not throw; an empty value makes the virtual directory
    // the current working directory.
    SetVDir(QString());

    connect(wskRequest, &QTcpServer::newConnection, this, &Rozedaro::onNewConnection);
    // Accept failures are logged with a Winsock-style number; any number but kWouldBlock stops the
    // listener, as onListenerError shows.
    connect(wskRequest, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
        onListenerError(socketErrorNumber(error), wskRequest->errorString());
    });
}

Rozedaro::~Rozedaro() {
    // The listener is stopped and the wait queue emptied before the slots shut down, so no queued
    // slot remains for dispatchWaiting.
    wskRequest->stop();
    waiting_.clear();
    for (auto& slot : gcClients)
        slot->Shutdown();
}

// The lines are joined with CR LF. The last one, Access-Control-Allow-Origin, carries no CR LF of
// its own and takes allowedOrigin_ as it is, even when empty.
void Rozedaro::buildServerHeader() {
    serverHeader_ = QStringLiteral("Server:@tarnels") + QStringLiteral("1") + QStringLiteral(".") +
                    QStringLiteral("7") + QStringLiteral("\r\n") +
                    QStringLiteral("X-Powered-By:Qt Network on Linux") + QStringLiteral("\r\n") +
                    QStringLiteral("X-MESSAGE:Selamat menunaikan ibadah puasa") + QStringLiteral("\r\n") +
                    QStringLiteral("Access-Control-Allow-Origin: ") + allowedOrigin_;
}

void Rozedaro::SetAllowedOrigin(const QString& origin) {
    allowedOrigin_ = origin;
    buildServerHeader();
}

void Rozedaro::SetMaxConnections(qint32 value) {
    // The range keeps the value within qint16. Lowering it removes no slot: acceptPending only
    // stops adding slots, and existing free ones are still reused.
    if (value < 1 || value > 1000)
        throw common::ComError(kErrMaxConnections, QStringLiteral("MaxConnections must be 1 to 1000"),
                               kSource);
    maxConnections_ = qint16(value);
}

void Rozedaro::SetVDir(const QString& value) {
    // State() is 2 only while the listener is listening.
    if (State() == 2)
        throw common::ComError(kErrVDirWhileListening, QStringLiteral("Can't change VDir while listening"),
                               kSource);
    vdir_ = value;
    // An empty value maps to the current working directory; otherwise ResolvePath resolves a
    // relative value against that directory.
    vdirPath_ = value.isEmpty() ? QDir::currentPath() : ResolvePath(value);
}

qint16 Rozedaro::State() const {
    return wskRequest->isListening() ? 2 : 0;
}

quint16 Rozedaro::ListeningPort() const {
    return wskRequest->isListening() ? wskRequest->serverPort() : 0;
}

void Rozedaro::ReadProperties(const QVariantMap& bag) {
    // Each missing value falls back to its default. The values are applied in this order, so if
    // SetMaxConnections or SetVDir throws, the settings before it are already changed.
    defaultPage_ = bag.value(QStringLiteral("DefaultPage"), kDefaultPage).toString();
    SetMaxConnections(bag.value(QStringLiteral("MaxConnections"), int(kDefaultMaxConnections)).toInt());
    port_ = bag.value(QStringLiteral("Port"), kDefaultPort).toInt();
    SetVDir(bag.value(QStringLiteral("VDir"), QString()).toString());
}

QVariantMap Rozedaro::WriteProperties() const {
    QVariantMap bag;
    // Only values that differ from their defaults are written, so passing the result to
    // ReadProperties restores the same settings.
    if (defaultPage_ != kDefaultPage) bag.insert(QStringLiteral("DefaultPage"), defaultPage_);
    if (maxConnections_ != kDefaultMaxConnections)
        bag.insert(QStringLiteral("MaxConnections"), int(maxConnections_));
    if (port_ != kDefaultPort) bag.insert(QStringLiteral("Port"), port_);
    if (!vdir_.isEmpty()) bag.insert(QStringLiteral("VDir"), vdir_);
    return bag;
}

void Rozedaro::StartListening(qint32 port, const QString& adapterIP) {
    if (State() == 2)
        throw common::ComError(kErrAlreadyListening, QStringLiteral("Already listening"), kSource);
    // A negative port keeps port_; a given port is stored even if the checks below then throw.
    if (port >= 0) port_ = port;

    ZizeEvent started;
    started.EventType = kEventService;
    started.EventSubtype = kServiceStarted;
    started.IP = adapterIP;
    started.Port = port_;
    started.Text = QStringLiteral("Rozedaro service started");
    // The started event is logged before the address and port are checked, so it appears even when
    // listening then fails.
    RaiseLogEvent(started, -1);

    QHostAddress address(QHostAddress::Any);
    // setAddress fails on text that is not an IP address; an empty adapterIP keeps
    // QHostAddress::Any.
    if (!adapterIP.isEmpty() && !address.setAddress(adapterIP))
        throw common::ComError(10049, QStringLiteral("The requested address is not valid in its context"),
                               kSource);
    if (port_ < 0 || port_ > 65535)
        throw common::ComError(10022, QStringLiteral("An invalid argument was supplied"), kSource);
    // Port 0 lets the system choose; ListeningPort reports the port actually bound.
    if (!wskRequest->listen(address, quint16(port_)))
        throw common::ComError(socketErrorNumber(wskRequest->serverError()), wskRequest->errorString(),
                               kSource);
}

void Rozedaro::StopListening() {
    wskRequest->stop();
    // Only slots in use are shut down; the others stay in gcClients for the next StartListening.
    for (std::size_t i = 0; i < gcClients.size(); ++i)
        if (gcClients[i]->InUse()) gcClients[i]->Shutdown();

    ZizeEvent stopped;
    stopped.EventType = kEventService;
    stopped.EventSubtype = kServiceStopped;
    stopped.Text = QStringLiteral("Rozedaro service stopped");
    RaiseLogEvent(stopped, -1);
}

int Rozedaro::ClientsInUse() const {
    int count = 0;
    for (const auto& slot : gcClients)
        if (slot->InUse()) ++count;
    return count;
}

void Rozedaro::onNewConnection() {
    acceptPending();
}

// A connection that finds every slot busy at the limit stays pending (no
// slot, no reply, no log line) until a slot is free again, or until a slot
// that only holds a silent client can be closed for it.
void Rozedaro::acceptPending() {
    // Takes pending connections until none is left or no slot can be found. It tries a free slot
    // first, then a new slot while the pool is below maxConnections_, then an evicted silent slot.
    // Example: with maxConnections_ 32 and all 32 slots busy, a new connection either evicts a
    // silent slot or waits.
    while (wskRequest->hasPending()) {
        ZizeClient* free = nullptr;
        for (auto& slot : gcClients) {
            if (!slot->InUse()) {
                free = slot.get();
                break;
            }
        }
        if (!free && int(gcClients.size()) + 1 <= maxConnections_) {
            gcClients.push_back(std::make_unique<ZizeClient>(*this));
            free = gcClients.back().get();
            free->Init(qint16(gcClients.size() - 1));
        }
        if (!free) free = evictSilentSlot();
        // The connection stays queued in the listener; the timer calls acceptPending again when a
        // slot can first be evicted.
        if (!free) {
            scheduleEvictionCheck();
            return;
        }
        free->Accept(wskRequest->takePending());
    }
}

ZizeClient* Rozedaro::evictSilentSlot() {
    ZizeClient* longest = nullptr;
    qint64 longestMs = -1;
    for (auto& slot : gcClients) {
        qint64 silentMs = 0;
        // Among the slots that Evictable accepts for silentGraceMs_, the one with the largest
        // silentMs wins.
        if (slot->Evictable(silentGraceMs_, &silentMs) && silentMs > longestMs) {
            longest = slot.get();
            longestMs = silentMs;
        }
    }
    if (!longest) return nullptr;
    longest->Evict();
    // If Evict leaves the slot still in use, no slot is returned and the connection keeps waiting.
    return longest->InUse() ? nullptr : longest;
}

// Looks again when the first silent newcomer passes its grace; a slot that
// goes silent between requests or frees calls back by itself.
void Rozedaro::scheduleEvictionCheck() {
    // Finds the smallest non-negative delay any slot reports and skips negative results. Example:
    // slots reporting 500 and 1500 ms arm the timer for 500.
    qint64 soonest = -1;
    for (auto& slot : gcClients) {
        const qint64 ms = slot->MsUntilEvictable(silentGraceMs_);
        if (ms >= 0 && (soonest < 0 || ms < soonest)) soonest = ms;
    }
    if (soonest < 0) return;
    // A running timer is restarted only when it would fire later than needed. Waits are capped at
    // 60000 ms, after which acceptPending looks again.
    if (!evictionCheck_->isActive() || evictionCheck_->remainingTime() > soonest)
        evictionCheck_->start(int(qMin<qint64>(soonest, 60000)));
}

void Rozedaro::SlotFreed() {
    // Queued, so acceptPending runs from the event loop after the slot's own call returns, not
    // inside it.
    if (wskRequest->hasPending())
        QMetaObject::invokeMethod(this, &Rozedaro::acceptPending, Qt::QueuedConnection);
}

void Rozedaro::SlotIdle() {
    // A slot that goes silent between requests may now be evictable, so pending connections get
    // another try.
    SlotFreed();
}

void Rozedaro::onListenerError(int number, const QString& description) {
    ZizeEvent event;
    // socketErrorNumber maps a temporary error to kWouldBlock, which is only a warning and leaves
    // the listener running. Any other error stops it.
    if (number != kWouldBlock) {
        wskRequest->stop();
        event.EventType = kEventSocketError;
    } else {
        event.EventType = kEventSocketWarning;
    }
    event.EventSubtype = number;
    event.Text = description;
    RaiseLogEvent(event, -1);
}

bool Rozedaro::EnterDynamicRequest(ZizeClient* slot) {
    // Runs at once only when no handler is running and none waits, so a new request never
    // overtakes queued ones. Otherwise the slot joins the back of waiting_.
    if (!handlerRunning_ && waiting_.empty()) return true;
    waiting_.push_back(slot);
    return false;
}

void Rozedaro::CancelWaiting(ZizeClient* slot) {
    std::erase(waiting_, slot);
}

void Rozedaro::RaiseDynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                                   const HeaderMap& ReqHeaders, DynamicResponse& Response, qint16 index) {
    // handlerRunning_ covers the whole host call. A slot that completes a request inside a nested
    // event loop of the handler is therefore queued by EnterDynamicRequest instead of entering the
    // host again.
    handlerRunning_ = true;
    try {
        if (host_) host_->DynamicRequest(Method, URI, Params, ReqHeaders, Response, index);
    } catch (const std::exception& e) {
        // The host answers its own failures; one that escapes leaves the
        // answer as the handler left it and must not stop the server.
        qWarning("Rozedaro: DynamicRequest handler failed: %s", e.what());
    }
    handlerRunning_ = false;
    // dispatchScheduled_ keeps at most one dispatchWaiting call queued at a time.
    if (!waiting_.empty() && !dispatchScheduled_) {
        // Queued, so that the answer just computed is handed to its socket first.
        dispatchScheduled_ = true;
        QMetaObject::invokeMethod(this, &Rozedaro::dispatchWaiting, Qt::QueuedConnection);
    }
}

void Rozedaro::dispatchWaiting() {
    dispatchScheduled_ = false;
    // If a handler was entered in the meantime, it schedules the next dispatch itself when it
    // returns.
    if (handlerRunning_ || waiting_.empty()) return;
    ZizeClient* next = waiting_.front();
    waiting_.pop_front();
    // One slot per call; the next is scheduled below, so the event loop runs between two queued
    // requests.
    next->RunWaitingRequest();
    if (!handlerRunning_ && !waiting_.empty() && !dispatchScheduled_) {
        dispatchScheduled_ = true;
        QMetaObject::invokeMethod(this, &Rozedaro::dispatchWaiting, Qt::QueuedConnection);
    }
}

void Rozedaro::RaiseLogEvent(const ZizeEvent& Event, qint16 index) {
    // With no host, the event is dropped.
    if (host_) host_->LogEvent(Event, index);
}

} // namespace service::http
