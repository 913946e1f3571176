/*
 * Turns the bytes received on one connection into requests, one at a time. Append adds bytes to
 * buffer_, and Parse runs a state machine from the request line through the header block to a body
 * of Content-Length bytes. It consumes bytes by moving offset_ forward rather than erasing them
 * each time. A finished request stays in current_ until TakeRequest hands it over and rearms the
 * parser, so bytes of a pipelined request wait in the buffer for the next Parse. The free
 * functions split the request line, build the header map and check the Content-Length value.
 */
#include "service/http/RequestParser.h"
#include "service/http/AnsiText.h"
#include <cmath>

namespace service::http {

namespace {

// Only space and tab count as blanks, so other white space such as a lone CR stays part of a name
// or value.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimTrailingBlanks(QStringView s) {
    qsizetype end = s.size();
    while (end > 0 && isBlank(s[end - 1]))
        --end;
    return s.left(end);
}

QStringView trimLeadingBlanks(QStringView s) {
    qsizetype start = 0;
    while (start < s.size() && isBlank(s[start]))
        ++start;
    return s.mid(start);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A decimal number as the platform's numeric test accepts it: optional sign,
// digits with an optional fraction, an optional exponent, blanks around.
bool isDecimalNumber(const QString& s) {
    // Examples: "12", "1." and ".5" pass. "." fails the digit count, and "1e" and "1e+" fail for
    // lack of exponent digits. " 1" fails because blanks are not skipped here, which is why
    // ParseContentLength trims first.
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(s[i]))
        ++i, ++digits;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        qsizetype expDigits = 0;
        while (i < n && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

} // namespace

// Splits at the first two spaces only. "GET /a HTTP/1.1" gives three parts, and "GET /a b c" gives
// Version "b c". "GET" alone gives PartCount 1 with only Method set. Two spaces in a row yield an
// empty Target, as the search for the second space starts right after the first.
RequestLineParts SplitRequestLine(const QString& line) {
    RequestLineParts parts;
    const qsizetype first = line.indexOf(u' ');
    if (first < 0) {
        parts.PartCount = 1;
        parts.Method = ansiUpper(line);
        return parts;
    }
    parts.Method = ansiUpper(line.left(first));
    const qsizetype second = line.indexOf(u' ', first + 1);
    if (second < 0) {
        parts.PartCount = 2;
        parts.Target = line.mid(first + 1);
        return parts;
    }
    parts.PartCount = 3;
    parts.Target = line.mid(first + 1, second - first - 1);
    parts.Version = line.mid(second + 1);
    return parts;
}

HeaderMap ParseHeaderBlock(const QString& block) {
    HeaderMap map;
    // Without this check, an empty block would add one name-only entry with an empty name.
    if (block.isEmpty()) return map;
    const QStringView text(block);
    qsizetype start = 0;
    // Each CR LF ends a line; the text after the last one, or the whole block when there is none,
    // is the final line.
    for (;;) {
        const qsizetype end = text.indexOf(u"\r\n", start);
        const QStringView line = text.mid(start, (end < 0 ? text.size() : end) - start);
        const qsizetype colon = line.indexOf(u':');
        // A line without a colon keeps its whole text, trailing blanks trimmed, as a name without
        // a value.
        if (colon < 0) {
            map.AddNameOnly(trimTrailingBlanks(line).toString());
        } else {
            // Only the first colon splits, and only blanks next to it are trimmed: "Host : x "
            // gives the name "Host" and the value "x ", with its trailing blank kept.
            map.Add(trimTrailingBlanks(line.left(colon)).toString(),
                    trimLeadingBlanks(line.mid(colon + 1)).toString());
        }
        if (end < 0) break;
        start = end + 2;
    }
    return map;
}

std::optional<qint32> ParseContentLength(const QString& value) {
    // Blanks around the value are stripped here because isDecimalNumber accepts none.
    QString s = value;
    while (!s.isEmpty() && isBlank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    if (!isDecimalNumber(s)) return std::nullopt;
    bool ok = false;
    const double number = s.toDouble(&ok);
    // isfinite rejects values, such as a huge exponent, that pass the syntax test but give no
    // finite double.
    if (!ok || !std::isfinite(number)) return std::nullopt;
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double whole = std::nearbyint(number);
    // Worked values: 12.5 becomes 12 and 13.5 becomes 14. -0.4 rounds to a negative zero, which is
    // not below 0 and so yields 0. With kMaxRequestBody at 1024 * 1024, that limit is the tighter
    // bound.
    if (whole < 0 || whole > 2147483647.0 || whole > double(kMaxRequestBody)) return std::nullopt;
    return qint32(whole);
}

void RequestParser::Append(const QByteArray& data) {
    buffer_.append(data);
}

// A fully consumed buffer is emptied. Otherwise the consumed prefix is removed only once it passes
// 65536 bytes and more than half the buffer, e.g. offset 70000 in a 100000-byte buffer, so small
// requests cause no move each time. Either way the header search restarts at the new offset.
void RequestParser::consume(qsizetype count) {
    offset_ += count;
    if (offset_ >= buffer_.size()) {
        buffer_.resize(0);
        offset_ = 0;
    } else if (offset_ > 65536 && offset_ * 2 > buffer_.size()) {
        buffer_.remove(0, offset_);
        offset_ = 0;
    }
    scanFrom_ = offset_;
}

RequestParser::Result RequestParser::Parse() {
    for (;;) {
        switch (state_) {
        case ParseState::AwaitingRequestLine: {
            // Empty lines before a request line are skipped one at a time by the branch below.
            const qsizetype end = buffer_.indexOf("\r\n", offset_);
            if (end < 0) return Result::NeedMore;
            if (end == offset_) {
                consume(2); // an empty line before the request line
                continue;
            }
            // current_ is cleared here, so a request abandoned after a bad Content-Length leaves
            // no line or headers in the next one.
            current_ = ParsedRequest();
            current_.RequestLine = ansiToText(buffer_.constData() + offset_, end - offset_);
            consume(end - offset_ + 2);
            state_ = ParseState::AwaitingHeaders;
            continue;
        }
        case ParseState::AwaitingHeaders: {
            QString block;
            // A CR LF right at the offset means the request has no header lines; block stays empty
            // and ParseHeaderBlock returns an empty map.
            if (buffer_.size() - offset_ >= 2 && buffer_[offset_] == '\r' && buffer_[offset_ + 1] == '\n') {
                consume(2);
            } else {
                const qsizetype end = buffer_.indexOf("\r\n\r\n", std::max(offset_, scanFrom_));
                if (end < 0) {
                    // The next search resumes three bytes before the end, so a terminator split
                    // across two Append calls, e.g. "\r\n\r" now and "\n" later, is still found
                    // without rescanning the whole head.
                    scanFrom_ = std::max(offset_, buffer_.size() - 3);
                    return Result::NeedMore;
                }
                block = ansiToText(buffer_.constData() + offset_, end - offset_);
                consume(end - offset_ + 4);
            }
            current_.Headers = ParseHeaderBlock(block);
            const std::optional<QString> length = current_.Headers.Value(QStringLiteral("CONTENT-LENGTH"));
            // No Content-Length means no body, so the request completes with its headers.
            if (!length) {
                state_ = ParseState::RequestComplete;
                continue;
            }
            const std::optional<qint32> count = ParseContentLength(*length);
            // The header bytes are already consumed. The parser goes back to the request line, and
            // the caller reads the offending text through BadValue.
            if (!count) {
                badValue_ = *length;
                state_ = ParseState::AwaitingRequestLine;
                return Result::BadContentLength;
            }
            contentLength_ = *count;
            state_ = ParseState::AwaitingBody;
            continue;
        }
        case ParseState::AwaitingBody:
            // A zero length completes at once with an empty body.
            if (buffer_.size() - offset_ < contentLength_) return Result::NeedMore;
            current_.Body = buffer_.mid(offset_, contentLength_);
            consume(contentLength_);
            state_ = ParseState::RequestComplete;
            continue;
        // Stays here, returning Complete on every call, until TakeRequest moves the state back.
        case ParseState::RequestComplete:
            return Result::Complete;
        }
    }
}

ParsedRequest RequestParser::TakeRequest() {
    // Rearms the parser; bytes already buffered after this request are parsed by the next Parse
    // call.
    state_ = ParseState::AwaitingRequestLine;
    ParsedRequest request = std::move(current_);
    current_ = ParsedRequest();
    return request;
}

void RequestParser::Reset() {
    buffer_.clear();
    offset_ = 0;
    scanFrom_ = 0;
    state_ = ParseState::AwaitingRequestLine;
    contentLength_ = 0;
    current_ = ParsedRequest();
    badValue_.clear();
}

} // namespace service::http
