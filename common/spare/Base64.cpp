/*
 * Converts text to and from Base64 through the workstation code page. Encode pads the text to a
 * multiple of three characters, turns each character into one byte, and writes four alphabet
 * characters for every three bytes, with a line break after every 72. Decode removes line breaks,
 * maps each four characters back to three bytes and drops padding characters from the end. Both
 * throw on empty input.
 */
#include "common/spare/Base64.h"

#include "common/error/ComError.h"
#include "common/spare/AnsiCodePage.h"

namespace common::spare {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kLineLength = 72;
constexpr long kComponentErrorBase = -2147221504; // 0x80040000

[[noreturn]] void emptyText(const char* source) {
    throw ComError(kSubscriptRange, QStringLiteral("Subscript out of range"), QString::fromLatin1(source));
}

} // namespace

Base64::Base64() {
    for (int i = 0; i < 64; ++i)
        reverse_[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
}

QString Base64::Encode(QString& sString) {
    if (sString.isEmpty()) emptyText("Encode");
    // The padding lengthens the caller's string itself. A 4-character text gets (3 - 1) % 3 = 2
    // NUL characters, giving 6 bytes and 8 output characters.
    const qsizetype padding = (3 - sString.size() % 3) % 3;
    sString.append(QString(padding, QChar(0)));
    const QByteArray bytes = toAnsi(sString);

    QString out;
    out.reserve(bytes.size() / 3 * 4 + bytes.size() / 54 * 2 + 2);
    int lineFill = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const unsigned group = (unsigned(static_cast<unsigned char>(bytes[i])) << 16) |
                               (unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                               unsigned(static_cast<unsigned char>(bytes[i + 2]));
        for (int shift = 18; shift >= 0; shift -= 6)
            out.append(QChar(kAlphabet[(group >> shift) & 0x3F]));
        lineFill += 4;
        if (lineFill == kLineLength) {
            out.append(QStringLiteral("\r\n"));
            lineFill = 0;
        }
    }
    // The final characters of the last group stand for the padding. When a line break follows that
    // group, they end three places before the end of the output rather than one.
    const qsizetype last = out.endsWith(QStringLiteral("\r\n")) ? out.size() - 3 : out.size() - 1;
    for (qsizetype i = 0; i < padding; ++i)
        out[last - i] = u'=';
    return out;
}

QString Base64::Decode(QString& sString) {
    sString.remove(u'\r');
    sString.remove(u'\n');
    if (sString.isEmpty()) emptyText("Decode");
    if (sString.size() % 4 != 0)
        throw ComError(kComponentErrorBase, QStringLiteral("Input string is not valid Base64."),
                       QStringLiteral("MyDecode"));
    // The padding count comes from '=' found anywhere in the text, and that many characters are
    // chopped after conversion.
    const int padding = sString.contains(QStringLiteral("==")) ? 2 : sString.contains(u'=') ? 1 : 0;

    // Characters at or above 256 count as zero.
    auto value = [this](QChar c) { return c.unicode() < 256 ? unsigned(reverse_[c.unicode()]) : 0u; };
    QByteArray bytes;
    bytes.reserve(sString.size() / 4 * 3);
    for (qsizetype i = 0; i < sString.size(); i += 4) {
        const unsigned group = (value(sString[i]) << 18) | (value(sString[i + 1]) << 12) |
                               (value(sString[i + 2]) << 6) | value(sString[i + 3]);
        bytes.append(static_cast<char>(group >> 16));
        bytes.append(static_cast<char>(group >> 8));
        bytes.append(static_cast<char>(group));
    }
    QString text = fromAnsi(bytes);
    text.chop(padding);
    return text;
}

} // namespace common::spare
