#pragma once
// The listening socket. It keeps the accepted descriptors for the slots
// instead of wrapping each in a QTcpSocket, and stops accepting while as
// many wait as QTcpServer would keep: the rest stay in the system's backlog.
// (QTcpServer accepts what the backlog holds in one go before the pause
// takes effect, so a burst may leave a few more waiting.)
#include <QTcpServer>
#include <deque>

namespace service::http {

class ConnectionListener : public QTcpServer {
public:
    using QTcpServer::QTcpServer;
    ~ConnectionListener() override;

    bool hasPending() const { return !pending_.empty(); }
    // The oldest waiting descriptor; the caller owns it.
    qintptr takePending();
    // Stops listening; the connections still waiting are closed unanswered.
    void stop();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void dropPending();

    std::deque<qintptr> pending_;
    bool paused_ = false;
};

} // namespace service::http
