#pragma once
// The main window: the service itself. It starts the service (initialisation,
// then loading), owns the HTTP server, the shared reply stream and the request
// log, sits in the notification area, opens the settings dialogs from its menu
// "File" and shuts the service down.
#include "common/stream/Stm.h"
#include "service/host/RequestHost.h"
#include "service/host/Route.h"
#include "service/http/Rozedaro.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace service::host {

struct HostOptions {
    std::optional<qint32> port; // --port; else the server's default (1237)
    std::vector<Route> routes; // the program's route table; none: every path answers empty
};

class ZizeRESTMAIN : public QMainWindow {
    Q_OBJECT
public:
    explicit ZizeRESTMAIN(HostOptions options = {}, QWidget* parent = nullptr);
    ~ZizeRESTMAIN() override;

    // Initialisation: version item, card-printer library versions, and
    // "decimalFormat.bat" started. Every step ignores its own failure.
    void Form_Initialize();
    // Loading: shared stream, request log, listener, database connection,
    // letterhead, tray. Raises the common::ComError of the step that failed.
    void Form_Load();
    // Unloading: stop listening, close the log, remove the icon, close the
    // database connection. Runs once; later calls do nothing.
    void Form_Unload();

    // Hides the window and shows the notification-area icon (where the
    // desktop has a notification area; otherwise the window just stays hidden).
    void minimize_to_tray();

    common::stream::Stm STM;
    service::http::Rozedaro Rozedaro1;
    RequestHost& Host() { return host_; }
    QSystemTrayIcon& TrayIcon() { return *tray_; }
    QMenu* mnFile() const { return mnFile_; }
    QString Label2ToolTip() const;
    bool Unloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void mnuSettingPrinter_Click();
    void mnuKoneksi_Click();
    void mnuExit_Click();

    HostOptions options_;
    RequestHost host_;
    QSystemTrayIcon* tray_;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QMenu* mnFile_ = nullptr;
    QAction* mnuSettingPrinter = nullptr;
    QAction* mnuKoneksi = nullptr;
    QAction* fgdgdfg = nullptr;
    QAction* mnuExit = nullptr;
    bool unloaded_ = false;
};

// The text of the version item: client code, build date and build number.
QString versionComment();
// Starts "decimalFormat.bat" of the application folder when it exists.
void startDecimalFormat(const QString& appDir);

} // namespace service::host
