#include "service/http/ClientSocket.h"
#include "service/http/SocketErrors.h"
#include <QHostAddress>
#include <cerrno>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace service::http {

namespace {

// Larger than any request head; a body of up to a megabyte takes a few
// rounds. On the stack, so that a receive reported while another one of the
// same socket is still being handled (a nested event loop) has its own.
constexpr std::size_t kReceiveChunk = 64 * 1024;
// A queue that held the tail of a large answer gives its memory back once
// drained; a smaller one keeps it for the next slow moment.
constexpr qsizetype kKeptQueueCapacity = 256 * 1024;

void peerOf(int fd, QString& address, quint16& port) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return;
    if (peer.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&peer);
        address = QHostAddress(ntohl(v4->sin_addr.s_addr)).toString();
        port = ntohs(v4->sin_port);
    } else if (peer.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&peer);
        QHostAddress host(v6->sin6_addr.s6_addr);
        bool isV4 = false;
        const quint32 v4 = host.toIPv4Address(&isV4);
        if (isV4) {
            host = QHostAddress(v4);
        } else if (v6->sin6_scope_id != 0) {
            char name[IF_NAMESIZE];
            host.setScopeId(::if_indextoname(v6->sin6_scope_id, name) ? QString::fromLatin1(name)
                                                                      : QString::number(v6->sin6_scope_id));
        }
        address = host.toString();
        port = ntohs(v6->sin6_port);
    }
}

} // namespace

ClientSocket::ClientSocket(qintptr descriptor, QObject* parent)
    : QObject(parent), fd_(int(descriptor)), readNotifier_(QSocketNotifier::Read),
      writeNotifier_(QSocketNotifier::Write) {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    // A head and its body can go out as separate sends; without this the
    // body would wait for the peer's delayed acknowledgement of the head.
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    peerOf(fd_, peerAddress_, peerPort_);

    readNotifier_.setSocket(fd_);
    writeNotifier_.setSocket(fd_);
    connect(&readNotifier_, &QSocketNotifier::activated, this, &ClientSocket::onReadable);
    connect(&writeNotifier_, &QSocketNotifier::activated, this, &ClientSocket::onWritable);
    // Level-triggered: bytes already waiting are reported in the first turn
    // of the event loop, and whatever one recv leaves in the next.
    readNotifier_.setEnabled(true);
}

ClientSocket::~ClientSocket() {
    closeDescriptor();
}

void ClientSocket::onReadable() {
    if (state_ != State::Connected) return;
    char buffer[kReceiveChunk];
    ssize_t n;
    do
        n = ::recv(fd_, buffer, sizeof buffer, 0);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        emit received(buffer, qsizetype(n));
        return;
    }
    if (n == 0) {
        // The peer has closed; its answer would have nowhere to go.
        finish();
        return;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    fail(errno);
}

bool ClientSocket::sendSome(const char* data, qsizetype size, qsizetype& done, bool more) {
    while (done < size) {
        const ssize_t n =
            ::send(fd_, data + done, std::size_t(size - done), MSG_NOSIGNAL | (more ? MSG_MORE : 0));
        if (n >= 0)
            done += n;
        else if (errno == EINTR)
            continue;
        else
            return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

void ClientSocket::send(const char* data, qsizetype size, bool more) {
    if (state_ != State::Connected || size <= 0) return;
    if (bytesToWrite() > 0) {
        // Behind what already waits.
        queue_.append(data, size);
        queueMore_ = more;
        return;
    }
    qsizetype done = 0;
    if (!sendSome(data, size, done, more)) {
        fail(errno);
        return;
    }
    if (done == size) return;
    queue_.append(data + done, size - done);
    queueSent_ = 0;
    queueMore_ = more;
    writeNotifier_.setEnabled(true);
}

void ClientSocket::onWritable() {
    if (state_ == State::Closed) return;
    qsizetype done = queueSent_;
    if (!sendSome(queue_.constData(), queue_.size(), done, queueMore_)) {
        fail(errno);
        return;
    }
    queueSent_ = done;
    if (queueSent_ < queue_.size()) return;
    if (queue_.capacity() > kKeptQueueCapacity)
        queue_.clear();
    else
        queue_.resize(0);
    queueSent_ = 0;
    writeNotifier_.setEnabled(false);
    if (state_ == State::Closing)
        finish();
    else
        emit drained();
}

void ClientSocket::disconnectFromHost() {
    if (state_ != State::Connected) return;
    readNotifier_.setEnabled(false);
    if (bytesToWrite() > 0)
        state_ = State::Closing;
    else
        finish();
}

void ClientSocket::abort() {
    if (state_ != State::Closed) finish();
}

void ClientSocket::closeDescriptor() {
    if (fd_ < 0) return;
    // Off the dispatcher before the number can be handed out again.
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    state_ = State::Closed;
    queue_.clear();
    queueSent_ = 0;
}

void ClientSocket::fail(int error) {
    closeDescriptor();
    emit errorOccurred(socketErrorNumberOfErrno(error), socketErrorText(error));
    emit disconnected();
}

void ClientSocket::finish() {
    closeDescriptor();
    emit disconnected();
}

} // namespace service::http
