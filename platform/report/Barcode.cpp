/*
 * Encodes Code 39 and Code 128 barcodes as module strings, one byte per narrowest width: 1 for
 * bar, 0 for space, with ten spaces of quiet zone at each end. Code 128 uses digit pairs for
 * even-length digit strings of four or more and the printable-ASCII set otherwise; each encoder
 * returns an empty array for data it cannot write.
 */
#include "platform/report/Barcode.h"

#include <QList>

#include <array>

namespace platform::report {
namespace {

constexpr int kQuietModules = 10;

void quiet(QByteArray& out) {
    out.append(QByteArray(kQuietModules, '\0'));
}

// Bar/space widths of each Code 128 symbol value, bar first.
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

void appendWidths(QByteArray& out, const char* widths) {
    bool bar = true;
    // Widths alternate bar and space, starting with a bar; each digit gives a run of that many
    // modules, read up to the string's terminator.
    for (const char* p = widths; *p; ++p, bar = !bar)
        out.append(QByteArray(*p - '0', bar ? '\1' : '\0'));
}

QByteArray code128(const QList<int>& values) {
    QByteArray out;
    quiet(out);
    // Both callers put a start value first, so the list is never empty; the start value weighs 1
    // and each later value its position.
    long checksum = values.front();
    for (int i = 1; i < values.size(); ++i)
        checksum += long(values[i]) * i;
    for (int v : values)
        appendWidths(out, kCode128[v]);
    // For "AB" the values 104, 33, 34 give 104 + 33 + 68 = 205, and 205 % 103 = 102.
    appendWidths(out, kCode128[checksum % 103]);
    appendWidths(out, kCode128[106]);
    quiet(out);
    return out;
}

// Code 39: each character is nine elements (bar, space, ... bar), three of them wide.
// Written as the pattern of wide elements: 'w' wide, 'n' narrow.
struct Code39Char {
    char c;
    const char* pattern;
};
constexpr std::array<Code39Char, 44> kCode39 = {{
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
    {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
    {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
    {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
    {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
    {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
    {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
    {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
}};

const char* code39Pattern(QChar c) {
    for (const Code39Char& e : kCode39)
        if (QChar(e.c) == c) return e.pattern;
    return nullptr;
}

void appendCode39(QByteArray& out, const char* pattern) {
    constexpr int kWide = 3; // wide-to-narrow ratio 3:1
    bool bar = true;
    // A character is six narrow and three wide elements, 6 + 9 = 15 modules, followed by a
    // 1-module gap.
    for (const char* p = pattern; *p; ++p, bar = !bar)
        out.append(QByteArray(*p == 'w' ? kWide : 1, bar ? '\1' : '\0'));
    out.append('\0'); // the narrow gap between characters
}

} // namespace

QByteArray encodeCode39(const QString& data) {
    QString text = data.toUpper();
    // Surrounding asterisks are taken as the caller's own start and stop and removed; a lone "*"
    // is not stripped and fails below, while "**" or empty text encodes start and stop only.
    if (text.size() >= 2 && text.startsWith('*') && text.endsWith('*')) text = text.mid(1, text.size() - 2);
    if (text.contains('*')) return {};
    QByteArray out;
    quiet(out);
    appendCode39(out, code39Pattern('*'));
    for (QChar c : text) {
        const char* pattern = code39Pattern(c);
        // Letters were upper-cased; any other character missing from the table fails the whole
        // code.
        if (!pattern) return {};
        appendCode39(out, pattern);
    }
    appendCode39(out, code39Pattern('*'));
    out.chop(1); // no gap after the stop character
    quiet(out);
    return out;
}

QByteArray encodeCode128B(const QString& data) {
    if (data.isEmpty()) return {};
    QList<int> values{104};
    for (QChar c : data) {
        const ushort u = c.unicode();
        // Only codes 32 to 126 can be written; each becomes its code minus 32.
        if (u < 32 || u > 126) return {};
        values << int(u) - 32;
    }
    return code128(values);
}

QByteArray encodeCode128(const QString& data) {
    // "12" is too short and "123" is odd, so both use the ASCII set; an empty string goes there
    // too and returns empty.
    bool digits = data.size() >= 4 && data.size() % 2 == 0;
    for (QChar c : data)
        digits = digits && c >= '0' && c <= '9';
    if (!digits) return encodeCode128B(data);
    QList<int> values{105};
    for (int i = 0; i < data.size(); i += 2)
        values << data.mid(i, 2).toInt();
    return code128(values);
}

} // namespace platform::report
