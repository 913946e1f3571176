// The route table and the allowed-origin check, driven the way the HTTP
// server drives them: one DynamicRequest per request.
#include "common/stream/Stm.h"
#include "service/host/RequestHost.h"

#include "common/error/ComError.h"

#include <gtest/gtest.h>

using service::host::RequestHost;
using service::host::Route;
using service::http::DynamicResponse;
using service::http::HeaderMap;

namespace {

class RequestHostTest : public ::testing::Test {
protected:
    // There are four routes: "query" records the decoded text in calls and echoes it; "kasir" has
    // no callable; "fails" throws a numbered ComError; "leaves-open" opens the stream and returns
    // normally. The allowed origin is set here so that the origin cases have one to compare
    // against.
    RequestHostTest()
        : host({{R"(\printvb\query)", "echo",
                 [this](const QString& q) {
                     calls << q;
                     return QByteArray("echo:") + q.toUtf8();
                 }},
                {R"(\printvb\kasir)", "frmKasir.Kasir", {}},
                {R"(\printvb\fails)", "fails",
                 [](const QString&) -> QByteArray { throw common::ComError(91, "Object variable not set"); }},
                {R"(\printvb\leaves-open)", "leavesOpen",
                 [this](const QString&) {
                     stm.Open();
                     return QByteArray("x");
                 }}},
               stm) {
        host.SetAllowedOrigin("http://his.rs.example:8080");
    }

    // Each call gets a fresh DynamicResponse and client index 0, as the server hands one out per
    // request. The response is returned by value for the checks.
    DynamicResponse request(const QString& method, const QString& uri, const QString& params,
                            const HeaderMap& headers = {}) {
        DynamicResponse r;
        host.DynamicRequest(method, uri, params, headers, r, 0);
        return r;
    }

    // stm and calls are declared before host, so they are constructed first. host's constructor
    // takes stm, and the route lambdas capture this and use both members later.
    common::stream::Stm stm;
    QStringList calls;
    RequestHost host;
};

HeaderMap withOrigin(const QString& origin) {
    HeaderMap h;
    h.Add("Origin", origin);
    return h;
}

} // namespace

TEST_F(RequestHostTest, PostIsRefusedWithAllowGetAndLeavesThePathAlone) {
    // The earlier GET sets urlLengkap and records "a". The refused POST must leave both as they
    // are, which shows it reached no router and did not touch the path.
    request("GET", R"(\printvb\query)", "a");
    const DynamicResponse r = request("POST", R"(\printvb\query?cetak)", "cetak");
    EXPECT_EQ(r.RespStatus, 405);
    EXPECT_EQ(r.RespStatusText, "Method Not Allowed");
    EXPECT_TRUE(r.RespMIME.isEmpty());
    EXPECT_TRUE(r.RespBody.isEmpty());
    EXPECT_EQ(r.RespExtraHeaders, "Allow: GET\r\n");
    EXPECT_EQ(host.urlLengkap, R"(\printvb\query)");
    EXPECT_EQ(calls, QStringList{"a"});
}

TEST_F(RequestHostTest, GetIsRoutedWithTheDecodedQueryText) {
    // Form decoding: "+" becomes a space, "%2B" becomes "+" and "%41" becomes "A". So "a+b%2Bc%41"
    // reaches the router as "a b+cA".
    const DynamicResponse r = request("GET", R"(\printvb\query)", "a+b%2Bc%41");
    EXPECT_EQ(r.RespStatus, 200);
    EXPECT_EQ(r.RespStatusText, "ok");
    EXPECT_EQ(r.RespMIME, "application/json");
    EXPECT_EQ(r.RespExtraHeaders, "Allow: GET\r\n");
    EXPECT_EQ(r.RespBody, "echo:a b+cA");
    EXPECT_EQ(host.urlLengkap, R"(\printvb\query)");
}

TEST_F(RequestHostTest, EveryOtherGetIsAnEmptyOk) {
    struct Case {
        const char* name;
        QString uri, params;
    };
    // Path comparison keeps letter case. A route without a callable, a router that throws, and a
    // broken percent escape all end in an empty 200 rather than an error status, and urlLengkap
    // still records the URI.
    const Case cases[] = {
        {"path in other letter case", R"(\PRINTVB\QUERY)", "cetak"},
        {"unknown path", R"(\printvb\nothing)", "cetak"},
        {"department not in this build", R"(\printvb\kasir)", "cetak-billing=1"},
        {"router that fails", R"(\printvb\fails)", "x"},
        {"malformed escape", R"(\printvb\query)", "cetak%zz"},
        {"escape cut short", R"(\printvb\query)", "100%"},
    };
    for (const Case& c : cases) {
        const DynamicResponse r = request("GET", c.uri, c.params);
        EXPECT_EQ(r.RespStatus, 200) << c.name;
        EXPECT_EQ(r.RespStatusText, "ok") << c.name;
        EXPECT_EQ(r.RespMIME, "application/json") << c.name;
        EXPECT_EQ(r.RespExtraHeaders, "Allow: GET\r\n") << c.name;
        EXPECT_TRUE(r.RespBody.isEmpty()) << c.name;
        EXPECT_EQ(host.urlLengkap, c.uri) << c.name;
    }
    // Only the query route records calls, and its two cases here carry broken escapes. An empty
    // list therefore shows that decoding fails before any router is called.
    EXPECT_TRUE(calls.isEmpty()) << "a malformed escape reaches no router";
}

