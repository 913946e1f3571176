#pragma once
// One loggable happening of the HTTP server: a request, a socket error or
// warning, or the start or stop of the service. The host writes its log line
// from it.
#include <QDateTime>
#include <QString>

namespace service::http {

// The local time now, for stamping events: the offset from UTC is asked of
// the C library, which looks at the zone file on every call, once a second.
QDateTime localNow();

struct ZizeEvent {
    qint32 EventSubtype = 0;
    qint32 EventType = 0; // 1 socket error (closed), 2 request, 3 start/stop, 4 socket warning
    QString HTTPVersion;
    QString IP;
    QString Method;
    qint32 Port = 0;
    QString Text;
    QDateTime Timestamp = localNow();
};

// Event types.
constexpr qint32 kEventSocketError = 1;
constexpr qint32 kEventRequest = 2;
constexpr qint32 kEventService = 3;
constexpr qint32 kEventSocketWarning = 4;

// Subtypes of a request event.
constexpr qint32 kRequestStatic = 0;
constexpr qint32 kRequestQuery = 1;
constexpr qint32 kRequestMalformed = 2;
constexpr qint32 kRequestPost = 3;
constexpr qint32 kRequestNoFileNumber = 4;
constexpr qint32 kRequestOtherMethod = -1;

// Subtypes of a service event.
constexpr qint32 kServiceStarted = 0;
constexpr qint32 kServiceStopped = 1;

} // namespace service::http
