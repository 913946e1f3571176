#pragma once
// One line of the request log "log.txt", in the form the hospital's log
// readers expect:
//   2024-03-05 14:07:09, 0, , 2, 1, GET, 10.0.0.7:1237/printvb/kasir/printvb/kasir?cetak-billing=1
// timestamp, client index, an empty field, event type, subtype, method, then
// the client address, ":1237" (whatever port the service listens on), the
// last routed path with "/" for "\", and the event's text, ending in CR LF.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace service::host {

struct LogFields {
    QDateTime timestamp;
    int clientIndex = -1;
    int eventType = 0;
    int eventSubtype = 0;
    QString method;
    QString ip;
    QString text;
};

// The line as text, CR LF included; `urlLengkap` is the path of the last GET
// that reached the route table, with its "\" separators.
QString formatLogLine(const LogFields& fields, const QString& urlLengkap);

} // namespace service::host
