// The request parser on its own: how the bytes of a connection become requests.
#include "service/http/RequestParser.h"
#include <gtest/gtest.h>

using namespace service::http;

// Content-Length accepts surrounding spaces, a plus sign and exponent notation. Fractions round to
// even: 12.5 gives 12 and 13.5 gives 14, and -0.4 becomes 0. Values above 1048576, negatives,
// inner spaces, hex and empty text give nullopt.
TEST(ContentLength, Values) {
    const std::pair<const char*, std::optional<qint32>> cases[] = {
        {"10", 10},
        {" 10 ", 10},
        {"0", 0},
        {"+7", 7},
        {"12.5", 12},
        {"13.5", 14},
        {"2.4999", 2},
        {"1e3", 1000},
        {"-0.4", 0},
        {"1048576", 1048576},
        {"1048577", std::nullopt},
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"1e999", std::nullopt},
        {"0x10", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ParseContentLength(QString::fromLatin1(value)), expected) << value;
}

// The line is split at its first two spaces only, and the method is upper-cased. Two spaces in a
// row still count as three parts, with an empty target.
TEST(RequestLine, Split) {
    auto p = SplitRequestLine(QStringLiteral("get /a b HTTP/1.1"));
    EXPECT_EQ(p.PartCount, 3);
    EXPECT_EQ(p.Method, QStringLiteral("GET"));
    EXPECT_EQ(p.Target, QStringLiteral("/a"));
    EXPECT_EQ(p.Version, QStringLiteral("b HTTP/1.1")); // the third part takes the rest
    EXPECT_EQ(SplitRequestLine(QStringLiteral("GET /x")).PartCount, 2);
    EXPECT_EQ(SplitRequestLine(QStringLiteral("GET")).PartCount, 1);
    p = SplitRequestLine(QStringLiteral("GET  HTTP/1.1"));
    EXPECT_EQ(p.PartCount, 3);
    EXPECT_EQ(p.Target, QString());
}

// Spaces and tabs around the name are trimmed, and only leading whitespace is trimmed from the
// value. A repeated name replaces the earlier item, moves to the end and keeps the later spelling.
// The last line needs no CR LF.
TEST(HeaderBlock, Items) {
    const HeaderMap map = ParseHeaderBlock(QStringLiteral("Name \t:value\r\nHost: a:1237\r\nbare \r\n"
                                                          "Dup: 1\r\nX: \t v \r\nDUP: 2"));
    ASSERT_EQ(map.Count(), 5);
    EXPECT_EQ(map.Items()[0].Name, QStringLiteral("Name"));
    EXPECT_EQ(map.Items()[0].Value, QStringLiteral("value"));
    EXPECT_EQ(map.Value(QStringLiteral("HOST")), QStringLiteral("a:1237"));
    EXPECT_EQ(map.Items()[2].Name, QStringLiteral("bare"));
    EXPECT_FALSE(map.Value(QStringLiteral("bare")).has_value());
    EXPECT_EQ(map.Value(QStringLiteral("x")), QStringLiteral("v "));
    EXPECT_EQ(map.Items()[4].Name, QStringLiteral("DUP"));
    EXPECT_EQ(map.Value(QStringLiteral("dup")), QStringLiteral("2"));
    EXPECT_TRUE(ParseHeaderBlock(QString()).IsEmpty());
}

// Names are compared without regard to case, beyond ASCII too, but only as whole names. A missing,
// changed or extra character, including a trailing space, is no match.
TEST(HeaderBlock, NamesMatchInAnyCaseAndOnlyWhole) {
    const HeaderMap map = ParseHeaderBlock(QString::fromUtf8("Content-Length: 3\r\nCaf\xC3\xA9: yes"));
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"content-length", true}, {"CONTENT-LENGTH", true}, {"Content-Lengti", false},
        {"Content-Lengt", false}, {"Content-Length ", false}, {"caf\xC3\xA9", true},
        {"CAF\xC3\x89", true},    {"cafe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.Exists(QString::fromUtf8(c.name)), c.found) << c.name;
    EXPECT_EQ(map.Value(QStringLiteral("content-LENGTH")), QStringLiteral("3"));
}

