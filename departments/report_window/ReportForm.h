#pragma once
// ReportForm: the window every report template is printed or previewed
// through. A report window class derives from it and states only what is its
// own: its templates, its LoadKey and handler variants (WindowStyle), and its
// print procedures. A print procedure follows the skeleton
//
//   beginPrintProcedure();                       // release the default instance
//   auto& report = newReport("crX");             // a fresh template instance
//   ... queries, report.SetText(...) ...
//   ShowOrPrint(view, "PrintKey");               // "false" prints, anything else previews
//
// The window loads (creates its controls and runs Form_Load) only when a
// control is first touched: previewing does, a direct print never does.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/report_window/PrinterRow.h"
#include "platform/report/Report.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;

namespace platform::report {
class CRViewer;
}

namespace report_window {

// Form_Load: what the printer list is preselected with.
enum class LoadVariant {
    Standard,      // the printer of LoadKey in the drive-root Setting.ini
    UserStore,     // the per-user store (VORTA, SettingPrinter, cboPrinter)
    PreselectNone, // the list is filled, the text stays empty
};

// cmdCetak_Click.
enum class PrintButton {
    Standard,       // SelectPrinter + PrintOut on the window's report
    Proof,          // empty choice -> "Printer belum dipilih"; prints only once a procedure ran
    ProofSavesUser, // Proof, then the printer is saved in the per-user store
    AllTemplates,   // every template of the window, in slot order
};

// cmdOption_Click.
enum class OptionButton {
    Standard,         // printer setup of the report, then refresh
    BehindLoadedFlag, // setup only once a print procedure ran; refresh always
    AllTemplates,     // setup of each template in turn, then one refresh
};

// The direct print (ShowOrPrint with "false"): where it goes when the
// printer set for its PrintKey (the job kind) is empty or is not installed.
// Every window states its rule when it is made; docs/printing.md lists which
// document follows which.
enum class DirectPrint {
    // To the default printer, logged: a receipt must come out somewhere
    // while the cashier waits at the counter, and documents that leave the
    // missing printer to the print system go there too.
    DefaultPrinter,
    // Nowhere: the print fails at SelectPrinter with printerNotSetText() or
    // printerNotInstalledText(), nothing is printed and the procedure ends, so
    // a bill or a report never lands on a printer nobody chose.
    InstalledPrinterOnly,
};

// The two failures of an InstalledPrinterOnly direct print.
QString printerNotSetText(const QString& printKey);
QString printerNotInstalledText(const QString& printer, const QString& printKey);

struct WindowStyle {
    QString caption = QStringLiteral("Halvenor");
    QString loadKey = {}; // key of section "Printer" that preselects the list
    LoadVariant load = LoadVariant::Standard;
    PrintButton print = PrintButton::Standard;
    OptionButton option = OptionButton::Standard;
    PrinterRow row = PrinterRow::standard();
    // Windows whose procedures each fill one of several templates and set its
    // prepared flag; the buttons act on the first prepared template.
    bool templatesByFlag = false;
    // Form_Load opens the shared connection first and closes it at its end;
    // Form_Unload closes it as well.
    bool connectionAroundLoad = false;
    // A fixed single border without minimise and maximise buttons; the window
    // still opens maximised.
    bool fixedBorder = false;
};

class ReportForm : public QWidget {
    Q_OBJECT
public:
    ~ReportForm() override;

    // The controls; touching one loads the window.
    platform::report::CRViewer& CRViewer1();
    QComboBox& cboPrinter();
    QPushButton& cmdCetak();
    QPushButton& cmdOption();

    bool isLoaded() const { return loaded_; }
    // The report a template slot holds (nullptr before a procedure created it).
    platform::report::Report* reportAt(int slot = 0) const;
    // The class name of the window, e.g. "frmCRCetakKuitansiPasienV2".
    QString windowName() const;
    const WindowStyle& style() const { return style_; }
    DirectPrint directPrint() const { return directPrint_; }

    // Handlers (public so that a test or the desktop can press the buttons).
    virtual void cmdCetak_Click();
    virtual void cmdOption_Click();

    // The last printer the proof-variant print button used.
    QString lastPrinter() const { return lastPrinter_; }

protected:
    explicit ReportForm(DirectPrint directPrint, WindowStyle style = {});

    // --- print-procedure skeleton --------------------------------------------------
    // Step 1: releases the default instance of this window's class and sets the
    // loaded flag of the proof variant. `release` is false only for a window
    // that keeps its instance across requests.
    void beginPrintProcedure(bool release = true);
    // Step 2: a fresh instance of the template in a slot (0 for windows with
    // one template); windows chosen by flag also set the slot's prepared flag.
    platform::report::Report& newReport(const QString& templateName, int slot = 0);
    platform::report::Report& report(int slot = 0);

    // Step 6, the view rule: exactly "false" prints on the PrintKey printer
    // (the window's DirectPrint says where an unset or unknown one goes) and
    // unloads the window; anything else previews and stays open.
    void ShowOrPrint(const QString& view, const QString& printKey);
    void ShowOrPrint(platform::report::Report& report, const QString& view, const QString& printKey);
    // The two roads on their own, for procedures that always print or always preview.
    void printNow(platform::report::Report& report, const QString& printKey);
    void showPreview(platform::report::Report& report);
    // Unloads after a direct print: hides the window and releases it.
    void unloadWindow();

    // The procedure stops before its output (no row, nothing to print).
    void stopCall(const QString& reason);
    // Step 7 of some procedures: the mouse pointer back to its default shape.
    void restoreMousePointer();

    // --- error styles of print procedures ----------------------------------------------
    // "No handler": let the error out; the router's step runner logs it.
    // Ends silently:
    void endSilently(const std::exception& error);
    // Message box "<number> <description>" (title and button of the default box):
    void showErrorBox(const std::exception& error);
    // Message box "error":
    void showErrorMessage(const std::exception& error);
    // Skips one failing step and goes on with the next:
    void skipOnError(const std::function<void()>& step);

    // --- handlers -----------------------------------------------------------------
    virtual void Form_Load();
    virtual void Form_Unload();
    void Form_Resize();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ensureLoaded();
    void scheduleRelease();
    void createControls();
    // The report the buttons act on: the first prepared one for windows chosen
    // by flag, else slot 0; nullptr when there is none.
    platform::report::Report* buttonReport() const;
    void reportButtonError(const std::exception& error);

    DirectPrint directPrint_;
    WindowStyle style_;
    bool loaded_ = false;     // Form_Load has run
    bool loadedFlag_ = false; // proof variant: a print procedure ran on this window
    bool released_ = false;
    QString lastPrinter_;
    std::vector<std::unique_ptr<platform::report::Report>> reports_;
    std::vector<bool> prepared_;

    platform::report::CRViewer* viewer_ = nullptr;
    QComboBox* printerList_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* optionButton_ = nullptr;
};

} // namespace report_window
