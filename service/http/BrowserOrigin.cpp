/*
 * Judges a request by Origin first, then by the Referer's origin, then by Sec-Fetch-Site. Each
 * later header is consulted only when the earlier ones give no verdict. OriginOfUrl normalises
 * both the Referer and the allowed origin so that they compare as plain strings.
 */
#include "service/http/BrowserOrigin.h"
#include <QUrl>

namespace service::http {

namespace {

// Header values may carry surrounding blanks, so both sides are trimmed.
bool sameText(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString OriginOfUrl(const QString& url) {
    const QUrl parsed(url.trimmed());
    if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty()) return {};
    const QString scheme = parsed.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    QString host = parsed.host(QUrl::FullyEncoded).toLower();
    if (host.contains(u':')) host = u'[' + host + u']'; // an IPv6 address
    QString origin = scheme + QStringLiteral("://") + host;
    const int port = parsed.port();
    if (port >= 0 && port != defaultPort) origin += u':' + QString::number(port);
    return origin;
}

OriginVerdict CheckBrowserOrigin(const HeaderMap& headers, const QString& allowedOrigin) {
    const std::optional<QString> origin = headers.Value(QStringLiteral("Origin"));
    const std::optional<QString> referer = headers.Value(QStringLiteral("Referer"));
    const std::optional<QString> fetchSite = headers.Value(QStringLiteral("Sec-Fetch-Site"));

    OriginVerdict verdict;
    verdict.browser = origin || referer || fetchSite;
    // With none of the three headers, browser is false and allowed stays true.
    if (!verdict.browser) return verdict;

    // Origin decides alone: a mismatch is refused even when the Referer or Sec-Fetch-Site would
    // pass.
    if (origin) {
        verdict.from = origin->trimmed();
        // Origins are case-insensitive in scheme and host; browsers send them lower-cased.
        verdict.allowed = sameText(*origin, allowedOrigin);
        return verdict;
    }
    if (referer) {
        verdict.from = OriginOfUrl(*referer);
        const QString allowed = OriginOfUrl(allowedOrigin);
        // Both sides must be non-empty, so two unparseable values are no match. allowed keeps its
        // default true.
        if (!verdict.from.isEmpty() && !allowed.isEmpty() && verdict.from == allowed) return verdict;
    }
    // A missing Sec-Fetch-Site refuses, so a browser request whose Referer names another site is
    // refused.
    verdict.allowed = fetchSite && (sameText(*fetchSite, QStringLiteral("none")) ||
                                    sameText(*fetchSite, QStringLiteral("same-origin")));
    return verdict;
}

} // namespace service::http
