/*
 * Decodes percent-escaped URL text and escapes text for HTML. URLDecode first turns each '+' into
 * a space. It then splits the text at every '%', so each piece after the first must begin with one
 * or two hex digits. The decoded bytes collect in a run until literal text follows, and only then
 * is the run turned into characters, so a multi-byte UTF-8 sequence spread over several escapes
 * decodes as one character. A piece that does not begin with a hex digit makes malformed() throw a
 * type-mismatch ComError.
 */
#include "common/error/ComError.h"
#include "service/http/AnsiText.h"
#include "service/http/Rozedaro.h"

namespace service::http {

namespace {

// Returns -1 for anything that is not a hex digit; URLDecode treats that as malformed input.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 sequence at bytes[i], or 0.
int utf8SequenceLength(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    int length = 0;
    // For example, the run C3 A9 (sent as "%C3%A9") has lead C3, so length is 2 and A9 lies in
    // 80..BF: one character comes out.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the run is not well formed, so its lead byte falls back
    // to a single character.
    if (i + length > bytes.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (int k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
}

// Bytes that were sent as consecutive escapes: each well-formed UTF-8
// sequence becomes its one character, every other byte its Windows-1252 one.
void appendEscapedBytes(QString& out, const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        // ASCII bytes skip the UTF-8 check and go through ansiChar one at a time.
        const int length = static_cast<unsigned char>(bytes[i]) < 0x80 ? 0 : utf8SequenceLength(bytes, i);
        if (length > 0) {
            out += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        } else {
            out += ansiChar(static_cast<unsigned char>(bytes[i]));
            ++i;
        }
    }
}

[[noreturn]] void malformed() {
    throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                           QStringLiteral("Rozedaro"));
}

} // namespace

QString Rozedaro::URLDecode(const QString& URLEncoded) {
    QString text = URLEncoded;
    text.replace(u'+', u' '); // first, so that an escaped plus survives as "+"
    const QStringList chunks = text.split(u'%');
    QString out = chunks.front();
    QByteArray run;
    for (qsizetype p = 1; p < chunks.size(); ++p) {
        const QString& chunk = chunks[p];
        // An empty piece comes from a '%' at the very end or from "%%".
        if (chunk.isEmpty()) malformed();
        int byte;
        QString rest;
        // A piece of one character is a single hex digit, so "%4" yields byte 4.
        if (chunk.size() == 1) {
            byte = hexValue(chunk[0]);
            if (byte < 0) malformed();
        } else {
            const int high = hexValue(chunk[0]);
            const int low = hexValue(chunk[1]);
            if (high < 0 || low < 0) malformed();
            byte = high * 16 + low;
            rest = chunk.mid(2);
        }
        // The run is flushed only when literal text follows, so consecutive escapes are decoded
        // together.
        run.append(char(byte));
        if (!rest.isEmpty()) {
            appendEscapedBytes(out, run);
            run.clear();
            out += rest;
        }
    }
    // Escapes at the very end of the text are still waiting in the run.
    appendEscapedBytes(out, run);
    return out;
}

QString Rozedaro::EntityEncode(const QString& text) {
    QString out = text;
    // '&' is replaced first, so the ampersands of the entities added below are not escaped a
    // second time.
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out;
}

} // namespace service::http
