#include "service/host/ZizeRESTMAIN.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using service::host::ZizeRESTMAIN;

TEST(MainWindow, WindowAndMenuAsTheWorkstationKnowsThem) {
    ZizeRESTMAIN w;
    w.Form_Initialize();
    EXPECT_EQ(w.windowTitle(), "Pendrova");
    EXPECT_EQ(w.Label2ToolTip(), "") << "no card-printer library is installed here";
    QStringList items;
    for (QAction* a : w.mnFile()->actions())
        items << (a->isSeparator() ? "-" : a->text());
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(w.mnFile()->title(), "File");
    EXPECT_EQ(items[0], "Printer");
    EXPECT_EQ(items[1], "Koneksi");
    EXPECT_EQ(items[2], service::host::versionComment());
    EXPECT_FALSE(items[2].isEmpty());
    EXPECT_EQ(items[3], "-");
    EXPECT_EQ(items[4], "Exit");
}

TEST(MainWindow, WindowAndIconTakeTurns) {
    ZizeRESTMAIN w;
    w.minimize_to_tray();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.TrayIcon().isVisible(), QSystemTrayIcon::isSystemTrayAvailable());

    // A right click only opens the menu; the window stays hidden.
    emit w.TrayIcon().activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(w.isVisible());

    // A left click shows the window and removes the icon.
    emit w.TrayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.TrayIcon().isVisible());

    // A double click on the window sends it back.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&w, &dbl);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.TrayIcon().isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
}

TEST(MainWindow, UnloadStopsListeningAndClosesTheLogOnce) {
    QTemporaryDir dir;
    ZizeRESTMAIN w;
    w.Host().Log().Open(dir.filePath("log.txt"));
    w.Rozedaro1.StartListening(0, "127.0.0.1");
    ASSERT_EQ(w.Rozedaro1.State(), 2);
    w.Form_Unload();
    EXPECT_NE(w.Rozedaro1.State(), 2);
    EXPECT_FALSE(w.Host().Log().IsOpen());
    w.Form_Unload();
    QFile f(dir.filePath("log.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // started, stopped (the stop event is still logged), and the empty rest.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(":1237Rozedaro service started\r"));
    EXPECT_TRUE(lines[1].endsWith(":1237Rozedaro service stopped\r"));
}

TEST(MainWindow, DecimalFormatIsStartedWithoutWaiting) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    {
        QFile bat(dir.filePath("decimalFormat.bat"));
        ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
        // Not executable: it is run through /bin/sh. It takes a second, so a
        // caller that waited for it would find the marker already there.
        bat.write(("sleep 1; echo done > '" + marker + "'\n").toUtf8());
    }
    service::host::startDecimalFormat(dir.path());
    EXPECT_FALSE(QFile::exists(marker)) << "the service waited for the script";
    service::host::startDecimalFormat(dir.path() + "/nowhere"); // a missing file is no error
    QDeadlineTimer deadline(15000);
    while (!QFile::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker)) << "the script did not run";
}
