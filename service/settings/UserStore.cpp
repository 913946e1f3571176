/*
 * Every read and every write opens a fresh QSettings, either on the file set by SetUserStoreFile
 * or on the per-user INI store. Because of this, a path change takes effect on the next call.
 */
#include "service/settings/UserStore.h"

#include <QSettings>
#include <memory>

namespace service::settings {
namespace {

QString g_storeFile;

std::unique_ptr<QSettings> openStore() {
    if (!g_storeFile.isEmpty()) return std::make_unique<QSettings>(g_storeFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("printvb"),
                                       QStringLiteral("VORTA"));
}

const QString kKey = QStringLiteral("SettingPrinter/cboPrinter");

} // namespace

QString ReadUserPrinter() {
    return openStore()->value(kKey, QString()).toString();
}

void WriteUserPrinter(const QString& printerName) {
    auto store = openStore();
    store->setValue(kKey, printerName);
    // The value is synced before the store is destroyed at the end of this call.
    store->sync();
}

void SetUserStoreFile(const QString& path) {
    g_storeFile = path;
}

} // namespace service::settings
