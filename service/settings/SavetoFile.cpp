/*
 * Turns a file name into a path under the drive root or the application folder and puts the "~"
 * rule on top of readProfileString and writeProfileString. Each read goes through beforeTilde, and
 * each reader differs only in how it treats the null that beforeTilde gives for "nothing usable":
 * an empty text, a thrown ComError, or the caller's default. Secrets are wrapped in protect before
 * the "~" is added on write, and unwrapped with unprotect after it is cut off on read.
 */
#include "service/settings/SavetoFile.h"

#include "common/error/ComError.h"
#include "platform/desktop/DataProtection.h"
#include "platform/desktop/Folders.h"
#include "service/settings/IniFile.h"

#include <QDir>
#include <QtDebug>

namespace service::settings {
namespace {

const QString kSource = QStringLiteral("SavetoFile");
// A missing file, section or key returns this default, so it ends up the same as a stored value
// that lacks its "~".
const QString kMissing = QStringLiteral("Empty"); // holds no "~", so it reads as "no value"
const QString kServiceSection = QStringLiteral("Service");

// The text before the first "~" of what the file holds, or a null string when
// the stored value (cut to 199 characters) holds none.
QString beforeTilde(const QString& path, const QString& section, const QString& key) {
    const QString raw = readProfileString(path, section, key, kMissing);
    const qsizetype tilde = raw.indexOf(QLatin1Char('~'));
    // Example: "abc~x" gives "abc", and "~" alone gives an empty but non-null text, which callers
    // count as a stored value.
    if (tilde < 0) return {};
    return tilde == 0 ? QStringLiteral("") : raw.left(tilde);
}

// A failed write is only logged, so callers carry on as if it had been saved.
void write(const QString& path, const QString& section, const QString& key, const QString& value) {
    // The value is not logged: it may be a secret.
    if (!writeProfileString(path, section, key, value + QLatin1Char('~')))
        qWarning().noquote() << "cannot write setting" << section << "/" << key << "to" << path;
}

} // namespace

QString DriveSettingsPath(const QString& fileName) {
    return QDir(platform::desktop::driveRoot()).filePath(fileName);
}

QString AppSettingsPath(const QString& fileName) {
    return QDir(platform::desktop::appDir()).filePath(fileName);
}

QString ReadIniDrive(const QString& fileName, const QString& section, const QString& key) {
    // Any std::exception raised while reading is downgraded to a warning and an empty text.
    try {
        const QString value = beforeTilde(DriveSettingsPath(fileName), section, key);
        return value.isNull() ? QStringLiteral("") : value;
    } catch (const std::exception& e) {
        qWarning() << "reading the drive-root settings failed:" << e.what();
        return QStringLiteral("");
    }
}

void WriteIniDrive(const QString& fileName, const QString& section, const QString& key,
                   const QString& value) {
    write(DriveSettingsPath(fileName), section, key, value);
}

QString ReadIniApp(const QString& fileName, const QString& section, const QString& key) {
    const QString value = beforeTilde(AppSettingsPath(fileName), section, key);
    // Null covers both an absent key and a value without "~", and both raise the same error.
    if (value.isNull())
        throw common::ComError(
            common::kInvalidCall,
            QStringLiteral("Invalid procedure call or argument (%1 [%2] %3)").arg(fileName, section, key),
            kSource);
    return value;
}

void WriteIniApp(const QString& fileName, const QString& section, const QString& key, const QString& value) {
    write(AppSettingsPath(fileName), section, key, value);
}

QString ServiceSetting(const QString& key, const QString& defaultValue) {
    const QString value = beforeTilde(AppSettingsPath(kSettingFile), kServiceSection, key);
    return value.isNull() ? defaultValue : value;
}

QString ServiceSecret(const QString& key, const QString& defaultValue) {
    const QString value = beforeTilde(AppSettingsPath(kSettingFile), kServiceSection, key);
    // Only a stored value goes through unprotect; the default is returned exactly as given.
    return value.isNull() ? defaultValue : platform::desktop::unprotect(value);
}

void WriteServiceSetting(const QString& key, const QString& value, bool secret) {
    // When secret is set, the protected form is what gets the trailing "~" and is later cut back
    // by beforeTilde.
    WriteIniApp(kSettingFile, kServiceSection, key, secret ? platform::desktop::protect(value) : value);
}

} // namespace service::settings
