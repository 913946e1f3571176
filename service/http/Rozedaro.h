#pragma once
// The service's own HTTP/1.x server: the listening socket, the pool of
// connection slots, the server-wide settings and the services the slots use
// (paths, MIME types, HTTP dates, file numbers, URL decoding). Everything runs
// on the one GUI thread; the host receives requests and log events through
// RozedaroHost.
#include "service/http/HeaderMap.h"
#include "service/http/RozedaroHost.h"
#include "service/http/ZizeClient.h"
#include "service/http/ZizeEvent.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <deque>
#include <memory>
#include <vector>

class QTimer;

namespace service::http {

class ConnectionListener;

// Numbered errors raised by the server, with the source "Rozedaro".
constexpr long kErrAlreadyListening = 0x8004A700;
constexpr long kErrMaxConnections = 0x8004A702;
constexpr long kErrVDirWhileListening = 0x8004A704;

class Rozedaro : public QObject {
    Q_OBJECT
public:
    // allowedOrigin: scheme, host and port of the web application allowed to
    // call the service, sent as Access-Control-Allow-Origin.
    explicit Rozedaro(RozedaroHost* host = nullptr, const QString& allowedOrigin = {},
                      QObject* parent = nullptr);
    ~Rozedaro() override;

    void SetHost(RozedaroHost* host) { host_ = host; }
    RozedaroHost* Host() const { return host_; }

    // --- settings ---------------------------------------------------------
    qint32 Port() const { return port_; }
    void SetPort(qint32 port) { port_ = port; }
    QString DefaultPage() const { return defaultPage_; }
    void SetDefaultPage(const QString& page) { defaultPage_ = page; }
    qint16 MaxConnections() const { return maxConnections_; }
    void SetMaxConnections(qint32 value); // 1 to 1000, else kErrMaxConnections
    QString VDir() const { return vdir_; }
    void SetVDir(const QString& value); // kErrVDirWhileListening while listening
    QString VDirPath() const { return vdirPath_; }
    QString ServerHeader() const { return serverHeader_; }
    qint16 State() const; // 2 while listening, else 0

    QString AllowedOrigin() const { return allowedOrigin_; }
    void SetAllowedOrigin(const QString& origin); // rebuilds ServerHeader

    // Stored settings as named values ("DefaultPage", "MaxConnections",
    // "Port", "VDir"); a value equal to its default is not written.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    // Time-outs of a connection, in milliseconds: a request not completed
    // within RequestTimeout, or a connection idle between requests for
    // IdleTimeout, is closed and logged like a socket error.
    int RequestTimeout() const { return requestTimeoutMs_; }
    void SetRequestTimeout(int ms) { requestTimeoutMs_ = ms; }
    int IdleTimeout() const { return idleTimeoutMs_; }
    void SetIdleTimeout(int ms) { idleTimeoutMs_ = ms; }
    // A connection whose request head is not complete within HeadTimeout
    // (from its start, or from the first byte of a later request) is closed.
    int HeadTimeout() const { return headTimeoutMs_; }
    void SetHeadTimeout(int ms) { headTimeoutMs_ = ms; }
    // Silent clients must not lock the slots: when every slot is in use at
    // the limit and a connection waits, the slot silent longest is closed
    // for it: a keep-alive connection between requests, or one that has sent
    // no byte for more than SilentGrace.
    int SilentGrace() const { return silentGraceMs_; }
    void SetSilentGrace(int ms) { silentGraceMs_ = ms; }

    // --- operations -------------------------------------------------------
    // port: negative keeps the Port setting. adapterIP: empty = all adapters.
    // Bind/listen failures raise the socket's error number and description.
    void StartListening(qint32 port = -1, const QString& adapterIP = {});
    void StopListening();
    // The port actually bound (differs from Port when listening on port 0).
    quint16 ListeningPort() const;

    static QString URLDecode(const QString& URLEncoded);
    static QDateTime UTCDateTime(const QDateTime& DateTime);
    static QString UTCString(const QDateTime& DateTime);
    // The HTTP date form of a date-time that already is UTC.
    static QString HttpDate(const QDateTime& utc);
    static QDateTime UTCParseString(const QString& UTCString);
    static QString ExtensionToMIME(const QString& Extension);
    static QString ResolvePath(const QString& RelativePath);
    static qint16 GetFreeFile();
    static QString EntityEncode(const QString& text);

    // --- the slot pool (read-only views) ----------------------------------
    int ClientCount() const { return int(gcClients.size()); }
    const ZizeClient& Client(int index) const { return *gcClients.at(std::size_t(index)); }
    int ClientsInUse() const;
    // Dynamic requests parsed and waiting for the running handler to return.
    int WaitingRequests() const { return int(waiting_.size()); }

    // --- for the slots only -----------------------------------------------
    // Raises DynamicRequest when no handler is running and none waits;
    // otherwise queues the slot and returns false (the slot is called back
    // through ZizeClient::RunWaitingRequest in arrival order).
    bool EnterDynamicRequest(ZizeClient* slot);
    void RaiseDynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                             const HeaderMap& ReqHeaders, DynamicResponse& Response, qint16 index);
    void RaiseLogEvent(const ZizeEvent& Event, qint16 index);
    void CancelWaiting(ZizeClient* slot);
    void SlotFreed();
    void SlotIdle(); // a slot went silent between two requests

private:
    void onNewConnection();
    void acceptPending();
    void onListenerError(int number, const QString& description);
    void dispatchWaiting();
    ZizeClient* evictSilentSlot();
    void scheduleEvictionCheck();
    void buildServerHeader();

    RozedaroHost* host_;
    ConnectionListener* wskRequest;
    std::vector<std::unique_ptr<ZizeClient>> gcClients;
    QString allowedOrigin_;
    QString serverHeader_;
    qint32 port_ = 1237;
    QString defaultPage_ = QStringLiteral("index.htm");
    qint16 maxConnections_ = 32;
    QString vdir_;
    QString vdirPath_;
    int requestTimeoutMs_ = 30000;
    int idleTimeoutMs_ = 120000;
    int headTimeoutMs_ = 10000;
    int silentGraceMs_ = 2000;
    QTimer* evictionCheck_;

    bool handlerRunning_ = false;
    bool dispatchScheduled_ = false;
    std::deque<ZizeClient*> waiting_;
};

} // namespace service::http
