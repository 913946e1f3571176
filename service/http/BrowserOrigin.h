#pragma once
// Whether a browser's request comes from the web application that may call
// the service. A page of any other site can make the browser send requests
// here (fetch, but also <img>, iframes and navigation, which carry no Origin
// header), and every such request could print a patient's document.
#include "service/http/HeaderMap.h"
#include <QString>

namespace service::http {

struct OriginVerdict {
    bool browser = false; // the request carries Origin, Referer or Sec-Fetch-Site
    bool allowed = true;
    // Where a browser's request came from, for the log: the Origin value, else
    // the origin of the Referer, else empty.
    QString from;
};

// A request without Origin, Referer and Sec-Fetch-Site (curl, scripts, the
// hospital's own server) is allowed. A browser's request is allowed when its
// Origin equals allowedOrigin; without Origin, when the origin (scheme, host,
// port) of its Referer equals it, or when Sec-Fetch-Site is "none" (typed
// into the address bar) or "same-origin" (a page the service itself served).
OriginVerdict CheckBrowserOrigin(const HeaderMap& headers, const QString& allowedOrigin);

// The origin of a URL written as scheme "://" host [":" port], lower-cased,
// the scheme's default port left out; empty when the text is no absolute URL
// with a host.
QString OriginOfUrl(const QString& url);

} // namespace service::http
