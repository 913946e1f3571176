/*
 * Implements the base report window. Its controls are created lazily by ensureLoaded when an
 * accessor is first touched, and template instances live in numbered slots of reports_ with
 * matching prepared_ flags. A print procedure calls beginPrintProcedure, newReport and then
 * ShowOrPrint. A direct print unloads the window and schedules its deletion, while a preview is
 * shown and kept until closed. The Cetak and Option buttons act on buttonReport() or on every
 * slot, depending on the WindowStyle variants. Outcomes go through markDelivered, markFailed and
 * markNotDelivered.
 */
#include "departments/report_window/ReportForm.h"

#include "common/error/ComError.h"
#include "platform/desktop/MessageBox.h"
#include "platform/printing/PrinterChoice.h"
#include "platform/printing/Printing.h"
#include "platform/report/ReportViewer.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/UserStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>
#include <cxxabi.h>

namespace report_window {

using platform::report::Report;

namespace {
// The same driver and port strings are passed unchanged to every SelectPrinter call below.
const QString kDriver = QStringLiteral("winspool");
const QString kPort = QStringLiteral("Ne00:");

// An empty key returns an empty name without touching the settings file; otherwise it reads the
// key from section "Printer" of kSettingFile.
QString printerOfKey(const QString& key) {
    if (key.isEmpty()) return {};
    return service::settings::ReadIniDrive(service::settings::kSettingFile, QStringLiteral("Printer"), key);
}

// Raises the printer-selection failure of the windows that print only on a
// printer chosen for their job kind.
void requireInstalledPrinter(const QString& printer, const QString& printKey) {
    // The empty name is checked first, so the not-installed check only ever sees a non-empty name.
    if (printer.isEmpty())
        throw common::ComError(platform::printing::kPrinterError, printerNotSetText(printKey),
                               QStringLiteral("SelectPrinter"));
    if (platform::printing::findInstalledPrinter(platform::printing::printing().installedPrinters(), printer)
            .isEmpty())
        throw common::ComError(platform::printing::kPrinterError, printerNotInstalledText(printer, printKey),
                               QStringLiteral("SelectPrinter"));
}

// The windows that leave a missing printer to the print system say which
// document has no printer of its own; the print system logs the default
// printer it takes, also for a name that is not installed. Nothing here lists
// the installed printers: a direct print of these windows never does.
void noteUnsetPrinter(const QString& window, const QString& printer, const QString& printKey) {
    if (printer.isEmpty())
        qWarning().noquote() << window << "has no printer for" << printKey << "- the default printer prints it";
}

QString errorBoxText(const std::exception& error) {
    // A ComError is shown as "<number> <description>"; any other exception is shown as
    // describeError's text.
    if (const auto* com = dynamic_cast<const common::ComError*>(&error)) {
        return QString::number(com->number) + QLatin1Char(' ') + com->description;
    }
    return describeError(error);
}
} // namespace

QString printerNotSetText(const QString& printKey) {
    return QStringLiteral("Printer untuk %1 belum diatur").arg(printKey);
}

QString printerNotInstalledText(const QString& printer, const QString& printKey) {
    return QStringLiteral("Printer %1 untuk %2 tidak terpasang").arg(printer, printKey);
}

// The parent is null, so each report window is its own top-level window. The fixed-border flags
// leave out the minimise and maximise hints.
ReportForm::ReportForm(DirectPrint directPrint, WindowStyle style)
    : QWidget(nullptr), directPrint_(directPrint), style_(std::move(style)) {
    setWindowTitle(style_.caption);
    if (style_.fixedBorder)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

// Dropping the registration here means defaultInstance never returns a pointer to a deleted
// window. When the window was already forgotten this simply returns false.
ReportForm::~ReportForm() {
    detail::forgetInstance(this);
}

QString ReportForm::windowName() const {
    // typeid(*this) names the dynamic, derived class. If demangling fails the mangled name is
    // used, and section(-1) keeps only the part after the last "::", e.g. "report_window::frmX"
    // becomes "frmX".
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    std::free(plain);
    return name.section(QStringLiteral("::"), -1);
}

// --- loading ------------------------------------------------------------------------

void ReportForm::ensureLoaded() {
    // loaded_ is set before the controls exist, so an accessor called from an overriding Form_Load
    // returns instead of loading again.
    if (loaded_) return;
    loaded_ = true;
    createControls();
    Form_Load();
    // Form_Resize runs last because it needs viewer_ from createControls.
    Form_Resize();
}

void ReportForm::createControls() {
    viewer_ = new platform::report::CRViewer(this);
    printerList_ = new QComboBox(this);
    printerList_->setEditable(true);
    printerList_->setObjectName(QStringLiteral("cboPrinter"));
    printButton_ = new QPushButton(QStringLiteral("Cetak"), this);
    printButton_->setObjectName(QStringLiteral("cmdCetak"));
    optionButton_ = new QPushButton(QStringLiteral("Option"), this);
    optionButton_->setObjectName(QStringLiteral("cmdOption"));
    viewer_->setObjectName(QStringLiteral("CRViewer1"));
    if (style_.row.present) {
        placePrinterRow(style_.row, *printerList_, *printButton_, *optionButton_);
        // The viewer fills the whole client area and the row stands over it;
        // the viewer's own tool bar and pages begin below the row.
        const int rowBottom = twipsToPixels(style_.row.top + PrinterRow::kHeight, *this);
        // With the standard row, 480 + 315 = 795 twips is 53 px at 96 dpi, plus 60 twips (4 px)
        // gives a top margin of 57 px.
        viewer_->setContentsMargins(0, rowBottom + twipsToPixels(60, *this), 0, 0);
        // The viewer was created first and fills the window, so the row controls must be raised to
        // be drawn over it.
        printerList_->raise();
        printButton_->raise();
        optionButton_->raise();
    } else {
        // The hidden controls still exist, so the accessors and the buttons' handlers remain
        // usable.
        printerList_->hide();
        printButton_->hide();
        optionButton_->hide();
    }
    connect(printButton_, &QPushButton::clicked, this, [this] { cmdCetak_Click(); });
    connect(optionButton_, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
}

platform::report::CRViewer& ReportForm::CRViewer1() {
    ensureLoaded();
    return *viewer_;
}

QComboBox& ReportForm::cboPrinter() {
    ensureLoaded();
    return *printerList_;
}

QPushButton& ReportForm::cmdCetak() {
    ensureLoaded();
    return *printButton_;
}

QPushButton& ReportForm::cmdOption() {
    ensureLoaded();
    return *optionButton_;
}

// --- handlers -----------------------------------------------------------------------

void ReportForm::Form_Load() {
    // The connection is closed at the end only if it is still open.
    if (style_.connectionAroundLoad) service::db::OpenConnection();
    QComboBox& list = *printerList_;
    list.clear();
    list.addItems(platform::printing::printing().installedPrinters());
    // An editable list shows its first entry after filling; the printer text
    // is only ever what the variant preselects, even a name not installed.
    list.setCurrentIndex(-1);
    switch (style_.load) {
    case LoadVariant::Standard:
        // An empty loadKey leaves the text empty, because printerOfKey returns an empty name
        // without reading the file.
        list.setEditText(printerOfKey(style_.loadKey));
        break;
    case LoadVariant::UserStore:
        list.setEditText(service::settings::ReadUserPrinter());
        break;
    case LoadVariant::PreselectNone:
        list.setEditText(QString());
        break;
    }
    if (style_.connectionAroundLoad && service::db::ConnectionIsOpen()) service::db::CloseConnection();
}

void ReportForm::Form_Resize() {
    // A resize can arrive before the window has loaded, when there is no viewer yet.
    if (!viewer_) return;
    viewer_->move(0, 0);
    viewer_->resize(width(), height());
}

void ReportForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void ReportForm::Form_Unload() {
    detail::forgetInstance(this);
    if (style_.connectionAroundLoad && service::db::ConnectionIsOpen()) service::db::CloseConnection();
}

void ReportForm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // Closed on the workstation: the window and its report go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}

void ReportForm::scheduleRelease() {
    // The guard matters because beginPrintProcedure and unloadWindow can both schedule a release
    // on the same window.
    if (released_) return;
    released_ = true;
    // Once the request that used the window has ended (deferred deletion
    // waits for the event loop the request runs in, not a nested one), the
    // window goes unless it is an open preview; closing the preview deletes
    // it then.
    auto* endOfRequest = new QObject;
    // QPointer turns into null if the window was already deleted, e.g. by closing a preview, so
    // the lambda never deletes it twice.
    QPointer<ReportForm> window(this);
    connect(endOfRequest, &QObject::destroyed, [window] {
        if (window && !window->isVisible()) delete window.data();
    });
    endOfRequest->deleteLater();
}

Report* ReportForm::buttonReport() const {
    // Slots are searched in order and the first prepared one wins; prepared_ is only ever set to
    // true, by newReport.
    if (style_.templatesByFlag) {
        for (size_t slot = 0; slot < prepared_.size(); ++slot) {
            if (prepared_[slot]) return reports_[slot].get();
        }
        return nullptr;
    }
    return reportAt(0);
}

void ReportForm::reportButtonError(const std::exception& error) {
    qWarning().noquote() << windowName() << "button failed:" << describeError(error);
    platform::desktop::messageBox(errorBoxText(error));
}

void ReportForm::cmdCetak_Click() {
    // Reading the list loads the window if no control was touched before.
    const QString printer = cboPrinter().currentText();
    try {
        switch (style_.print) {
        case PrintButton::Standard:
            if (Report* target = buttonReport()) {
                target->SelectPrinter(kDriver, printer, kPort);
                target->PrintOut(false);
            }
            break;
        case PrintButton::AllTemplates:
            for (auto& target : reports_) {
                if (!target) continue;
                target->SelectPrinter(kDriver, printer, kPort);
                target->PrintOut(false);
            }
            break;
        case PrintButton::Proof:
        case PrintButton::ProofSavesUser:
            // An empty choice shows only the information box: nothing is printed and, for
            // ProofSavesUser, nothing is saved.
            if (printer.isEmpty()) {
                platform::desktop::messageBox(
                    QStringLiteral("Printer belum dipilih"), QStringLiteral(".: Information"),
                    platform::desktop::Buttons::Ok, platform::desktop::Icon::Information);
                return;
            }
            // lastPrinter_ changes only when a report is printed, so ProofSavesUser otherwise
            // stores the previous value, which starts empty.
            if (Report* target = loadedFlag_ ? buttonReport() : nullptr) {
                target->SelectPrinter(kDriver, printer, kPort);
                lastPrinter_ = printer;
                target->PrintOut(false);
            }
            if (style_.print == PrintButton::ProofSavesUser)
                service::settings::WriteUserPrinter(lastPrinter_);
            break;
        }
    } catch (const std::exception& error) {
        reportButtonError(error);
    }
}

void ReportForm::cmdOption_Click() {
    try {
        switch (style_.option) {
        case OptionButton::Standard:
            if (Report* target = buttonReport()) target->PrinterSetup(this);
            break;
        case OptionButton::BehindLoadedFlag:
            if (Report* target = loadedFlag_ ? buttonReport() : nullptr) target->PrinterSetup(this);
            break;
        case OptionButton::AllTemplates:
            for (auto& target : reports_) {
                if (target) target->PrinterSetup(this);
            }
            break;
        }
        // The viewer is refreshed only when it shows a report; CRViewer1() loads the window if
        // needed.
        if (CRViewer1().reportSource()) CRViewer1().Refresh();
    } catch (const std::exception& error) {
        reportButtonError(error);
    }
}

// --- print-procedure skeleton -------------------------------------------------------

void ReportForm::beginPrintProcedure(bool release) {
    // The flag is set even when the instance is kept, so a kept window's proof buttons work after
    // its first procedure.
    loadedFlag_ = true;
    if (!release) return;
    // The window is forgotten first, so the next defaultInstance call for this class creates a new
    // window while this one finishes.
    detail::forgetInstance(this);
    scheduleRelease();
}

Report& ReportForm::newReport(const QString& templateName, int slot) {
    // A negative slot throws a ComError with kSubscriptRange, and the vectors are not touched.
    if (slot < 0)
        throw common::ComError(common::kSubscriptRange, QStringLiteral("template slot"), windowName());
    // Both vectors grow together so their indices match: asking for slot 2 on an empty window
    // gives size 3, with slots 0 and 1 empty and unprepared.
    if (reports_.size() <= size_t(slot)) {
        reports_.resize(slot + 1);
        prepared_.resize(slot + 1, false);
    }
    // The viewer is detached before the old report is destroyed, so it never holds a pointer to a
    // deleted report.
    if (viewer_ && viewer_->reportSource() == reports_[slot].get()) viewer_->setReportSource(nullptr);
    reports_[slot] = std::make_unique<Report>(templateName);
    reports_[slot]->SetOwnerWindow(windowName());
    prepared_[slot] = true;
    return *reports_[slot];
}

Report* ReportForm::reportAt(int slot) const {
    // An out-of-range or empty slot yields nullptr; report() turns that into a kInvalidCall error.
    if (slot < 0 || size_t(slot) >= reports_.size()) return nullptr;
    return reports_[slot].get();
}

Report& ReportForm::report(int slot) {
    Report* existing = reportAt(slot);
    if (!existing) {
        throw common::ComError(common::kInvalidCall, QStringLiteral("no report in slot %1").arg(slot),
                               windowName());
    }
    return *existing;
}

void ReportForm::ShowOrPrint(const QString& view, const QString& printKey) {
    ShowOrPrint(report(0), view, printKey);
}

void ReportForm::ShowOrPrint(Report& target, const QString& view, const QString& printKey) {
    // Only the exact lowercase text "false" prints; "False" or an empty view previews.
    if (view == QLatin1String("false")) {
        // The window of a direct print is never shown: it goes also when the
        // print failed, so no hidden window outlives its request.
        try {
            printNow(target, printKey);
        } catch (...) {
            unloadWindow();
            throw;
        }
        unloadWindow();
    } else {
        showPreview(target);
    }
}

void ReportForm::printNow(Report& target, const QString& printKey) {
    try {
        // The printer comes from the PrintKey setting at every call, never from the printer list,
        // which a direct print never loads.
        const QString printer = printerOfKey(printKey);
        if (directPrint_ == DirectPrint::InstalledPrinterOnly)
            requireInstalledPrinter(printer, printKey);
        else
            noteUnsetPrinter(windowName(), printer, printKey);
        // In DefaultPrinter mode an empty or uninstalled name is passed on as it is.
        target.SelectPrinter(kDriver, printer, kPort);
        target.PrintOut(false);
    } catch (const std::exception& error) {
        // The failure is recorded and then rethrown, so ShowOrPrint can unload the window and the
        // caller still sees the error; markDelivered runs only on success.
        markFailed(error, windowName());
        throw;
    }
    markDelivered();
}

void ReportForm::showPreview(Report& target) {
    try {
        platform::report::CRViewer& viewer = CRViewer1();
        viewer.setReportSource(&target);
        viewer.ViewReport();
        viewer.Zoom(1);
        // Showing the window makes it visible, which is what keeps a released preview alive in
        // scheduleRelease.
        showMaximized();
    } catch (const std::exception& error) {
        markFailed(error, windowName());
        throw;
    }
    markDelivered();
}

void ReportForm::unloadWindow() {
    // The window is hidden before the release is scheduled, because a still-visible window would
    // be kept.
    Form_Unload();
    hide();
    scheduleRelease();
}

void ReportForm::stopCall(const QString& reason) {
    markNotDelivered(reason, windowName());
}

void ReportForm::restoreMousePointer() {
    // Override cursors stack, so all of them are popped; when there is none this does nothing.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// --- error styles -------------------------------------------------------------------

void ReportForm::endSilently(const std::exception& error) {
    // The failure is recorded without any message to the user.
    markFailed(error, windowName());
}

void ReportForm::showErrorBox(const std::exception& error) {
    markFailed(error, windowName());
    platform::desktop::messageBox(errorBoxText(error));
}

void ReportForm::showErrorMessage(const std::exception& error) {
    markFailed(error, windowName());
    // The box shows the fixed text "error", whatever the exception was.
    platform::desktop::messageBox(QStringLiteral("error"));
}

void ReportForm::skipOnError(const std::function<void()>& step) {
    try {
        // Only std::exception is caught; any other thrown type still ends the procedure. A skipped
        // step is logged but is not passed to markFailed.
        step();
    } catch (const std::exception& error) {
        qWarning().noquote() << windowName() << "step skipped:" << describeError(error);
    }
}

} // namespace report_window
