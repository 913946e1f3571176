#pragma once
// The main window's side of every request: the route table that answers each
// dynamic request, the checks of the Host it names and of the origin it comes
// from, and the request log that gets one line per server event.
#include "common/stream/Stm.h"
#include "service/host/RequestLog.h"
#include "service/host/Route.h"
#include "service/http/RozedaroHost.h"

#include <QStringList>
#include <vector>

namespace service::host {

class RequestHost : public service::http::RozedaroHost {
public:
    RequestHost(std::vector<Route> routes, common::stream::Stm& stream);

    // The origin (scheme, host and port) of the web application that may call
    // the service. A browser's request from anywhere else (the rule of
    // service::http::CheckBrowserOrigin) is answered 403 "Forbidden", routed
    // nowhere and logged; a request without browser headers is served.
    void SetAllowedOrigin(const QString& origin) { allowedOrigin_ = origin; }
    const QString& AllowedOrigin() const { return allowedOrigin_; }

    // The names besides IP addresses and "localhost" by which this workstation
    // is called (its host names and those of the AllowedHosts setting). A
    // request whose Host names anything else (the rule of
    // service::http::CheckRequestHost) is answered 403 "Forbidden", routed
    // nowhere and logged, before the origin is looked at.
    void SetWorkstationNames(const QStringList& names) { workstationNames_ = names; }
    const QStringList& WorkstationNames() const { return workstationNames_; }

    RequestLog& Log() { return log_; }

    // The path of the last GET that reached the route table, as received
    // ("\" separators); empty until the first one. Read by the log line.
    QString urlLengkap;

    void DynamicRequest(const QString& Method, const QString& URI, const QString& Params,
                        const service::http::HeaderMap& ReqHeaders, service::http::DynamicResponse& Response,
                        qint16 ClientIndex) override;
    void LogEvent(const service::http::ZizeEvent& Event, qint16 ClientIndex) override;

private:
    bool hostAllowed(const service::http::HeaderMap& headers) const;
    bool originAllowed(const service::http::HeaderMap& headers) const;
    QByteArray callRoute(const Route& route, const QString& params);

    std::vector<Route> routes_;
    common::stream::Stm& STM;
    QString allowedOrigin_;
    QStringList workstationNames_;
    RequestLog log_;
};

} // namespace service::host
