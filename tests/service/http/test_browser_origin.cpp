// Which browser requests come from the allowed web application: Origin first,
// then the Referer's origin, then Sec-Fetch-Site; requests without any of the
// three are no browser's and pass.
#include "service/http/BrowserOrigin.h"
#include <gtest/gtest.h>
#include <optional>

using service::http::CheckBrowserOrigin;
using service::http::HeaderMap;
using service::http::OriginOfUrl;

namespace {

const QString kAllowed = QStringLiteral("http://his.rs.example:8080");

struct Headers {
    std::optional<QString> origin, referer, fetchSite;
};

HeaderMap build(const Headers& h) {
    HeaderMap map;
    map.Add(QStringLiteral("Host"), QStringLiteral("127.0.0.1:1237"));
    if (h.origin) map.Add(QStringLiteral("Origin"), *h.origin);
    if (h.referer) map.Add(QStringLiteral("Referer"), *h.referer);
    if (h.fetchSite) map.Add(QStringLiteral("Sec-Fetch-Site"), *h.fetchSite);
    return map;
}

} // namespace

TEST(BrowserOrigin, RulesOfOriginRefererAndFetchSite) {
    struct Case {
        const char* name;
        Headers headers;
        bool browser, allowed;
        const char* from;
    };
    const Case cases[] = {
        {"no browser header", {}, false, true, ""},
        {"allowed Origin (fetch)", {"http://his.rs.example:8080", {}, "cross-site"}, true, true,
         "http://his.rs.example:8080"},
        {"allowed Origin in capitals", {"HTTP://HIS.RS.EXAMPLE:8080", {}, {}}, true, true,
         "HTTP://HIS.RS.EXAMPLE:8080"},
        {"foreign Origin", {"http://evil.example", {}, "cross-site"}, true, false, "http://evil.example"},
        {"foreign Origin beats an allowed Referer", {"http://evil.example", "http://his.rs.example:8080/", {}},
         true, false, "http://evil.example"},
        {"foreign Origin beats Sec-Fetch-Site none", {"http://evil.example", {}, "none"}, true, false,
         "http://evil.example"},
        {"opaque Origin", {"null", {}, "cross-site"}, true, false, "null"},
        {"<img> from a foreign page", {{}, "http://evil.example/page.html", "cross-site"}, true, false,
         "http://evil.example"},
        {"foreign Referer alone", {{}, "https://evil.example/", {}}, true, false, "https://evil.example"},
        {"allowed Referer (strict-origin default)", {{}, "http://his.rs.example:8080/", "cross-site"}, true,
         true, "http://his.rs.example:8080"},
        {"allowed Referer with path and query", {{}, "http://HIS.rs.example:8080/kasir/bayar?no=1", {}}, true,
         true, "http://his.rs.example:8080"},
        {"Referer on another port", {{}, "http://his.rs.example:8081/", "cross-site"}, true, false,
         "http://his.rs.example:8081"},
        {"Referer over https", {{}, "https://his.rs.example:8080/", "cross-site"}, true, false,
         "https://his.rs.example:8080"},
        {"Referer whose user part names the allowed host", {{}, "http://his.rs.example:8080@evil.example/", {}},
         true, false, "http://evil.example"},
        {"Referer on a look-alike host", {{}, "http://his.rs.example.evil.example:8080/", {}}, true, false,
         "http://his.rs.example.evil.example:8080"},
        {"Referer that is no URL", {{}, "his.rs.example:8080", "cross-site"}, true, false, ""},
        {"typed into the address bar", {{}, {}, "none"}, true, true, ""},
        {"a page the service served", {{}, {}, "same-origin"}, true, true, ""},
        {"Sec-Fetch-Site in capitals", {{}, {}, "None"}, true, true, ""},
        {"same-site is not same-origin", {{}, {}, "same-site"}, true, false, ""},
        {"cross-site alone", {{}, {}, "cross-site"}, true, false, ""},
        {"empty Origin", {"", {}, {}}, true, false, ""},
    };
    for (const Case& c : cases) {
        const auto verdict = CheckBrowserOrigin(build(c.headers), kAllowed);
        EXPECT_EQ(verdict.browser, c.browser) << c.name;
        EXPECT_EQ(verdict.allowed, c.allowed) << c.name;
        EXPECT_EQ(verdict.from, QString::fromLatin1(c.from)) << c.name;
    }
}

TEST(BrowserOrigin, HeadersWithoutValueAreAbsent) {
    HeaderMap map;
    map.AddNameOnly(QStringLiteral("Origin"));
    map.AddNameOnly(QStringLiteral("Referer"));
    map.AddNameOnly(QStringLiteral("Sec-Fetch-Site"));
    const auto verdict = CheckBrowserOrigin(map, kAllowed);
    EXPECT_FALSE(verdict.browser);
    EXPECT_TRUE(verdict.allowed);
}

TEST(BrowserOrigin, AllowedOriginOnTheSchemesDefaultPort) {
    // Browsers leave the default port out of a Referer; so may the setting.
    EXPECT_TRUE(CheckBrowserOrigin(build({{}, "http://localhost/app/", {}}), "http://localhost").allowed);
    EXPECT_TRUE(CheckBrowserOrigin(build({{}, "http://localhost:80/app/", {}}), "http://localhost").allowed);
    EXPECT_TRUE(CheckBrowserOrigin(build({{}, "https://his.rs/", {}}), "https://his.rs:443").allowed);
    EXPECT_FALSE(CheckBrowserOrigin(build({{}, "http://localhost:8080/", {}}), "http://localhost").allowed);
}

TEST(BrowserOrigin, OriginOfUrl) {
    EXPECT_EQ(OriginOfUrl("HTTP://Example.COM:8080/a/b?c#d"), "http://example.com:8080");
    EXPECT_EQ(OriginOfUrl("https://example.com:443/"), "https://example.com");
    EXPECT_EQ(OriginOfUrl("http://[::1]:1237/x"), "http://[::1]:1237");
    EXPECT_EQ(OriginOfUrl("/relative/path"), "");
    EXPECT_EQ(OriginOfUrl(""), "");
    EXPECT_EQ(OriginOfUrl("about:blank"), "");
}
