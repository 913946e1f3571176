/*
 * Tests the folder helpers and the program starter. appDir and driveRoot default to the binary's
 * folder and its mount point, take cleaned overrides and go back to the defaults when given an
 * empty string. mountPointOf is checked on /proc and on "/". startDetached must pass each argument
 * whole, with no shell, and must report false when the program is missing.
 */
#include "platform/desktop/Folders.h"
#include "platform/desktop/Process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform::desktop;

TEST(Folders, DefaultsFollowTheRunningBinary) {
    // Empty values restore the defaults, in case an earlier test left an override in place.
    setAppDir({});
    setDriveRoot({});
    EXPECT_EQ(appDir(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(driveRoot(), QDir::cleanPath(QStorageInfo(QCoreApplication::applicationDirPath()).rootPath()));
}

TEST(Folders, SettersOverrideAndEmptyRestores) {
    QTemporaryDir app, drive;
    // The trailing "/./" checks that the setter stores the cleaned path.
    setAppDir(app.path() + "/./");
    setDriveRoot(drive.path());
    EXPECT_EQ(appDir(), QDir::cleanPath(app.path()));
    EXPECT_EQ(driveRoot(), QDir::cleanPath(drive.path()));
    setAppDir({});
    setDriveRoot({});
    EXPECT_EQ(appDir(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

TEST(Folders, DriveRootIsTheMountPointOfTheAppFolder) {
    // /proc is a file system of its own on every Linux machine.
    EXPECT_EQ(mountPointOf("/proc/self"), "/proc");
    EXPECT_EQ(mountPointOf("/"), "/");
    // A path under /proc that does not exist still resolves to /proc.
    EXPECT_EQ(mountPointOf("/proc/no/such/folder"), "/proc");
    setAppDir("/proc/self");
    setDriveRoot({});
    EXPECT_EQ(driveRoot(), "/proc");
    setAppDir({});
}

TEST(Process, StartsAProgramWithArgumentsAndNoShell) {
    QTemporaryDir dir;
    // A name a shell would split or expand; as one argument it is just a file name.
    const QString target = dir.filePath("a b;$(echo x)&c.txt");
    ASSERT_TRUE(startDetached("/usr/bin/touch", {target}));
    // A detached program runs on its own, so the test waits up to 5 s for the file to appear.
    QDeadlineTimer deadline(5000);
    while (!QFile::exists(target) && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(target));
    // Exactly one file shows the name was not broken into several.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(Process, MissingProgramReportsFalse) {
    EXPECT_FALSE(startDetached("/no/such/program-printvb", {}));
}