TEST_F(RequestHostTest, AStreamLeftOpenByARouterIsClosedForTheNextRequest) {
    // The router opened the stream and still returned its body. The host closes the stream after
    // the request.
    EXPECT_EQ(request("GET", R"(\printvb\leaves-open)", "x").RespBody, "x");
    EXPECT_FALSE(stm.IsOpen());
}

TEST_F(RequestHostTest, OnlyTheAllowedOriginIsServed) {
    struct Case {
        const char* name;
        std::optional<QString> origin;
        bool served;
    };
    // The origin comparison ignores letter case, but scheme, host and port must all match. The
    // literal "null" is refused like any foreign origin.
    const Case cases[] = {
        {"no Origin header", std::nullopt, true},
        {"the allowed origin", "http://his.rs.example:8080", true},
        {"the allowed origin in capitals", "HTTP://HIS.RS.EXAMPLE:8080", true},
        {"another port", "http://his.rs.example", false},
        {"another host", "http://evil.example:8080", false},
        {"https instead of http", "https://his.rs.example:8080", false},
        {"opaque origin", "null", false},
    };
    for (const Case& c : cases) {
        calls.clear();
        // urlLengkap is reset to a marker on each pass so that a refused request can be shown to
        // have left it untouched.
        host.urlLengkap = "before";
        const HeaderMap headers = c.origin ? withOrigin(*c.origin) : HeaderMap{};
        const DynamicResponse r = request("GET", R"(\printvb\query)", "cetak", headers);
        // "Allow: GET" is sent with a 403 as well as with a 200.
        EXPECT_EQ(r.RespExtraHeaders, "Allow: GET\r\n") << c.name;
        if (c.served) {
            EXPECT_EQ(r.RespStatus, 200) << c.name;
            EXPECT_EQ(r.RespBody, "echo:cetak") << c.name;
            EXPECT_EQ(host.urlLengkap, R"(\printvb\query)") << c.name;
        } else {
            EXPECT_EQ(r.RespStatus, 403) << c.name;
            EXPECT_EQ(r.RespStatusText, "Forbidden") << c.name;
            EXPECT_TRUE(r.RespBody.isEmpty()) << c.name;
            EXPECT_TRUE(calls.isEmpty()) << c.name;
            EXPECT_EQ(host.urlLengkap, "before") << c.name;
        }
    }
}

TEST_F(RequestHostTest, AHeaderWithoutValueIsNoOrigin) {
    HeaderMap h;
    h.AddNameOnly("Origin");
    // An Origin header with a name but no value counts as absent, so the request is served.
    EXPECT_EQ(request("GET", R"(\printvb\query)", "cetak", h).RespStatus, 200);
}

TEST_F(RequestHostTest, AForeignHostIsRefusedBeforeTheOriginRule) {
    // These are the names the host accepts in Host besides the loopback forms. The "KASIR-01" case
    // shows the comparison ignores letter case.
    host.SetWorkstationNames({"kasir-01", "kasir-01.rs.example"});
    struct Case {
        const char* name;
        QString hostValue;
        QString fetchSite; // empty: no Sec-Fetch-Site
        bool served;
    };
    // None of these cases sends an Origin header, so any refusal comes from Host or
    // Sec-Fetch-Site. A foreign Host is refused whatever Sec-Fetch-Site says, and an own name is
    // refused when the site is cross-site.
    const Case cases[] = {
        {"the loopback address", "127.0.0.1:1237", "", true},
        {"localhost typed into the address bar", "localhost:1237", "none", true},
        {"the machine's name", "KASIR-01:1237", "same-origin", true},
        {"a rebound foreign name, same-origin", "print.attacker.example:1237", "same-origin", false},
        {"a rebound foreign name typed", "print.attacker.example:1237", "none", false},
        {"a rebound foreign name without browser headers", "print.attacker.example:1237", "", false},
        {"an own name, but a foreign page's request", "localhost:1237", "cross-site", false},
    };
    for (const Case& c : cases) {
        calls.clear();
        host.urlLengkap = "before";
        HeaderMap headers;
        headers.Add("Host", c.hostValue);
        if (!c.fetchSite.isEmpty()) headers.Add("Sec-Fetch-Site", c.fetchSite);
        const DynamicResponse r = request("GET", R"(\printvb\query)", "cetak", headers);
        if (c.served) {
            EXPECT_EQ(r.RespStatus, 200) << c.name;
            EXPECT_EQ(r.RespBody, "echo:cetak") << c.name;
            continue;
        }
        EXPECT_EQ(r.RespStatus, 403) << c.name;
        EXPECT_EQ(r.RespStatusText, "Forbidden") << c.name;
        EXPECT_TRUE(r.RespBody.isEmpty()) << c.name;
        EXPECT_TRUE(calls.isEmpty()) << c.name;
        EXPECT_EQ(host.urlLengkap, "before") << c.name;
    }
}
