#pragma once
// The two folders the service's files live in: the executable's folder
// (application Setting.ini, VDir, other/) and the root of the executable's
// drive (drive-root Setting.ini, log.txt). The host sets them at start from
// --app-dir and --drive-root; otherwise they are found from the running binary.
#include <QString>

namespace platform::desktop {

// The executable's folder: the one set, else the running binary's folder.
QString appDir();
void setAppDir(const QString& dir); // empty restores the default

// The root of the executable's drive: the one set, else the mount point of
// the file system that holds appDir().
QString driveRoot();
void setDriveRoot(const QString& dir); // empty restores the default

// The mount point of the file system holding `path` ("/" when unknown).
QString mountPointOf(const QString& path);

} // namespace platform::desktop
