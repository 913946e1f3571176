// printvb: the print service of a hospital workstation. It starts in the
// notification area, listens for the web application's requests and prints.
#include "app/CommandLine.h"
#include "app/Routes.h"
#include "app/StopSignals.h"
#include "common/error/ComError.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "platform/printing/Capture.h"
#include "platform/printing/Fonts.h"
#include "service/db/PooledReportConnections.h"
#include "service/host/ZizeRESTMAIN.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {

// A loading step failed: the service cannot run. Interactive sessions get a
// box that waits for the operator; stderr always gets the line.
int startupFailed(const common::ComError& e) {
    const QString text =
        QStringLiteral("Pendrova cannot start.\nError %1: %2").arg(e.number).arg(e.description);
    std::fprintf(stderr, "printvb: start-up failed: error %ld: %s\n", e.number,
                 e.description.toLocal8Bit().constData());
    std::fflush(stderr);
    platform::desktop::messageBox(text, QStringLiteral("Pendrova"), platform::desktop::Buttons::Ok,
                                  platform::desktop::Icon::Critical);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pendrova"));
    // The service lives in the notification area with no window shown; it
    // ends from its window or its menu, not when a preview closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const app::CommandLine line = app::parseCommandLine(QApplication::arguments());
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "printvb: %s\n\n%s", line.error.toLocal8Bit().constData(),
                     line.helpText.toLocal8Bit().constData());
        return 2;
    }
    if (line.help) {
        std::fputs(line.helpText.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QLocale::setDefault(QLocale::system());
    platform::printing::loadFonts();
    if (!line.appDir.isEmpty()) platform::desktop::setAppDir(line.appDir);
    if (!line.driveRoot.isEmpty()) platform::desktop::setDriveRoot(line.driveRoot);
    if (line.unattended) platform::desktop::setUnattended(true);
    if (!line.captureDir.isEmpty()) platform::printing::setCaptureDir(line.captureDir);
    // The report engine's connections come from the pool the shared connection uses.
    platform::report::setConnectionSource(&service::db::pooledReportConnections());

    service::host::HostOptions options;
    options.port = line.port;
    options.routes = app::routes();
    service::host::ZizeRESTMAIN mainWindow(std::move(options));
    mainWindow.Form_Initialize();
    try {
        mainWindow.Form_Load();
    } catch (const common::ComError& e) {
        return startupFailed(e);
    } catch (const std::exception& e) {
        return startupFailed(common::ComError(common::kInvalidCall, QString::fromLocal8Bit(e.what())));
    }

    app::onStopSignal([&mainWindow] {
        mainWindow.Form_Unload();
        QApplication::quit();
    });
    return application.exec();
}
