/*
 * Answers the server's dynamic requests and writes its log events. DynamicRequest checks the Host
 * first, then the origin, then the method, and only then looks up the route table. callRoute runs
 * the router under exception guards and closes a shared reply stream that the router left open.
 * The path of the last GET that passed every check is kept in urlLengkap, and LogEvent writes that
 * path into each log line.
 */
#include "service/host/RequestHost.h"

#include "common/error/ComError.h"
#include "service/host/LogLine.h"
#include "service/http/BrowserOrigin.h"
#include "service/http/Rozedaro.h"
#include "service/http/WorkstationHost.h"

#include <QDebug>

namespace service::host {

RequestHost::RequestHost(std::vector<Route> routes, common::stream::Stm& stream)
    : routes_(std::move(routes)), STM(stream) {}

bool RequestHost::hostAllowed(const service::http::HeaderMap& headers) const {
    const service::http::HostVerdict verdict = service::http::CheckRequestHost(headers, workstationNames_);
    if (!verdict.allowed)
        qWarning().noquote() << "request refused: Host" << verdict.host
                             << "names no name of this workstation";
    return verdict.allowed;
}

bool RequestHost::originAllowed(const service::http::HeaderMap& headers) const {
    const service::http::OriginVerdict verdict = service::http::CheckBrowserOrigin(headers, allowedOrigin_);
    if (!verdict.allowed)
        qWarning().noquote() << "request refused: from origin"
                             << (verdict.from.isEmpty() ? QStringLiteral("(unknown)") : verdict.from)
                             << "Sec-Fetch-Site"
                             << headers.Value(QStringLiteral("Sec-Fetch-Site")).value_or(QStringLiteral("(none)"))
                             << "; allowed:" << allowedOrigin_;
    return verdict.allowed;
}

QByteArray RequestHost::callRoute(const Route& route, const QString& params) {
    QByteArray body;
    try {
        // The router always gets URL-decoded query text; a decoding failure of either caught type
        // leaves the body empty like a router failure.
        const QString queryText = service::http::Rozedaro::URLDecode(params);
        if (!route.call) {
            qInfo().noquote() << "route" << route.path << ":" << route.functionName << "is not in this build";
        } else {
            body = route.call(queryText);
        }
    } catch (const common::ComError& e) {
        qWarning().noquote() << "route" << route.path << ": error" << e.number << e.description << e.source;
        body.clear();
    } catch (const std::exception& e) {
        qWarning().noquote() << "route" << route.path << ":" << e.what();
        body.clear();
    }
    // A router that failed half-way through its reply would leave the shared
    // stream open and every later reply would fail on it.
    if (STM.IsOpen()) {
        qWarning().noquote() << "route" << route.path << ": the reply stream was left open; closed";
        STM.Close();
    }
    return body;
}

void RequestHost::DynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                                 const service::http::HeaderMap& ReqHeaders,
                                 service::http::DynamicResponse& Response, qint16 ClientIndex) {
    Q_UNUSED(ClientIndex);
    // The origin check runs, and logs, only when the Host was accepted.
    if (!hostAllowed(ReqHeaders) || !originAllowed(ReqHeaders)) {
        Response.RespStatus = 403;
        Response.RespStatusText = QStringLiteral("Forbidden");
    } else if (Method != QLatin1String("GET")) {
        Response.RespStatus = 405;
        Response.RespStatusText = QStringLiteral("Method Not Allowed");
    } else {
        urlLengkap = URI;
        // The loop has no break, so every route with this exact path runs, and the last one's body
        // stands. With no match the body stays empty.
        for (const Route& route : routes_)
            if (route.path == URI) Response.RespBody = callRoute(route, Params);
        // A refused route, a missing router or a failed router all still answer 200, only with an
        // empty body.
        Response.RespStatus = 200;
        Response.RespStatusText = QStringLiteral("ok");
        Response.RespMIME = QStringLiteral("application/json");
    }
    // Set after every branch, so 403 and 405 replies carry it too.
    Response.RespExtraHeaders = QStringLiteral("Allow: GET\r\n");
}

void RequestHost::LogEvent(const service::http::ZizeEvent& Event, qint16 ClientIndex) {
    LogFields f;
    f.timestamp = Event.Timestamp;
    f.clientIndex = ClientIndex;
    f.eventType = Event.EventType;
    f.eventSubtype = Event.EventSubtype;
    f.method = Event.Method;
    f.ip = Event.IP;
    f.text = Event.Text;
    // The path comes from the last routed GET, not necessarily from the request this event belongs
    // to.
    log_.Write(formatLogLine(f, urlLengkap));
}

} // namespace service::host
