#include "service/host/RequestLog.h"

#include "common/error/ComError.h"
#include "service/host/LogLine.h"

#include <QDebug>

namespace service::host {

void RequestLog::Open(const QString& path) {
    Close();
    file_.setFileName(path);
    if (file_.open(QIODevice::WriteOnly | QIODevice::Append)) return;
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
    if (file_.isOpen()) file_.close();
}

void RequestLog::Write(const QString& line) {
    if (!file_.isOpen()) return;
    const QByteArray bytes = logLineBytes(line);
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        qWarning().noquote() << "request log: cannot write to" << file_.fileName() << ":"
                             << file_.errorString();
}

} // namespace service::host
