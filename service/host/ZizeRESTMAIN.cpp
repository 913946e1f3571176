#include "service/host/ZizeRESTMAIN.h"

#include "common/error/ComError.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Process.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/host/LibraryVersions.h"
#include "service/host/ServiceIcon.h"
#include "service/http/WorkstationHost.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/frmSettingKoneksi.h"
#include "service/settings/frmSettingPrinter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <unistd.h>

#ifndef PRINTVB_VERSION
#define PRINTVB_VERSION "0"
#endif
#ifndef PRINTVB_CLIENT_CODE
#define PRINTVB_CLIENT_CODE "RS"
#endif

namespace service::host {
namespace {

// The web application the service answers when the settings name none.
const char kDefaultAllowedOrigin[] = "http://localhost";

// A step of initialisation: its failure is logged and the next step runs.
template <typename F> void ignoringFailure(const char* step, F&& f) {
    try {
        f();
    } catch (const common::ComError& e) {
        qWarning().noquote() << "start-up:" << step << ": error" << e.number << e.description;
    } catch (const std::exception& e) {
        qWarning().noquote() << "start-up:" << step << ":" << e.what();
    }
}

// The connection time-outs of the listener, in seconds, from section
// "Service"; a value that is not a positive number keeps the default.
void applyConnectionTimeouts(service::http::Rozedaro& server) {
    const struct {
        const char* key;
        void (service::http::Rozedaro::*set)(int);
        int (service::http::Rozedaro::*get)() const;
    } timeouts[] = {
        {"HeadTimeout", &service::http::Rozedaro::SetHeadTimeout, &service::http::Rozedaro::HeadTimeout},
        {"RequestTimeout", &service::http::Rozedaro::SetRequestTimeout, &service::http::Rozedaro::RequestTimeout},
        {"IdleTimeout", &service::http::Rozedaro::SetIdleTimeout, &service::http::Rozedaro::IdleTimeout},
        {"SilentGrace", &service::http::Rozedaro::SetSilentGrace, &service::http::Rozedaro::SilentGrace},
    };
    for (const auto& t : timeouts) {
        const QString fallback = QString::number((server.*t.get)() / 1000.0);
        const QString text = service::settings::ServiceSetting(QString::fromLatin1(t.key), fallback);
        bool ok = false;
        const double seconds = text.trimmed().toDouble(&ok);
        if (ok && seconds > 0 && seconds <= 86400)
            (server.*t.set)(int(seconds * 1000 + 0.5));
        else
            qWarning().noquote() << "setting Service" << t.key << ":" << text << "is no number of seconds; kept"
                                 << fallback;
    }
}

QString isoBuildDate() {
    // __DATE__ is "Mmm dd yyyy".
    const QDate d =
        QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString::fromLatin1(__DATE__);
}

} // namespace

QString versionComment() {
    return QStringLiteral("%1 %2 build %3")
        .arg(QStringLiteral(PRINTVB_CLIENT_CODE), isoBuildDate(), QStringLiteral(PRINTVB_VERSION));
}

void startDecimalFormat(const QString& appDir) {
    // The workstation's regional-format fix-up script. It is a shell script on
    // Linux, run by /bin/sh with its path as the one argument (never a command
    // line), so it needs no execute bit.
    const QString path = appDir + QStringLiteral("/decimalFormat.bat");
    if (!QFileInfo(path).isFile()) return;
    platform::desktop::startDetached(QStringLiteral("/bin/sh"), {path}, appDir);
}

ZizeRESTMAIN::ZizeRESTMAIN(HostOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), host_(options_.routes, STM),
      tray_(new QSystemTrayIcon(this)) {
    Rozedaro1.SetHost(&host_);
    buildWindow();
    buildMenu();
    tray_->setIcon(serviceIcon());
    tray_->setContextMenu(mnFile_);
    connect(tray_, &QSystemTrayIcon::activated, this, &ZizeRESTMAIN::onTrayActivated);
}

ZizeRESTMAIN::~ZizeRESTMAIN() {
    Rozedaro1.SetHost(nullptr);
    common::stream::setSharedStream(nullptr);
}

void ZizeRESTMAIN::buildWindow() {
    setObjectName(QStringLiteral("ZizeRESTMAIN"));
    setWindowTitle(QStringLiteral("Pendrova"));
    setWindowIcon(serviceIcon());
    // A fixed dialog frame without minimise or maximise, kept off the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    central->setPalette(pal);
    auto* layout = new QVBoxLayout(central);

    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(serviceIcon().pixmap(96, 96));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->installEventFilter(this);
    layout->addWidget(Image1);

    auto* row = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("."), central);
    Label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(Label2);
    row->addStretch();
    Label1 = new QLabel(QStringLiteral("@Tarnel"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    f.setItalic(true);
    Label1->setFont(f);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->installEventFilter(this);
    row->addWidget(Label1);
    layout->addLayout(row);

    setCentralWidget(central);
    setFixedSize(260, 200);
}

void ZizeRESTMAIN::buildMenu() {
    mnFile_ = menuBar()->addMenu(QStringLiteral("File"));
    mnFile_->setObjectName(QStringLiteral("mnFile"));
    mnuSettingPrinter =
        mnFile_->addAction(QStringLiteral("Printer"), this, &ZizeRESTMAIN::mnuSettingPrinter_Click);
    mnuSettingPrinter->setObjectName(QStringLiteral("mnuSettingPrinter"));
    mnuKoneksi = mnFile_->addAction(QStringLiteral("Koneksi"), this, &ZizeRESTMAIN::mnuKoneksi_Click);
    mnuKoneksi->setObjectName(QStringLiteral("mnuKoneksi"));
    fgdgdfg = mnFile_->addAction(QString());
    fgdgdfg->setObjectName(QStringLiteral("fgdgdfg"));
    QAction* separator = mnFile_->addSeparator();
    separator->setObjectName(QStringLiteral("asdasdasdsa"));
    mnuExit = mnFile_->addAction(QStringLiteral("Exit"), this, &ZizeRESTMAIN::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
}

QString ZizeRESTMAIN::Label2ToolTip() const {
    return Label2->toolTip();
}

void ZizeRESTMAIN::Form_Initialize() {
    ignoringFailure("version", [&] {
        fgdgdfg->setText(versionComment());
        // Documents print the same comment; they read it as the application version.
        QCoreApplication::setApplicationVersion(versionComment());
    });
    QString graphics, printer;
    ignoringFailure("graphics library version", [&] { graphics = GraphicsSdkVersion(); });
    ignoringFailure("printer library version", [&] { printer = PrinterSdkVersion(); });
    ignoringFailure("versions tooltip", [&] { Label2->setToolTip(sdkVersionsTooltip(graphics, printer)); });
    ignoringFailure("decimalFormat.bat", [&] { startDecimalFormat(platform::desktop::appDir()); });
}

void ZizeRESTMAIN::Form_Load() {
    // 1. The shared reply stream, handed to every router.
    STM.Close();
    common::stream::setSharedStream(&STM);

    // 2. The request log, before the listener logs its start.
    host_.Log().Open(platform::desktop::driveRoot() + QStringLiteral("/log.txt"));

    // 3. The listener, serving the static files of the application folder.
    const QString origin = service::settings::ServiceSetting(QStringLiteral("AllowedOrigin"),
                                                             QString::fromLatin1(kDefaultAllowedOrigin));
    host_.SetAllowedOrigin(origin);
    Rozedaro1.SetAllowedOrigin(origin);
    QStringList names = service::http::MachineHostNames() +
                        service::http::HostNameList(
                            service::settings::ServiceSetting(QStringLiteral("AllowedHosts"), QString()));
    names.removeDuplicates();
    host_.SetWorkstationNames(names);
    qInfo().noquote() << "requests are served for IP addresses, localhost and"
                      << names.join(QStringLiteral(", "));
    Rozedaro1.SetVDir(platform::desktop::appDir() + QStringLiteral("/VDir"));
    applyConnectionTimeouts(Rozedaro1);
    if (options_.port)
        Rozedaro1.StartListening(*options_.port);
    else
        Rozedaro1.StartListening();

    // 4.-6. The connection (it reports its own failure), its host as a
    // tooltip, and the letterhead, which needs the connection.
    service::db::OpenConnection();
    Label1->setToolTip(service::db::DbHost());
    service::db::LoadProfile();

    // 7. Into the notification area.
    setWindowState(Qt::WindowNoState);
    minimize_to_tray();

    // 8. Each request opens the connection it needs.
    if (service::db::ConnectionIsOpen()) service::db::CloseConnection();
}

void ZizeRESTMAIN::minimize_to_tray() {
    hide();
    // The notification area's tip holds 63 characters.
    tray_->setToolTip(service::db::HospitalProfile().ExternalName.left(63));
    if (QSystemTrayIcon::isSystemTrayAvailable()) tray_->show();
}

void ZizeRESTMAIN::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // A left click brings the window back in place of the icon; the right
    // button opens the menu "File" (the icon's context menu).
    if (reason != QSystemTrayIcon::Trigger) return;
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(screen.center() - rect().center());
    show();
    raise();
    activateWindow();
    tray_->hide();
}

void ZizeRESTMAIN::mouseDoubleClickEvent(QMouseEvent* event) {
    QMainWindow::mouseDoubleClickEvent(event);
    minimize_to_tray();
}

bool ZizeRESTMAIN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        minimize_to_tray();
        return true;
    }
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        minimize_to_tray();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ZizeRESTMAIN::mnuSettingPrinter_Click() {
    service::settings::frmSettingPrinter dialog(this);
    dialog.exec();
}

void ZizeRESTMAIN::mnuKoneksi_Click() {
    service::settings::frmSettingKoneksi dialog(this);
    dialog.exec();
}

void ZizeRESTMAIN::mnuExit_Click() {
    // Ends the program at once, without the unload steps; the lines of this
    // pass of the event loop go to the log first.
    host_.Log().Flush();
    tray_->hide();
    ::_exit(0);
}

void ZizeRESTMAIN::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    try {
        Rozedaro1.StopListening();
    } catch (const std::exception& e) {
        qWarning().noquote() << "stop listening:" << e.what();
    }
    host_.Log().Close();
    tray_->hide();
    if (service::db::ConnectionIsOpen()) service::db::CloseConnection();
}

void ZizeRESTMAIN::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    // The program ends when no other window is left; an open preview or
    // settings dialog keeps it running until it is closed.
    bool othersOpen = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) othersOpen = true;
    QApplication::setQuitOnLastWindowClosed(true);
    if (!othersOpen) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace service::host
