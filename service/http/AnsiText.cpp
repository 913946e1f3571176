/*
 * Converts between text and single-byte Windows-1252 text. Bytes below 0x80 and from 0xA0 to 0xFF
 * equal their UTF-16 code unit, so only 0x80 to 0x9F go through the 32-entry table. ansiChar and
 * ansiToText map each byte to one character. textToAnsi and appendAnsi share toAnsi, which writes
 * one byte per UTF-16 unit, so the byte count always equals the text's size. ansiUpper uses
 * ansiByte to keep only capitals the code page can encode.
 */
#include "service/http/AnsiText.h"

namespace service::http {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their value,
// as the platform's conversion does.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character, or -1 when the code page has none.
int ansiByte(char16_t c) {
    // Both ranges map to themselves in either direction: for example, U+00E9 gives byte 0xE9. Only
    // the 0x80 to 0x9F gap needs the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    // Any other code unit gives -1, including each half of a surrogate pair, so a character
    // outside the BMP becomes two "?".
    return -1;
}

} // namespace

QChar ansiChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString ansiToText(const char* data, qsizetype size) {
    // The loop writes every one of the size slots, so the uninitialised buffer needs no fill.
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = ansiChar(static_cast<unsigned char>(data[i]));
    return text;
}

namespace {
void toAnsi(const QChar* in, qsizetype size, char* out) {
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        // ASCII skips the table search, and this is the usual case for protocol text.
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const int b = ansiByte(c);
        out[i] = b < 0 ? '?' : char(b);
    }
}
} // namespace

QByteArray textToAnsi(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    toAnsi(text.constData(), text.size(), bytes.data());
    return bytes;
}

void appendAnsi(QByteArray& out, QStringView text) {
    const qsizetype at = out.size();
    // Grows first so that toAnsi can write in place after the existing bytes: 10 bytes plus 4
    // characters gives 14, written at 10 to 13.
    out.resize(at + text.size());
    toAnsi(text.data(), text.size(), out.data() + at);
}

QString ansiUpper(const QString& text) {
    QString upper = text;
    QChar* c = upper.data();
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const char16_t u = c[i].unicode();
        // ASCII letters shift by 32 directly, whatever the locale.
        if (u >= 'a' && u <= 'z') {
            c[i] = QChar(char16_t(u - 32));
        } else if (u >= 0x80) {
            // A capital outside the code page is not taken, so textToAnsi still yields the
            // lower-case letter instead of "?".
            const QChar capital = c[i].toUpper();
            if (ansiByte(capital.unicode()) >= 0) c[i] = capital;
        }
    }
    return upper;
}

} // namespace service::http
