#pragma once
// Assembles requests from the bytes a connection receives: the request line,
// the header block and a body of Content-Length bytes. Kept free of sockets
// (QtCore only) so the parser can be exercised on its own.
#include "service/http/HeaderMap.h"
#include <QByteArray>
#include <QString>
#include <optional>

namespace service::http {

enum class ParseState { AwaitingRequestLine, AwaitingHeaders, AwaitingBody, RequestComplete };

struct ParsedRequest {
    QString RequestLine;
    HeaderMap Headers;
    QByteArray Body;
};

// The request line split at spaces into at most three parts; the third takes
// the rest of the line. PartCount below 3 makes the line malformed.
struct RequestLineParts {
    int PartCount = 0;
    QString Method; // upper-cased
    QString Target;
    QString Version; // as received
};
RequestLineParts SplitRequestLine(const QString& line);

// Builds the header map of a header block (the text before the empty line).
HeaderMap ParseHeaderBlock(const QString& block);

// The body length announced by a Content-Length value: a decimal number
// rounded to the nearest whole number (a half to the even neighbour); nothing
// when the value is not a number, negative, beyond the 32-bit range or larger
// than the largest body accepted.
std::optional<qint32> ParseContentLength(const QString& value);

// Bodies beyond this are refused like a bad Content-Length.
constexpr qint32 kMaxRequestBody = 1024 * 1024;

class RequestParser {
public:
    enum class Result { NeedMore, Complete, BadContentLength };

    void Append(const QByteArray& data);
    // One pass over the buffer: stops at a complete request (TakeRequest), a
    // bad Content-Length (BadValue) or when more data is needed.
    Result Parse();
    ParsedRequest TakeRequest();
    QString BadValue() const { return badValue_; }

    ParseState State() const { return state_; }
    // True when received bytes wait in the buffer (a request begun or pipelined).
    bool HasBufferedData() const { return buffer_.size() > offset_; }
    qsizetype BufferedBytes() const { return buffer_.size() - offset_; }
    // Empties the buffer and starts again at the request line.
    void Reset();

private:
    void consume(qsizetype count);

    QByteArray buffer_;
    qsizetype offset_ = 0;   // bytes of buffer_ already consumed
    qsizetype scanFrom_ = 0; // where the search for the end of the headers resumes
    ParseState state_ = ParseState::AwaitingRequestLine;
    qint32 contentLength_ = 0;
    ParsedRequest current_;
    QString badValue_;
};

} // namespace service::http
