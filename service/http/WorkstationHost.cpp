#include "service/http/WorkstationHost.h"

#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace service::http {

namespace {

bool allDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Four decimal numbers of 0 to 255 joined by dots, as browsers write an IPv4
// host. A name made of digits and dots cannot be registered, so no foreign
// page can be reached by one.
bool isIpv4Literal(const QString& host) {
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4) return false;
    for (const QString& part : parts)
        if (!allDigits(part) || part.size() > 3 || part.toInt() > 255) return false;
    return true;
}

bool isIpv6Literal(const QString& inside) {
    QHostAddress address;
    return address.setAddress(inside) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

// The canonical name the resolver gives for this machine's host name; empty
// when it gives none.
QString canonicalName(const QString& hostName) {
    if (hostName.isEmpty()) return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName.toLocal8Bit().constData(), nullptr, &hints, &found) != 0 || !found) return {};
    const QString name = found->ai_canonname ? QString::fromLocal8Bit(found->ai_canonname) : QString();
    freeaddrinfo(found);
    return name;
}

} // namespace

QString HostNameKey(const QString& name) {
    QString key = name.trimmed().toLower();
    if (key.endsWith(u'.')) key.chop(1);
    return key;
}

QStringList HostNameList(const QString& commaSeparated) {
    QStringList names;
    for (const QString& item : commaSeparated.split(u',')) {
        const QString key = HostNameKey(item);
        if (!key.isEmpty() && !names.contains(key)) names << key;
    }
    return names;
}

QStringList MachineHostNames() {
    // Host names hold no commas, so the two read as a list of two.
    const QString hostName = QHostInfo::localHostName();
    return HostNameList(hostName + u',' + canonicalName(hostName));
}

bool HostNamesThisWorkstation(const QString& hostValue, const QStringList& names) {
    const QString value = hostValue.trimmed();
    QStringView port;
    if (value.startsWith(u'[')) {
        const qsizetype close = value.indexOf(u']');
        if (close < 0) return false;
        const QStringView rest = QStringView(value).mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':')) return false;
        if (!rest.isEmpty()) port = rest.mid(1);
        if (!port.isEmpty() && !allDigits(port)) return false;
        return isIpv6Literal(value.mid(1, close - 1));
    }
    const qsizetype colon = value.lastIndexOf(u':');
    QString host = colon < 0 ? value : value.left(colon);
    if (colon >= 0) port = QStringView(value).mid(colon + 1);
    if (!port.isEmpty() && !allDigits(port)) return false;
    // A bare IPv6 address, or anything else with a second colon, is no host[:port].
    if (host.contains(u':')) return false;
    host = HostNameKey(host);
    if (host.isEmpty()) return false;
    if (isIpv4Literal(host)) return true;
    if (host == QLatin1String("localhost")) return true;
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return HostNameKey(name) == host; });
}

HostVerdict CheckRequestHost(const HeaderMap& headers, const QStringList& names) {
    HostVerdict verdict;
    const std::optional<QString> host = headers.Value(QStringLiteral("Host"));
    if (!host || host->trimmed().isEmpty()) return verdict;
    verdict.host = host->trimmed();
    verdict.allowed = HostNamesThisWorkstation(verdict.host, names);
    return verdict;
}

} // namespace service::http
