// libFuzzer target for the connection's request parser: the input is fed as
// the bytes of one connection, in chunks whose sizes the input chooses, and
// each request is taken apart as the slot does. The same bytes in one chunk
// must give the same requests. Query texts go through URLDecode as well.
#include "common/error/ComError.h"
#include "service/http/RequestParser.h"
#include "service/http/Rozedaro.h"
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace service::http;

namespace {

struct Seen {
    QString line;
    QByteArray body;
    qsizetype headers;
};

// Runs the parser over the chunks; stops at a bad Content-Length as the
// connection would be closed there.
std::vector<Seen> run(const QByteArray& data, const std::vector<qsizetype>& cuts) {
    RequestParser parser;
    std::vector<Seen> seen;
    qsizetype at = 0;
    for (qsizetype cut : cuts) {
        parser.Append(data.mid(at, cut - at));
        at = cut;
        for (;;) {
            const RequestParser::Result result = parser.Parse();
            if (result == RequestParser::Result::NeedMore) break;
            if (result == RequestParser::Result::BadContentLength) return seen;
            ParsedRequest request = parser.TakeRequest();
            if (request.Body.size() > kMaxRequestBody) __builtin_trap();
            const RequestLineParts parts = SplitRequestLine(request.RequestLine);
            if (parts.PartCount == 3) {
                QString target = parts.Target;
                target.replace(u'/', u'\\');
                const qsizetype query = target.indexOf(u'?');
                if (query >= 0) {
                    try {
                        (void)Rozedaro::URLDecode(target.mid(query + 1));
                    } catch (const common::ComError&) {
                    }
                }
            }
            for (const HeaderItem& item : request.Headers.Items())
                if (!request.Headers.Exists(item.Name)) __builtin_trap();
            seen.push_back({request.RequestLine, request.Body, request.Headers.Count()});
        }
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the chunk size (1 to 64 bytes, varied along the way).
    const int step = (bytes[0] & 63) + 1;
    const QByteArray data(reinterpret_cast<const char*>(bytes + 1), qsizetype(size - 1));
    std::vector<qsizetype> cuts;
    for (qsizetype at = 0, k = 0; at < data.size(); ++k) {
        at = std::min(data.size(), at + step + (k % 3));
        cuts.push_back(at);
    }
    const std::vector<Seen> chunks = run(data, cuts);
    const std::vector<Seen> whole = run(data, {data.size()});
    if (chunks.size() != whole.size()) __builtin_trap();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (chunks[i].line != whole[i].line || chunks[i].body != whole[i].body ||
            chunks[i].headers != whole[i].headers)
            __builtin_trap();
    }
    return 0;
}
