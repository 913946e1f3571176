#pragma once
// The per-user settings store the report windows use to remember a printer:
// application "VORTA", section "SettingPrinter", key "cboPrinter".
#include <QString>

namespace service::settings {

// The stored printer; an empty text when none was stored.
QString ReadUserPrinter();
void WriteUserPrinter(const QString& printerName);

// Tests only: keep the store in this INI file instead of the user's
// configuration folder. Empty restores the default.
void SetUserStoreFile(const QString& path);

} // namespace service::settings
