#include "service/host/RequestLog.h"

#include "common/error/ComError.h"
#include "service/http/AnsiText.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace service::host {

void RequestLog::Open(const QString& path) {
    Close();
    file_.setFileName(path);
    // Unbuffered: the pending lines go to the file in one write of their own,
    // with no second copy through a buffer of the file object's.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        // The dispatcher says when a pass of the event loop is over: before it
        // waits for more events, or (when events are already waiting) as it
        // takes them up.
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(QThread::currentThread());
        if (loop && QCoreApplication::instance()) {
            beforeWait_ = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, [this] { Flush(); });
            afterWait_ = QObject::connect(loop, &QAbstractEventDispatcher::awake, [this] { Flush(); });
        }
        return;
    }
    const bool denied = file_.error() == QFileDevice::PermissionsError;
    const QString reason = file_.errorString();
    throw common::ComError(
        denied ? 70 : 75,
        QStringLiteral("%1: %2 (%3)")
            .arg(denied ? QStringLiteral("Permission denied") : QStringLiteral("Path/File access error"),
                 path, reason),
        QStringLiteral("ZizeRESTMAIN"));
}

void RequestLog::Close() {
    Flush();
    QObject::disconnect(beforeWait_);
    QObject::disconnect(afterWait_);
    if (file_.isOpen()) file_.close();
}

void RequestLog::Write(const QString& line) {
    if (!file_.isOpen()) return;
    // One byte per character in the code page the server reads requests in,
    // so a target's bytes reach the log unchanged.
    service::http::appendAnsi(pending_, line);
    if (!beforeWait_ || pending_.size() >= kFlushAt) Flush();
}

void RequestLog::Flush() {
    if (pending_.isEmpty() || !file_.isOpen()) return;
    if (file_.write(pending_) != pending_.size())
        qWarning().noquote() << "request log: cannot write to" << file_.fileName() << ":"
                             << file_.errorString();
    pending_.resize(0);
}

} // namespace service::host
