/*
 * Points the desktop platform's app folder, drive root and key file at three temporary folders for
 * each test and clears them afterwards, so the settings code under test reads and writes only
 * there. Helpers give the path of Setting.ini in either folder and write or read a whole file.
 */
#pragma once
// Both settings files in folders of the test's own, and a key file there too.
#include "platform/desktop/DataProtection.h"
#include "platform/desktop/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // All three folders must exist before any path is set; otherwise the test stops here.
        ASSERT_TRUE(app.isValid() && drive.isValid() && keys.isValid());
        platform::desktop::setAppDir(app.path());
        platform::desktop::setDriveRoot(drive.path());
        platform::desktop::setKeyFilePath(keys.filePath("key"));
    }
    void TearDown() override {
        // Cleared so that a later test which does not use this fixture does not inherit the
        // temporary paths.
        platform::desktop::setAppDir({});
        platform::desktop::setDriveRoot({});
        platform::desktop::setKeyFilePath({});
    }
    QString appFile() const { return QDir(app.path()).filePath("Setting.ini"); }
    QString driveFile() const { return QDir(drive.path()).filePath("Setting.ini"); }
    static void put(const QString& path, const QByteArray& content) {
        QFile f(path);
        // Truncate makes each put replace the whole file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static QByteArray contentOf(const QString& path) {
        QFile f(path);
        // A missing or unreadable file reads as an empty array, which is what tests compare
        // against.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir app, drive, keys;
};
