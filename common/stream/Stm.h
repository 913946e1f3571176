#pragma once
// The reply stream every router turns its JSON text into bytes through: a
// text/byte stream with the ADO stream's members that the routers use. In
// text mode with the character set "utf-8" it writes the UTF-8 byte-order
// mark in front of the first text, so the bytes read back begin EF BB BF.
//
// The host owns the one instance for the whole run and hands it down with
// setSharedStream(); a router reaches it with sharedStream(). The stream is
// closed between uses; every router leaves it closed.
#include <QByteArray>
#include <QString>

namespace common::stream {

class Stm {
public:
    enum class StreamType { Binary = 1, Text = 2 };

    // Opens the stream new and empty: binary, position 0, no character set.
    // Raises common::ComError when it is already open.
    void Open();
    // Drops the contents; closing a closed stream does nothing.
    void Close();
    bool IsOpen() const { return open_; }

    // The type may change only at position 0 (as ADO requires).
    void SetType(StreamType type);
    StreamType Type() const { return type_; }
    // Only "utf-8" (any letter case) is known; set it in text mode.
    void SetCharset(const QString& charset);

    // Text mode only: writes the text at the end of the stream, the
    // byte-order mark first when the stream is still empty.
    void WriteText(const QString& text);
    void SetPosition(qint64 position);
    qint64 Position() const { return position_; }
    qint64 Size() const { return bytes_.size(); }
    // Binary mode only: all bytes from the position to the end.
    QByteArray Read();

    // The routers' sequence in one call: open, text, "utf-8", write the text,
    // position 0, binary, read everything, close. The stream is closed when
    // it returns, also when a step raises.
    QByteArray Utf8Bytes(const QString& text);

private:
    void requireOpen() const;

    bool open_ = false;
    StreamType type_ = StreamType::Binary;
    QString charset_;
    QByteArray bytes_;
    qint64 position_ = 0;
};

// The host's one stream for every router; nullptr uninstalls it.
void setSharedStream(Stm* stream);
// The installed stream. Raises common::ComError when the host installed none.
Stm& sharedStream();

} // namespace common::stream
