// The three response heads and the sending of what follows them, one chunk
// per completed send.
#include "service/http/AnsiText.h"
#include "service/http/ClientSocket.h"
#include "service/http/FileTable.h"
#include "service/http/Rozedaro.h"
#include "service/http/ZizeClient.h"
#include <charconv>

namespace service::http {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kChunksPerTurn = 64;
constexpr qsizetype kBodyWithHeadLimit = 64 * 1024;

// The status number in its shortest decimal form: 200, 405, 500.13.
QString statusNumber(float status) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, status);
    return QString::fromLatin1(digits, result.ptr - digits);
}

// UTCString of the current local time is the current UTC time in HTTP form;
// taken from the UTC clock directly, once a second, since every head needs it.
const QString& nowUtc() {
    static qint64 second = -1;
    static QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        text = Rozedaro::HttpDate(QDateTime::fromSecsSinceEpoch(now, Qt::UTC));
    }
    return text;
}

} // namespace

void ZizeClient::SendStatus(double status) {
    QString page;
    if (status == 304)
        page = QStringLiteral("304 Not Modified");
    else if (status == 403)
        page = QStringLiteral("403 Forbidden");
    else if (status == 404)
        page = QStringLiteral("404 Not Found");
    else if (status == 500.13)
        page = QStringLiteral("500.13 Server busy");
    else if (status == 501)
        page = QStringLiteral("501 Not Implemented");
    else
        page = QStringLiteral("500 Internal Server Error");
    // A 304 and every answer to a HEAD carry the head only.
    SendError(page, status != 304 && !headOnly_);
}

void ZizeClient::SendError(const QString& pageText, bool withBody) {
    AppendOut(httpVersion_);
    AppendOut(u" ");
    AppendOut(pageText);
    AppendOut(u"\r\nDate:");
    AppendOut(nowUtc());
    AppendOut(u"\r\nContent-Type:text/html\r\nContent-Length:");
    AppendOut(QString::number(pageText.size() + 35));
    AppendOut(u"\r\nAccept-Ranges:none\r\n");
    AppendOut(owner_.ServerHeader());
    AppendOut(u"\r\n\r\n");
    if (withBody) {
        AppendOut(u"<html><body><h1>");
        AppendOut(pageText);
        AppendOut(u"</h1></body></html>");
    }
    send(TakeOut());
}

void ZizeClient::SendDynamicHeaders(float status, const QString& statusText, const QString& mime,
                                    const QString& extraHeaders) {
    const QString& now = nowUtc();
    AppendOut(httpVersion_);
    AppendOut(u" ");
    AppendOut(statusNumber(status));
    AppendOut(u" ");
    AppendOut(statusText);
    AppendOut(u"\r\nDate:");
    AppendOut(now);
    AppendOut(kCrLf);
    if (!extraHeaders.contains(QLatin1String("Last-Modified:"), Qt::CaseInsensitive)) {
        AppendOut(u"Last-Modified:");
        AppendOut(now);
        AppendOut(kCrLf);
    }
    if (!mime.isEmpty()) {
        AppendOut(u"Content-Type:");
        AppendOut(mime);
        AppendOut(kCrLf);
    }
    AppendOut(u"Content-Length:");
    AppendOut(QString::number(responseBody_.size()));
    AppendOut(u"\r\nAccept-Ranges:none\r\n");
    AppendOut(owner_.ServerHeader());
    AppendOut(kCrLf);
    if (!extraHeaders.isEmpty()) {
        AppendOut(extraHeaders);
        if (!extraHeaders.endsWith(kCrLf)) AppendOut(kCrLf);
    }
    AppendOut(kCrLf);
    // A body that fits a socket buffer leaves with its head in one send: one
    // system call and one segment instead of two for every small answer.
    if (bodyPending_ && responseBody_.size() <= kBodyWithHeadLimit) {
        sendBuffer_.append(responseBody_);
        responseBody_.clear();
        bodyPending_ = false;
    }
    send(TakeOut(), bodyPending_);
}

