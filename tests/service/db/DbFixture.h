/*
 * Base fixture for the database tests. SetUp redirects the desktop layer's application folder,
 * drive root and key file into two temporary folders and collects message boxes into boxes. Once a
 * database is reachable it fills values from a fresh test database. Tests then call writeSettings
 * or connectShared. TearDown closes the shared connection, empties the shared state, closes any
 * leftover settings dialog and clears every redirection it set.
 */
#pragma once
// The service's settings pointed at the test database: an application
// Setting.ini with the five values (the password protected), in folders of
// the test's own. Message boxes are recorded instead of shown.
#include "platform/desktop/DataProtection.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/frmSettingKoneksi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.isValid() && keys.isValid());
        platform::desktop::setAppDir(app.path());
        platform::desktop::setDriveRoot(app.path());
        platform::desktop::setKeyFilePath(keys.filePath("key"));
        platform::desktop::setMessageBoxObserver(
            [this](const QString& text, const QString& title, platform::desktop::Icon icon) {
                boxes << Box{text, title, icon};
            });
        // When no database is reachable, values stays default; the tests guard with
        // REQUIRE_DATABASE before using it.
        if (testsupport::databaseAvailable()) values = testsupport::freshDatabase();
    }
    void TearDown() override {
        service::db::CloseConnection();
        service::db::ResetSharedState();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<service::settings::frmSettingKoneksi*>(w)) w->close();
        // Flushes deferred deletions so that a dialog closed above is destroyed before the next
        // test searches the top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::desktop::setMessageBoxObserver({});
        platform::desktop::setAppDir({});
        platform::desktop::setDriveRoot({});
        platform::desktop::setKeyFilePath({});
    }
    // Writes the connection settings; `password` defaults to the server's, protected.
    void writeSettings(const QString& port = {}, const QString& password = {}) {
        using service::settings::WriteIniApp;
        // The keys a to e hold host, port, user, password and database, in that order.
        WriteIniApp("Setting.ini", "Koneksi", "a", values.host);
        WriteIniApp("Setting.ini", "Koneksi", "b", port.isEmpty() ? values.port : port);
        WriteIniApp("Setting.ini", "Koneksi", "c", values.user);
        // A null password, which is the default, writes the server's password protected. An empty
        // but non-null one is written as given. The port, by contrast, falls back to the server's
        // port whenever it is empty.
        WriteIniApp("Setting.ini", "Koneksi", "d",
                    password.isNull() ? platform::desktop::protect(values.password) : password);
        WriteIniApp("Setting.ini", "Koneksi", "e", values.database);
    }
    void connectShared() {
        writeSettings();
        service::db::OpenConnection();
        ASSERT_TRUE(service::db::ConnectionIsOpen()) << "boxes: " << boxes.size();
    }
    struct Box {
        QString text, title;
        platform::desktop::Icon icon;
    };
    QList<Box> boxes;
    QTemporaryDir app, keys;
    testsupport::DbValues values;
};
