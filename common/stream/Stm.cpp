/*
 * Imitates an ADO stream in memory so JSON text can become UTF-8 bytes. Its state is open_, type_,
 * charset_, bytes_ and position_. The calls must come in this order: Open, SetType Text,
 * SetCharset, WriteText, SetPosition 0, SetType Binary, Read, Close. Utf8Bytes makes exactly these
 * calls. The one instance shared by the routers is reached through a global pointer that the host
 * sets.
 */
#include "common/stream/Stm.h"

#include "common/error/ComError.h"

namespace common::stream {
namespace {

// ADO's own numbers for a misused stream, so a router's log says what ADO would.
constexpr long kObjectClosed = 3704;   // operation not allowed when the object is closed
constexpr long kObjectOpen = 3705;     // operation not allowed when the object is open
constexpr long kWrongContext = 3219;   // operation not allowed in this context
constexpr long kArgumentsWrong = 3001; // arguments of the wrong type, out of range or in conflict

const char kSource[] = "ADODB.Stream";

// The host's instance; it is not owned here.
Stm* g_shared = nullptr;

} // namespace

void Stm::Open() {
    if (open_)
        throw common::ComError(kObjectOpen, "Operation is not allowed when the object is open.", kSource);
    open_ = true;
    // Open resets type and character set, so nothing from an earlier use carries over.
    type_ = StreamType::Binary;
    charset_.clear();
    bytes_.clear();
    position_ = 0;
}

void Stm::Close() {
    open_ = false;
    bytes_.clear();
    position_ = 0;
}

void Stm::requireOpen() const {
    if (!open_)
        throw common::ComError(kObjectClosed, "Operation is not allowed when the object is closed.", kSource);
}

void Stm::SetType(StreamType type) {
    requireOpen();
    // WriteText leaves the position at the end, so after writing, the type can change only after
    // SetPosition(0).
    if (position_ != 0)
        throw common::ComError(kWrongContext, "Operation is not allowed in this context.", kSource);
    type_ = type;
}

void Stm::SetCharset(const QString& charset) {
    requireOpen();
    // The character set is compared without regard to case and stored as given.
    if (type_ != StreamType::Text || charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
        throw common::ComError(kArgumentsWrong,
                               "Arguments are of the wrong type, are out of acceptable range, or are in "
                               "conflict with one another.",
                               kSource);
    charset_ = charset;
}

void Stm::WriteText(const QString& text) {
    requireOpen();
    // WriteText requires SetCharset to have succeeded first.
    if (type_ != StreamType::Text || charset_.isEmpty())
        throw common::ComError(kWrongContext, "Operation is not allowed in this context.", kSource);
    // The byte-order mark goes only in front of the first write. For example, "A" gives EF BB BF
    // 41, with size and position 4.
    if (bytes_.isEmpty()) bytes_.append("\xEF\xBB\xBF", 3);
    bytes_.append(text.toUtf8());
    position_ = bytes_.size();
}

void Stm::SetPosition(qint64 position) {
    requireOpen();
    // The position may equal the size, and Read then gives an empty array.
    if (position < 0 || position > bytes_.size())
        throw common::ComError(kArgumentsWrong,
                               "Arguments are of the wrong type, are out of acceptable range, or are in "
                               "conflict with one another.",
                               kSource);
    position_ = position;
}

QByteArray Stm::Read() {
    requireOpen();
    if (type_ != StreamType::Binary)
        throw common::ComError(kWrongContext, "Operation is not allowed in this context.", kSource);
    QByteArray out = bytes_.mid(position_);
    position_ = bytes_.size();
    return out;
}

QByteArray Stm::Utf8Bytes(const QString& text) {
    // The guard is made only after Open succeeds. A stream that Open refused because it was
    // already open is therefore not closed here.
    struct CloseOnExit {
        Stm& s;
        ~CloseOnExit() { s.Close(); }
    };
    Open();
    CloseOnExit guard{*this};
    SetType(StreamType::Text);
    SetCharset(QStringLiteral("utf-8"));
    WriteText(text);
    SetPosition(0);
    SetType(StreamType::Binary);
    return Read();
}

void setSharedStream(Stm* stream) {
    g_shared = stream;
}

Stm& sharedStream() {
    // This error uses its own source text, not the stream's.
    if (!g_shared) throw common::ComError(common::kInvalidCall, "No shared reply stream installed", "STM");
    return *g_shared;
}

} // namespace common::stream
