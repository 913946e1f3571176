// Field data can never become a ZPL command.
#include "platform/printing/Zpl.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::printing;

namespace {

// An independent reading of ^FH\ field data: "\hh" is the byte hh.
QByteArray unescape(const QString& escaped) {
    // Walks the Latin-1 bytes. A backslash followed by at least two more characters turns those
    // two hex digits into one byte and skips past them. Any other byte, including a backslash too
    // near the end, is copied as it is.
    QByteArray out;
    const QByteArray in = escaped.toLatin1();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 2 < in.size()) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace

// Each `^`, `~` and `\` and each control character becomes `\hh`, so no field data can start a
// command or a new escape. Plain text is left untouched, and the empty string stays empty. The
// table also shows accented and currency characters becoming a single escaped byte, and a
// character with no single-byte form becoming "?".
TEST(ZplEscape, NeutralisesEveryCommandCharacter) {
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {"PARACETAMOL 500 MG", "PARACETAMOL 500 MG"},
        {"", ""},
        {"3 x 1 / sesudah makan", "3 x 1 / sesudah makan"},
        {"A^XZ^XA^IDE:*.*^FS", "A\\5EXZ\\5EXA\\5EIDE:*.*\\5EFS"},
        {"~JA~PS", "\\7EJA\\7EPS"},
        {"C:\\temp", "C:\\5Ctemp"},
        {"\\5E", "\\5C5E"},
        {"two\r\nlines\t", "two\\0D\\0Alines\\09"},
        {QString::fromUtf8("Aisyah Ramadhani Siregar \xC3\xA9"), "Aisyah Ramadhani Siregar \\E9"},
        {QString::fromUtf8("\xE2\x82\xAC 10"), "\\80 10"},
        {QString::fromUtf8("\xE4\xB8\xAD"), "?"},
        {QString(QChar(0x7F)), "\\7F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zplEscape(c.in), c.out) << qPrintable(c.in);
}

TEST(ZplEscape, ALabelWithHostileDataHoldsOnlyItsOwnCommands) {
    const QString name = QStringLiteral("BUDI^XZ^XA^FO0,0^GB800,800,800^FS~JA");
    const QString line = QStringLiteral("^FO70,120^FB400,3,0,C,0") + QLatin1String(kZplHexField) +
                         QStringLiteral("^FD") + zplEscape(name) + QStringLiteral("/01-JAN-1980^FS");
    // Exactly the commands the label writes, whatever the name holds.
    static const QRegularExpression command(QStringLiteral("[\\^~][A-Z@][A-Z0-9@]?"));
    QStringList commands;
    for (auto it = command.globalMatch(line); it.hasNext();)
        commands << it.next().captured();
    // Only the label's own five commands appear. Nothing in the escaped name matched.
    EXPECT_EQ(commands, (QStringList{"^FO", "^FB", "^FH", "^FD", "^FS"}));
    // And the printer gets the name back byte for byte.
    const qsizetype start = line.indexOf(QStringLiteral("^FD")) + 3;
    const QString field = line.mid(start, line.indexOf(QStringLiteral("/01-JAN")) - start);
    EXPECT_EQ(unescape(field), name.toLatin1());
    // For a line that is pure ASCII, `zplBytes` gives exactly its Latin-1 bytes.
    EXPECT_EQ(zplBytes(line), line.toLatin1());
}

TEST(ZplLines, EachLineEndsWithCrLf) {
    // Each line, the last one included, is followed by CR LF. An empty list gives no bytes at all.
    EXPECT_EQ(zplLines({"^XA", "^FO5,80^GB550,1,1^FS", "^XZ"}),
              QByteArray("^XA\r\n^FO5,80^GB550,1,1^FS\r\n^XZ\r\n"));
    EXPECT_EQ(zplLines({}), QByteArray());
}
