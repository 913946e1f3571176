#pragma once
// Whether a request's Host names this workstation. A foreign web page can let
// its own host name resolve first to its server and then to 127.0.0.1; the
// browser then counts the service as that page's own site (its requests say
// "Sec-Fetch-Site: same-origin") and only the Host header still shows the
// foreign name.
#include "service/http/HeaderMap.h"
#include <QString>
#include <QStringList>

namespace service::http {

struct HostVerdict {
    bool allowed = true;
    QString host; // the Host value as received, for the log; empty without one
};

// A host name as names are compared: blanks around it and one trailing dot
// removed, lower-cased.
QString HostNameKey(const QString& name);

// The names of a comma-separated list (the AllowedHosts setting), each as
// HostNameKey gives it; empty items are left out.
QStringList HostNameList(const QString& commaSeparated);

// This machine's host name and its fully qualified (canonical) name as the
// system reports them, each as HostNameKey gives it, without repeats.
QStringList MachineHostNames();

// Whether a Host header value names this workstation: an IPv4 address, an
// IPv6 address in brackets, "localhost", or one of `names` (HostNameKey
// forms); names compare without regard to case or a trailing dot, and the
// port after the last ":" is not looked at. A value that is not host[:port]
// names nothing.
bool HostNamesThisWorkstation(const QString& hostValue, const QStringList& names);

// A request without Host, or with an empty one, is allowed (it names no
// foreign site); otherwise the Host value must name this workstation.
HostVerdict CheckRequestHost(const HeaderMap& headers, const QStringList& names);

} // namespace service::http
