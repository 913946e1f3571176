#pragma once
// Field data for ZPL label formats. Text from the database or a request must
// never act as a printer command, so every field is written in ZPL's
// hexadecimal field-data form: the field starts with kZplHexField ("^FH\")
// before its ^FD, and zplEscape turns every character that could end the
// field or start a command into a "\hh" escape.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::printing {

// Announces "\" as the hexadecimal escape of the next ^FD field.
inline constexpr const char* kZplHexField = "^FH\\";

// The text with "^", "~", "\", control characters and every character outside
// printable ASCII written as "\hh" (its byte in Windows-1252; a character
// that has none becomes "?"). The result is plain ASCII.
QString zplEscape(const QString& text);

// The bytes of a label format as the printer receives them (ASCII).
QByteArray zplBytes(const QString& format);
// A format written line by line, each line ended by CR LF as a printed line is.
QByteArray zplLines(const QStringList& lines);

} // namespace platform::printing
