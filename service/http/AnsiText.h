#pragma once
// The server reads and writes its protocol text one character per byte in the
// workstation's ANSI code page, Windows-1252.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace service::http {

QChar ansiChar(unsigned char byte);
QString ansiToText(const char* data, qsizetype size);
inline QString ansiToText(const QByteArray& bytes) {
    return ansiToText(bytes.constData(), bytes.size());
}
// Characters outside the code page become "?".
QByteArray textToAnsi(const QString& text);
// The same bytes, appended to `out`.
void appendAnsi(QByteArray& out, QStringView text);
// Upper case letter by letter, keeping letters whose capital the code page lacks.
QString ansiUpper(const QString& text);

} // namespace service::http
