#pragma once
// What the HTTP server hands to its host. Both calls are synchronous: the
// server waits until the handler returns. DynamicRequest is never entered a
// second time while a handler is still running (its nested event loop
// included); requests that complete meanwhile wait and follow in arrival order.
#include "service/http/HeaderMap.h"
#include "service/http/ZizeEvent.h"
#include <QByteArray>
#include <QString>

namespace service::http {

// The in-out values of one dynamic request, fresh (0 and empty) on entry.
struct DynamicResponse {
    float RespStatus = 0;     // 0 when the handler returns: "501 Not Implemented"
    QString RespStatusText;   // reason phrase of the status line
    QString RespMIME;         // Content-Type; no such line when empty
    QString RespExtraHeaders; // further header lines, CR LF between them
    QByteArray RespBody;      // sent as is; its length is the Content-Length
};

class RozedaroHost {
public:
    virtual ~RozedaroHost() = default;

    // Method: "GET" or "POST". URI: target before the first "?" (GET) or the
    // whole target (POST), every "/" turned into "\". Params: the undecoded
    // query text (GET) or the request body (POST).
    virtual void DynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                                const HeaderMap& ReqHeaders, DynamicResponse& Response,
                                qint16 ClientIndex) = 0;

    // ClientIndex is the slot's index, or -1 for the listener's own events.
    virtual void LogEvent(const ZizeEvent& Event, qint16 ClientIndex) = 0;
};

} // namespace service::http
