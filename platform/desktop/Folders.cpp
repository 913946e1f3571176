/*
 * Finds the application folder and the drive root. Each comes from a value given to its setter, or
 * else is worked out: appDir from the running application or the current folder, driveRoot from
 * the mount point of appDir. Setters store the cleaned absolute path, and an empty value clears
 * it.
 */
#include "platform/desktop/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace platform::desktop {
namespace {

QString g_appDir;
QString g_driveRoot;

QString cleanFolder(const QString& dir) {
    return QDir::cleanPath(QDir(dir).absolutePath());
}

} // namespace

QString appDir() {
    if (!g_appDir.isEmpty()) return g_appDir;
    // Without an application object, the current folder stands in for the binary's folder.
    if (QCoreApplication::instance()) return cleanFolder(QCoreApplication::applicationDirPath());
    return cleanFolder(QDir::currentPath());
}

void setAppDir(const QString& dir) {
    g_appDir = dir.isEmpty() ? QString() : cleanFolder(dir);
}

QString driveRoot() {
    if (!g_driveRoot.isEmpty()) return g_driveRoot;
    return mountPointOf(appDir());
}

void setDriveRoot(const QString& dir) {
    g_driveRoot = dir.isEmpty() ? QString() : cleanFolder(dir);
}

QString mountPointOf(const QString& path) {
    // QStorageInfo follows symbolic links to the file system that really holds the folder.
    QString existing = QFileInfo(path).absoluteFilePath();
    // Climbs to the nearest folder that exists, because QStorageInfo needs one. For example,
    // /opt/app/new/dir becomes /opt/app when only that folder exists. The loop stops at the root,
    // whose parent is itself.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing) break;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    // An invalid storage or an empty root path falls back to "/".
    if (!storage.isValid() || storage.rootPath().isEmpty()) return QStringLiteral("/");
    return cleanFolder(storage.rootPath());
}

} // namespace platform::desktop
