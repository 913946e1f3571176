#pragma once
// A small profile-file (INI) reader and writer with the rules the settings
// files have always had on the workstations: sections "[name]", lines
// "key=value", section and key matched without regard to case, blanks around
// keys and values ignored, lines starting with ";" are comments. The first
// matching section and the first matching key in it win.
#include <QString>

namespace service::settings {

// The value of `key` in `section` of the file at `path`, cut to
// bufferSize - 1 characters (the reader's buffer holds a terminator too);
// `defaultText` when the file, the section or the key is missing.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultText, int bufferSize = 200);

// Writes "key=value" into `section`, replacing the key's line or adding it at
// the end of the section; makes the section and the file when missing. The
// file is replaced whole (never left half written). Returns false, leaving
// the file as it was, when it cannot be written or when the section, key or
// value would break the file's lines (a line break, a "=" in the key, a "]"
// in the section).
bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);

} // namespace service::settings
