#pragma once
// The two settings files, both named "Setting.ini": the drive-root file
// (section "Printer": job kind -> printer) and the application file (section
// "Koneksi": the database connection; section "Service": the service's own
// settings, listed in docs/settings.md).
//
// Every value is written followed by "~" and read as the text before its first
// "~"; at most 199 characters of a stored value are seen. Nothing is cached:
// each read goes to the file.
#include <QString>

namespace service::settings {

inline const QString kSettingFile = QStringLiteral("Setting.ini");

// Paths of the two files for `fileName` (every caller passes "Setting.ini").
QString DriveSettingsPath(const QString& fileName);
QString AppSettingsPath(const QString& fileName);

// Drive-root file. ReadIniDrive never fails: a missing file, section or key,
// or a value without "~", reads as an empty text.
QString ReadIniDrive(const QString& fileName, const QString& section, const QString& key);
void WriteIniDrive(const QString& fileName, const QString& section, const QString& key, const QString& value);

// Application file. ReadIniApp raises common::ComError 5 when the file, the
// section or the key is missing or the value holds no "~".
QString ReadIniApp(const QString& fileName, const QString& section, const QString& key);
void WriteIniApp(const QString& fileName, const QString& section, const QString& key, const QString& value);

// A setting of the service's own (application file, section "Service"):
// the stored text before its "~", or `defaultValue` when the key is absent
// or holds no "~".
QString ServiceSetting(const QString& key, const QString& defaultValue);

// As ServiceSetting, for a secret stored in the protected form (see
// platform/desktop/DataProtection.h); a plain stored value is used as it is.
// Raises common::ComError when a protected value cannot be opened.
QString ServiceSecret(const QString& key, const QString& defaultValue);

// Writes a service setting (protected when `secret`), followed by "~".
void WriteServiceSetting(const QString& key, const QString& value, bool secret = false);

} // namespace service::settings
