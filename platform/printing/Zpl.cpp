/*
 * Escapes label text for ZPL hexadecimal field data through a Windows-1252 lookup, and turns
 * formats into Latin-1 bytes, optionally line by line with CR LF.
 */
#include "platform/printing/Zpl.h"

namespace platform::printing {
namespace {

// Windows-1252 bytes 0x80..0x9F (0 where the code page has no character).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int cp1252Byte(char16_t c) {
    // Below 0x80 and from 0xA0 to 0xFF the code page matches Unicode, so the code unit is its own
    // byte; for example 'é' (U+00E9) becomes "\E9", and a tab becomes "\09".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QString zplEscape(const QString& text) {
    static const char* const hex = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool plain = c >= 0x20 && c < 0x7F && c != u'^' && c != u'~' && c != u'\\';
        if (plain) {
            out += ch;
            continue;
        }
        const int byte = cp1252Byte(c);
        if (byte < 0) {
            out += u'?';
            continue;
        }
        out += u'\\';
        out += QLatin1Char(hex[byte >> 4]);
        out += QLatin1Char(hex[byte & 0xF]);
    }
    return out;
}

QByteArray zplBytes(const QString& format) {
    // Qt writes "?" for characters outside Latin-1; text from zplEscape is already ASCII.
    return format.toLatin1();
}

QByteArray zplLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += zplBytes(line) + "\r\n";
    return out;
}

} // namespace platform::printing