namespace {

// Every request the parser finds in the bytes, fed in chunks of the given size.
std::vector<ParsedRequest> parseAll(const QByteArray& bytes, qsizetype chunk, bool* bad = nullptr) {
    RequestParser parser;
    std::vector<ParsedRequest> out;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        parser.Append(bytes.mid(at, chunk));
        // Parse is called until it stops completing, because one chunk can finish several
        // requests. A bad length sets the flag and ends this chunk's pass.
        for (;;) {
            const auto result = parser.Parse();
            if (result == RequestParser::Result::Complete) {
                out.push_back(parser.TakeRequest());
                continue;
            }
            if (result == RequestParser::Result::BadContentLength && bad) *bad = true;
            break;
        }
    }
    return out;
}

} // namespace

// The leading CR LF is skipped. The POST body contains CR LF CR LF yet is taken by its length of
// 7, so the leftover '!' starts the next request line.
TEST(Parser, ChunksDoNotChangeTheRequests) {
    const QByteArray stream = "\r\nGET /a HTTP/1.1\r\nHost: h\r\n\r\n"
                              "POST /b HTTP/1.0\r\nContent-Length: 7\r\n\r\nx\r\n\r\nyz!"
                              "GET /c?d HTTP/1.1\r\n\r\n"
                              "PUT /e HTTP/1.1\r\nA:1\r\nB\r\n\r\n";
    const auto whole = parseAll(stream, stream.size());
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[0].RequestLine, QStringLiteral("GET /a HTTP/1.1"));
    EXPECT_EQ(whole[1].Body, QByteArray("x\r\n\r\nyz"));
    EXPECT_EQ(whole[2].RequestLine, QStringLiteral("!GET /c?d HTTP/1.1"));
    EXPECT_TRUE(whole[2].Headers.IsEmpty());
    EXPECT_EQ(whole[3].Headers.Count(), 2);
    // These chunk sizes put boundaries inside CR LF pairs, header lines and the body, and the
    // requests must come out the same.
    for (qsizetype chunk : {1, 2, 3, 5, 17}) {
        const auto split = parseAll(stream, chunk);
        ASSERT_EQ(split.size(), whole.size()) << chunk;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(split[i].RequestLine, whole[i].RequestLine);
            EXPECT_EQ(split[i].Body, whole[i].Body);
            EXPECT_EQ(split[i].Headers.Count(), whole[i].Headers.Count());
        }
    }
}

// Only CR LF ends a line, so bare line feeds stay in the text. The Host value keeps its two LFs
// until a CR LF and an empty line finally arrive.
TEST(Parser, BareLineFeedsEndNoLine) {
    const auto requests = parseAll("GET /a HTTP/1.1\nHost: x\n\n", 100);
    EXPECT_TRUE(requests.empty());
    RequestParser parser;
    parser.Append("GET /a HTTP/1.1\r\nHost: x\n\n");
    EXPECT_EQ(parser.Parse(), RequestParser::Result::NeedMore);
    EXPECT_EQ(parser.State(), ParseState::AwaitingHeaders);
    parser.Append("\r\n\r\n");
    ASSERT_EQ(parser.Parse(), RequestParser::Result::Complete);
    EXPECT_EQ(parser.TakeRequest().Headers.Value(QStringLiteral("host")), QStringLiteral("x\n\n"));
}

// 1048577 is one over the largest accepted length, so the pass stops, and BadValue keeps the raw
// header text.
TEST(Parser, BadContentLengthStopsThePass) {
    RequestParser parser;
    parser.Append("POST / HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n");
    EXPECT_EQ(parser.Parse(), RequestParser::Result::BadContentLength);
    EXPECT_EQ(parser.BadValue(), QStringLiteral("1048577"));
}

// High bytes in the request line and in header values each decode as one Windows-1252 character.
TEST(Parser, HeaderTextIsWindows1252) {
    RequestParser parser;
    parser.Append("GET /\x80 HTTP/1.1\r\nX: caf\xE9\r\n\r\n");
    ASSERT_EQ(parser.Parse(), RequestParser::Result::Complete);
    const ParsedRequest r = parser.TakeRequest();
    EXPECT_EQ(r.RequestLine, QString::fromUtf8("GET /\xE2\x82\xAC HTTP/1.1"));
    EXPECT_EQ(r.Headers.Value(QStringLiteral("X")), QString::fromUtf8("caf\xC3\xA9"));
}
