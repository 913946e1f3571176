#pragma once
// One accepted TCP connection of the HTTP server, driven by the system calls
// a request needs and no more: one recv when the connection is readable, one
// send per answer, a queue (and a write notifier) only for what the system
// does not take at once. QTcpSocket spends a FIONREAD and its own buffering
// on every read, which a keep-alive client pays on every request.
#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

namespace service::http {

class ClientSocket : public QObject {
    Q_OBJECT
public:
    // Takes over a connected descriptor (closed with the socket at the latest).
    explicit ClientSocket(qintptr descriptor, QObject* parent = nullptr);
    ~ClientSocket() override;

    // Neither closed nor closing: receives and sends.
    bool isConnected() const { return state_ == State::Connected; }
    // The descriptor is closed: nothing more is sent, received or reported.
    bool isClosed() const { return state_ == State::Closed; }
    // The peer as the log writes it: an IPv4 client of a dual-stack listener
    // as plain IPv4. Empty and 0 when the system no longer knows the peer.
    const QString& peerAddressText() const { return peerAddress_; }
    quint16 peerPort() const { return peerPort_; }

    // Hands the bytes to the system now; what it does not take waits, in
    // order, and goes out as the connection becomes writable (drained() when
    // nothing waits any more). more: further bytes follow at once, so a short
    // piece need not leave as a segment of its own. A failure closes the
    // socket and is reported before send returns.
    void send(const char* data, qsizetype size, bool more = false);
    qsizetype bytesToWrite() const { return queue_.size() - queueSent_; }

    // Receives no more; closes once what waits has gone out. A peer that
    // never reads holds that up: the owner aborts such a socket at its limit.
    void disconnectFromHost();
    // Closes now; whatever waits is dropped.
    void abort();

signals:
    // Bytes as one recv returned them; valid during the call only. More
    // waiting in the system is reported by the next call.
    void received(const char* data, qsizetype size);
    // Everything queued has gone to the system.
    void drained();
    // A failing system call; number as socketErrorNumberOfErrno gives it.
    // The socket is closed already and disconnected() follows.
    void errorOccurred(int number, const QString& description);
    // The socket closed: the peer closed, an error, disconnectFromHost has
    // finished, or abort.
    void disconnected();

private:
    enum class State { Connected, Closing, Closed };

    void onReadable();
    void onWritable();
    // Sends from data until done or the system takes no more; false after
    // an error (errno tells which).
    bool sendSome(const char* data, qsizetype size, qsizetype& done, bool more);
    void closeDescriptor();
    void fail(int error);
    void finish();

    int fd_;
    State state_ = State::Connected;
    QSocketNotifier readNotifier_;
    QSocketNotifier writeNotifier_;
    QByteArray queue_;
    qsizetype queueSent_ = 0;
    bool queueMore_ = false;
    QString peerAddress_;
    quint16 peerPort_ = 0;
};

} // namespace service::http
