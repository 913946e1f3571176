// libFuzzer target for what decodes and splits the values of a request: the
// input is the query text of a GET as received (after the "?"). It goes the
// road of a routed request: "/" turned into "\" as the slot does, URLDecode,
// then the router's query (pairs, values by position, the copy count). Each
// step is checked against what it promises, so a wrong split or a misread
// escape is found, not only a crash.
#include "common/error/ComError.h"
#include "departments/router/Query.h"
#include "departments/router/Reasons.h"
#include "service/http/AnsiText.h"
#include "service/http/Rozedaro.h"
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>

using departments::router::copyCountFrom;
using departments::router::leadingNumber;
using departments::router::Query;
using service::http::Rozedaro;

namespace {

[[noreturn]] void fail() {
    __builtin_trap();
}

bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Every byte of the text's UTF-8 form as a "%XX" escape.
QString escapeAll(const QString& text) {
    QString out;
    for (const char byte : text.toUtf8())
        out += QStringLiteral("%%1").arg(uint(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0'));
    return out;
}

void checkDecode(const QString& encoded) {
    QString decoded;
    try {
        decoded = Rozedaro::URLDecode(encoded);
    } catch (const common::ComError&) {
        // A malformed escape: the host answers with an empty body.
        return;
    }
    if (decoded.size() > encoded.size()) fail();
    if (!encoded.contains(u'%')) {
        QString plain = encoded;
        plain.replace(u'+', u' ');
        if (decoded != plain) fail();
    }
    // Whatever a client writes, escaping it fully in UTF-8 gives it back.
    if (Rozedaro::URLDecode(escapeAll(decoded)) != decoded) fail();
}

void checkQuery(const QString& text) {
    Query query(text);
    const QStringList pairs = text.split(u'&');
    if (query.action() != pairs.first().section(u'=', 0, 0)) fail();
    for (int i = 0; i < Query::kReadPairs; ++i) {
        const std::optional<QString>& value = query.value(i);
        const bool present = i < pairs.size() && pairs.at(i).contains(u'=');
        if (value.has_value() != present) fail();
        QString* ref = query.valueRef(i);
        if ((ref != nullptr) != present) fail();
        if (!present) continue;
        if (*ref != *value) fail();
        // Between the first and the second "=".
        if (*value != pairs.at(i).section(u'=', 1, 1)) fail();
        if (value->contains(u'=') || value->contains(u'&')) fail();
        // Nothing that follows a number's text can change what it reads.
        if (!sameNumber(leadingNumber(*value), leadingNumber(*value + QStringLiteral("x")))) fail();
    }
    if (query.value(Query::kReadPairs).has_value() || query.value(-1).has_value()) fail();
    if (query.valueRef(Query::kReadPairs) != nullptr) fail();

    const auto& copies = query.copies();
    const std::optional<QString>& p0 = query.value(0);
    if (!p0) {
        if (copies.value || copies.problem != departments::router::kMissingValue) fail();
        return;
    }
    const double rounded = std::rint(leadingNumber(*p0));
    const bool inRange = rounded >= -32768 && rounded <= 32767;
    if (copies.value.has_value() != inRange) fail();
    if (inRange && (*copies.value != short(rounded) || !copies.problem.isEmpty())) fail();
    if (!inRange && copies.problem != departments::router::kBadCopyCount) fail();
    // A copy count written as plain digits reads as that number.
    bool digitsOnly = !p0->isEmpty() && p0->size() <= 5;
    for (const QChar c : *p0)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (digitsOnly) {
        const int n = p0->toInt();
        const auto again = copyCountFrom(*p0);
        if (n <= 32767 ? (!again.value || *again.value != n) : again.value.has_value()) fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    QString params = service::http::ansiToText(reinterpret_cast<const char*>(bytes), qsizetype(size));
    params.replace(u'/', u'\\');
    checkDecode(params);
    checkQuery(params);
    try {
        checkQuery(Rozedaro::URLDecode(params));
    } catch (const common::ComError&) {
    }
    return 0;
}
