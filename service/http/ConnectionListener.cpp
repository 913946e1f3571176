/*
 * Queues accepted descriptors and throttles accepting. incomingConnection pauses it when the queue
 * reaches maxPendingConnections, and takePending resumes it once the queue is below that. With a
 * limit of 30, the 30th arrival pauses, and taking one leaves 29 and resumes.
 */
#include "service/http/ConnectionListener.h"
#include <unistd.h>

namespace service::http {

ConnectionListener::~ConnectionListener() {
    dropPending();
}

qintptr ConnectionListener::takePending() {
    // Requires hasPending(): front() of an empty deque is undefined.
    const qintptr descriptor = pending_.front();
    pending_.pop_front();
    if (paused_ && int(pending_.size()) < maxPendingConnections()) {
        paused_ = false;
        resumeAccepting();
    }
    return descriptor;
}

void ConnectionListener::stop() {
    close();
    dropPending();
    paused_ = false;
}

void ConnectionListener::incomingConnection(qintptr descriptor) {
    pending_.push_back(descriptor);
    if (!paused_ && int(pending_.size()) >= maxPendingConnections()) {
        paused_ = true;
        pauseAccepting();
    }
}

void ConnectionListener::dropPending() {
    // These descriptors were never wrapped, so they are closed with the system call.
    for (const qintptr descriptor : pending_)
        ::close(int(descriptor));
    pending_.clear();
}

} // namespace service::http