void ZizeClient::SendFileHeaders(const QString& path, qint64 length, const QDateTime& lastWrite) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    AppendOut(httpVersion_);
    AppendOut(u" 200 Ok\r\nDate:");
    AppendOut(nowUtc());
    AppendOut(u"\r\nLast-Modified:");
    AppendOut(Rozedaro::UTCString(lastWrite));
    AppendOut(u"\r\nContent-Type:");
    AppendOut(Rozedaro::ExtensionToMIME(extension));
    AppendOut(u"\r\nContent-Length:");
    AppendOut(QString::number(length));
    AppendOut(u"\r\nAccept-Ranges:none\r\n");
    AppendOut(owner_.ServerHeader());
    AppendOut(u"\r\n\r\n");
    send(TakeOut(), openFile_ != 0 && length > 0);
}

// The head is assembled in a buffer that keeps its capacity from one
// response to the next; each piece goes into it without a string of its own.
void ZizeClient::AppendOut(QStringView text) {
    if (sendBuffer_.capacity() == 0) sendBuffer_.reserve(512);
    appendAnsi(sendBuffer_, text);
}

QByteArray ZizeClient::TakeOut() {
    QByteArray used(sendBuffer_.constData(), sendBuffer_.size());
    sendBuffer_.resize(0);
    return used;
}

// The socket hands the bytes to the system at once and queues only what it
// does not take. more (the next chunk follows at once) lets head and body
// leave in one segment, as they would from one buffer. A failing send closes
// the connection before this returns.
void ZizeClient::send(const QByteArray& bytes, bool more) {
    if (!wskClient) return;
    sendOutstanding_ = true;
    wskClient->send(bytes.constData(), bytes.size(), more);
}

void ZizeClient::onBytesWritten() {
    pump();
}

// A send is complete once the socket has handed every byte to the system.
// Each completion sends the next chunk, so a loop takes them up one after
// the other while the system accepts them, and waits for the socket's
// drained notice when it does not.
void ZizeClient::pump() {
    if (busy_ > 0) return;
    Busy busy(*this);
    int chunks = 0;
    while (wskClient && sendOutstanding_ && wskClient->bytesToWrite() == 0) {
        if (++chunks > kChunksPerTurn) {
            // A fast reader of a large file must not keep the other
            // connections waiting: go on in the next turn of the event loop.
            const quint64 connection = connection_;
            QMetaObject::invokeMethod(
                this,
                [this, connection] {
                    if (connection_ == connection) pump();
                },
                Qt::QueuedConnection);
            return;
        }
        sendOutstanding_ = false;
        SendComplete();
    }
}

void ZizeClient::SendComplete() {
    bool sent = false;
    if (bodyPending_) {
        const QByteArray body = std::move(responseBody_);
        responseBody_.clear();
        bodyPending_ = false;
        send(body);
        sent = true;
    } else if (openFile_ != 0) {
        QFile* file = FileTable::Instance().File(openFile_);
        if (chunkBuffer_.size() != kChunkSize) chunkBuffer_.resize(kChunkSize);
        const qint64 want = fullChunksLeft_ > 0 ? kChunkSize : rest_;
        qint64 got = 0;
        if (want > 0) got = file ? file->read(chunkBuffer_.data(), want) : -1;
        if (got != want) {
            // The file changed under us: the announced length can't be kept.
            closeConnection();
            return;
        }
        if (fullChunksLeft_ > 0) {
            --fullChunksLeft_;
        } else {
            closeFile();
        }
        if (got > 0) {
            send(QByteArray::fromRawData(chunkBuffer_.constData(), qsizetype(got)),
                 openFile_ != 0 && (fullChunksLeft_ > 0 || rest_ > 0));
            sent = true;
        }
    }
    if (sent) return;
    if (closeAfterResponse_) {
        closeConnection();
        return;
    }
    // The answer is out: the connection idles, or the next request waiting
    // in the buffer is taken up.
    answering_ = false;
    headOnly_ = false;
    startTimer(Timer::Idle);
    ++requestsServed_;
    silentSince_.restart();
    if (parser_.HasBufferedData())
        parseBuffered();
    else
        owner_.SlotIdle();
}

} // namespace service::http
