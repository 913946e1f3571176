// The report-window frame: the view rule, default instances and previews,
// the printer list on load and the print-button variants, and the per-call
// outcome routers answer from.
#include "departments/report_window/ReportForm.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "platform/printing/JobRecorder.h"
#include "platform/report/ReportViewer.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/UserStore.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report_window;
using platform::printing::JobRecorder;

namespace {

// Exercises ReportForm windows against a fake printing backend and a message-box observer. A test
// either drives a probe window through defaultInstance<W>().Cetak, whose body runs
// beginPrintProcedure, newReport and ShowOrPrint, or builds a window with new and clicks its print
// button. It then reads the jobs CountingRecorder recorded, the boxes the observer caught, and the
// outcome from lastOutcome or runPrintCall. Windows a call released linger until endOfRequest
// flushes deferred deletes, so tests flush before counting windows. The fixture points all paths
// into a temporary directory, maps ProbePrint to Printer-Probe and installs the recorder, and
// TearDown undoes this after destroying every remaining window.
class CountingRecorder : public JobRecorder {
public:
    // Three installed printers, with PDF as the default: the tests expect a loaded window's
    // printer list to hold exactly these three, and a job for an unknown printer to fall back to
    // PDF.
    CountingRecorder() : JobRecorder({"Printer-Probe", "Printer-Lain", "PDF"}, "PDF") {}
    int listed = 0;
    // Counts each listing so a test can tell whether a window was loaded: a preview fills its
    // printer list once (listed == 1), while a direct print must leave the count at 0.
    QStringList installedPrinters() override {
        ++listed;
        return JobRecorder::installedPrinters();
    }
};

// A window of the standard form: LoadKey "ProbeLoad", PrintKey "ProbePrint".
class frmProbe : public ReportForm {
public:
    // The loadKey names the Setting.ini entry under Printer that presets the printer text when the
    // window loads; when that entry is absent the text stays empty while the list is still filled.
    frmProbe() : ReportForm(DirectPrint::DefaultPrinter, {.loadKey = "ProbeLoad"}) {}
    // beginPrintProcedure must come before newReport; ShowOrPrint then previews or prints the
    // current report, with ProbePrint naming the Setting.ini entry a direct print sends to
    // (Printer-Probe from SetUp).
    void Cetak(QString& nama, QString& view) {
        beginPrintProcedure();
        auto& rpt = newReport("crFrameProbe");
        rpt.SetText("txtNama", nama);
        ShowOrPrint(view, "ProbePrint");
    }
    // Prepares a report but ends the call through stopCall(kNoData) instead of ShowOrPrint, so the
    // outcome is not delivered and its reason is "Data tidak ditemukan".
    void CetakTanpaData(QString& view) {
        beginPrintProcedure();
        newReport("crFrameProbe");
        Q_UNUSED(view);
        stopCall(kNoData);
    }
};

// Preselects nothing; the proof variant of the print button.
class frmProbeProof : public ReportForm {
public:
    // PreselectNone ignores the ProbeLoad entry even when it is set, and the Proof button answers
    // an empty printer text with an information box instead of printing.
    frmProbeProof()
        : ReportForm(DirectPrint::DefaultPrinter, {.load = LoadVariant::PreselectNone,
                      .print = PrintButton::Proof,
                      .option = OptionButton::BehindLoadedFlag}) {}
    void Cetak(QString& view) {
        beginPrintProcedure();
        newReport("crFrameProbe").SetText("txtNama", "bukti");
        ShowOrPrint(view, "ProbePrint");
    }
};

// Preselects from the per-user store and saves the printer it used there.
class frmProbeUser : public ReportForm {
public:
    // The UserStore variant presets the printer text from the per-user store as soon as the window
    // is constructed, and ProofSavesUser writes the window's last printer back to that store after
    // each click, even when nothing was printed.
    frmProbeUser()
        : ReportForm(DirectPrint::DefaultPrinter, {.load = LoadVariant::UserStore,
                      .print = PrintButton::ProofSavesUser,
                      .option = OptionButton::BehindLoadedFlag}) {}
    void Cetak(QString& view) {
        beginPrintProcedure();
        newReport("crFrameProbe");
        ShowOrPrint(view, "ProbePrint");
    }
};

// Two templates printed together.
class frmProbeTogether : public ReportForm {
public:
    // With AllTemplates one click on the print button sends one job per template, in index order,
    // so crFrameProbe is printed before crFrameProbe2.
    frmProbeTogether() : ReportForm(DirectPrint::DefaultPrinter, {.loadKey = "ProbeLoad", .print = PrintButton::AllTemplates}) {}
    void Cetak(QString& view) {
        beginPrintProcedure();
        newReport("crFrameProbe", 0);
        newReport("crFrameProbe2", 1);
        // report(0) is the template handed to ShowOrPrint; the print button still covers both
        // indices.
        ShowOrPrint(report(0), view, "ProbePrint");
    }
};

// Templates chosen by the prepared flag of the procedure that ran.
class frmProbeFlags : public ReportForm {
public:
    // templatesByFlag makes the print button send only the templates the procedure that ran
    // prepared; CetakKedua prepares index 1 alone, so a click yields a single job titled
    // crFrameProbe2.
    frmProbeFlags() : ReportForm(DirectPrint::DefaultPrinter, {.loadKey = "ProbeLoad", .templatesByFlag = true}) {}
    void CetakKedua(QString& view) {
        beginPrintProcedure();
        // newReport returns the report it adds, so it can be passed straight to ShowOrPrint.
        ShowOrPrint(newReport("crFrameProbe2", 1), view, "ProbePrint");
    }
};

// A procedure that fails on an object its template lacks, in each error style.
enum class Style { Silent, Box, ErrorText, SkipStep };
// Every style fails on the same step and differs only in how the error is handled;
// ErrorStylesOfPrintProcedures expects no exception to leave Cetak in any style.
class frmProbeStyles : public ReportForm {
public:
    frmProbeStyles() : ReportForm(DirectPrint::DefaultPrinter, {.loadKey = "ProbeLoad"}) {}
    void Cetak(Style style, QString& view) {
        beginPrintProcedure();
        auto& rpt = newReport("crFrameProbe");
        // SetText on an object the template lacks throws; the outcome's reason then names
        // txtTidakAda.
        const auto failingStep = [&] { rpt.SetText("txtTidakAda", "x"); };
        try {
            if (style == Style::SkipStep) {
                // skipOnError runs the step and absorbs its error, so the procedure goes on: the
                // job prints with txtNama set to "sesudah" and the call counts as delivered.
                skipOnError(failingStep);
                rpt.SetText("txtNama", "sesudah");
            } else {
                failingStep();
            }
            ShowOrPrint(view, "ProbePrint");
        } catch (const std::exception& error) {
            if (style == Style::Silent) endSilently(error);
            if (style == Style::Box) showErrorBox(error);
            if (style == Style::ErrorText) showErrorMessage(error);
        }
    }
};

// A standard window whose direct print follows `Rule`.
template <DirectPrint Rule> class frmProbeRule : public ReportForm {
public:
    // Taking the rule as a template argument gives each DirectPrint rule its own window type, so
    // windowsOf can look for leftovers of either rule separately.
    frmProbeRule() : ReportForm(Rule, {.loadKey = "ProbeLoad"}) {}
    void Cetak(QString& view) {
        beginPrintProcedure();
        newReport("crFrameProbe").SetText("txtNama", "aturan");
        ShowOrPrint(view, "ProbePrint");
    }
};

// Filters the application's top-level widgets by dynamic type; with visibleOnly false hidden
// windows count too, which is how tests prove a direct print or a failure left no window at all.
template <class Window> QList<Window*> windowsOf(bool visibleOnly = true) {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && (!visibleOnly || window->isVisible())) {
            found << window;
        }
    }
    return found;
}

// What the request's end does: deletes the windows the call released.
void endOfRequest() {
    // Only DeferredDelete events are sent, which destroys the objects queued with deleteLater;
    // until then a released window is still a top-level widget and windowsOf would still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One message box as reported to the observer installed in SetUp.
struct Box {
    QString text, title;
    platform::desktop::Icon icon;
};

class ReportWindowFrame : public ::testing::Test {
protected:
    // The temporary directory must be valid before any path points into it; the drive root is set
    // before WriteIniDrive writes the ProbePrint entry, Printer-Probe, which every direct print of
    // the probe windows uses.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::desktop::setDriveRoot(dir.path());
        platform::desktop::setAppDir(dir.path());
        service::settings::SetUserStoreFile(dir.filePath("user.ini"));
        service::settings::WriteIniDrive("Setting.ini", "Printer", "ProbePrint", "Printer-Probe");
        platform::printing::setPrinting(&recorder);
        // The observer captures this, so boxes collects every box shown while the test runs;
        // TearDown removes the observer before the fixture is destroyed.
        platform::desktop::setMessageBoxObserver(
            [this](const QString& text, const QString& title, platform::desktop::Icon icon) {
                boxes.push_back({text, title, icon});
            });
    }
    void TearDown() override {
        // Closing first lets each window that releases itself on close queue its deletion, which
        // the flush then carries out.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (dynamic_cast<ReportForm*>(widget)) widget->close();
        }
        endOfRequest();
        // Windows a test made itself, outside any print procedure.
        QList<QPointer<ReportForm>> left;
        // QPointer entries turn null if deleting one window already destroyed another, and
        // deleting a null pointer does nothing.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<ReportForm*>(widget)) left << window;
        }
        qDeleteAll(left);
        // The global hooks are reset only after every window is gone, so no window outlives the
        // recorder or the temporary paths it used.
        platform::desktop::setMessageBoxObserver({});
        platform::printing::setPrinting(nullptr);
        service::settings::SetUserStoreFile({});
        platform::desktop::setDriveRoot({});
        platform::desktop::setAppDir({});
    }

    QTemporaryDir dir;
    CountingRecorder recorder;
    std::vector<Box> boxes;
};

TEST_F(ReportWindowFrame, ViewFalseExactlyPrintsEverythingElsePreviews) {
    struct Case {
        QString view;
        bool prints;
    };
    // Only the exact lower-case string "false" prints directly; other letter cases, "true" and the
    // empty string all open a preview.
    const Case cases[] = {{"false", true}, {"False", false}, {"FALSE", false}, {"true", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        // Both counters are reset per case so each case is judged on its own jobs and listings.
        recorder.clear();
        recorder.listed = 0;
        // nama carries the case's view text, so every case's document text is distinct.
        QString nama = "Budi " + c.view, view = c.view;
        // beginCall starts a fresh outcome; it is read before the flush, and a preview counts as
        // delivered just as a print does.
        beginCall();
        defaultInstance<frmProbe>().Cetak(nama, view);
        const CallOutcome outcome = lastOutcome();
        EXPECT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        endOfRequest();
        if (c.prints) {
            ASSERT_EQ(recorder.jobs().size(), 1);
            EXPECT_EQ(recorder.jobs()[0].printer, "Printer-Probe");
            EXPECT_EQ(recorder.jobs()[0].copies, 1);
            EXPECT_EQ(recorder.jobs()[0].document.textOf("txtNama"), nama);
            // A direct print never loads the window and leaves none behind.
            EXPECT_EQ(recorder.listed, 0);
            EXPECT_TRUE(windowsOf<frmProbe>(false).isEmpty());
        } else {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            const auto open = windowsOf<frmProbe>();
            ASSERT_EQ(open.size(), 1);
            // A preview opens maximized and modeless and shows the prepared document in CRViewer1
            // at zoom level 1.
            EXPECT_TRUE(open[0]->isMaximized());
            EXPECT_FALSE(open[0]->isModal());
            EXPECT_EQ(open[0]->windowTitle(), "Halvenor");
            EXPECT_EQ(open[0]->CRViewer1().document().textOf("txtNama"), nama);
            EXPECT_EQ(open[0]->CRViewer1().zoomLevel(), 1);
            // Closing and flushing destroys the preview, so no default instance remains for the
            // next case.
            open[0]->close();
            endOfRequest();
        }
        EXPECT_FALSE(hasDefaultInstance<frmProbe>());
    }
}

TEST_F(ReportWindowFrame, PreviewsAccumulateAndCloseOneByOne) {
    QString first = "pertama", second = "kedua", view = "true";
    defaultInstance<frmProbe>().Cetak(first, view);
    endOfRequest();
    defaultInstance<frmProbe>().Cetak(second, view);
    endOfRequest();
    // Both previews stay open because each call got a window of its own.
    auto open = windowsOf<frmProbe>();
    ASSERT_EQ(open.size(), 2);
    QStringList names{open[0]->CRViewer1().document().textOf("txtNama"),
                      open[1]->CRViewer1().document().textOf("txtNama")};
    // topLevelWidgets gives no fixed order, so the names are sorted before comparing.
    names.sort();
    EXPECT_EQ(names, QStringList({"kedua", "pertama"}));
    // The next request gets a window of its own, never one of the previews.
    frmProbe& next = defaultInstance<frmProbe>();
    EXPECT_FALSE(open.contains(&next));

    // QPointer goes null once the flush deletes the closed preview.
    QPointer<frmProbe> closing = open[0];
    closing->close();
    endOfRequest();
    EXPECT_TRUE(closing.isNull());
    // The count is 1, not 2, because the window defaultInstance returned above was never shown and
    // visible-only filtering leaves it out.
    EXPECT_EQ(windowsOf<frmProbe>().size(), 1);
}

TEST_F(ReportWindowFrame, LoadKeyPreselectsEvenAPrinterNotInstalled) {
    // Gudang-Printer is not among the recorder's three printers.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "ProbeLoad", "Gudang-Printer");
    QString nama = "x", view = "true";
    defaultInstance<frmProbe>().Cetak(nama, view);
    frmProbe* window = windowsOf<frmProbe>().value(0);
    ASSERT_TRUE(window);
    QComboBox& list = window->cboPrinter();
    // Loading the preview listed the printers exactly once.
    EXPECT_EQ(recorder.listed, 1);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), "Printer-Probe");
    EXPECT_EQ(list.itemText(2), "PDF");
    // The editable list shows the stored name even though it matches no item.
    EXPECT_EQ(list.currentText(), "Gudang-Printer");

    // The print button sends whatever the list holds; the job falls back to the default printer.
    window->cmdCetak().click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    // requestedPrinter keeps the list's text while printer is where the job went: the unknown name
    // fell back to the default, PDF.
    EXPECT_EQ(recorder.jobs()[0].requestedPrinter, "Gudang-Printer");
    EXPECT_EQ(recorder.jobs()[0].printer, "PDF");
    EXPECT_EQ(recorder.jobs()[0].document.textOf("txtNama"), "x");

    // Calling cmdCetak_Click directly acts like the button click, and an installed name is used as
    // it is.
    list.setEditText("Printer-Lain");
    window->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[1].printer, "Printer-Lain");
    // Neither print showed a box, not even the one sent to the unknown printer.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportWindowFrame, MissingLoadKeyLeavesThePrinterTextEmpty) {
    // An empty view previews, and SetUp wrote no ProbeLoad entry.
    QString nama = "x", view = "";
    defaultInstance<frmProbe>().Cetak(nama, view);
    frmProbe* window = windowsOf<frmProbe>().value(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cboPrinter().currentText(), "");
    // The list is still filled with the three installed printers.
    EXPECT_EQ(window->cboPrinter().count(), 3);
}

TEST_F(ReportWindowFrame, ProofVariantAsksForAPrinter) {
    // Set only to show that PreselectNone ignores it.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "ProbeLoad", "Printer-Probe");
    QString view = "true";
    defaultInstance<frmProbeProof>().Cetak(view);
    frmProbeProof* window = windowsOf<frmProbeProof>().value(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cboPrinter().currentText(), "");

    // With the printer text empty the Proof button shows an information box and sends no job.
    window->cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Printer belum dipilih");
    EXPECT_EQ(boxes[0].title, ".: Information");
    EXPECT_EQ(boxes[0].icon, platform::desktop::Icon::Information);

    window->cboPrinter().setEditText("Printer-Lain");
    window->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, "Printer-Lain");
    // lastPrinter holds the printer the last click printed to.
    EXPECT_EQ(window->lastPrinter(), "Printer-Lain");
}

TEST_F(ReportWindowFrame, ProofVariantPrintsNothingBeforeAProcedureRan) {
    service::settings::WriteUserPrinter("Printer-Lama");
    // Built directly, so no print procedure has run; the per-user printer is preset already at
    // construction.
    auto* window = new frmProbeUser;
    EXPECT_EQ(window->cboPrinter().currentText(), "Printer-Lama");
    // Nothing was prepared, so the click sends no job and, although the printer text is set, shows
    // no box.
    window->cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(boxes.empty());
    // The saving windows still save the last printer, which is empty then.
    EXPECT_EQ(service::settings::ReadUserPrinter(), "");
    // Deleted here because no call ever released it.
    delete window;
}

TEST_F(ReportWindowFrame, UserStoreWindowsPreselectAndSaveTheLastPrinter) {
    service::settings::WriteUserPrinter("Printer-Lama");
    QString view = "true";
    defaultInstance<frmProbeUser>().Cetak(view);
    frmProbeUser* window = windowsOf<frmProbeUser>().value(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cboPrinter().currentText(), "Printer-Lama");
    window->cboPrinter().setEditText("Printer-Probe");
    window->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, "Printer-Probe");
    // After the click the per-user store holds the printer just used.
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Printer-Probe");

    // A direct print never reads the store: it goes to the PrintKey printer.
    QString direct = "false";
    defaultInstance<frmProbeUser>().Cetak(direct);
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[1].printer, "Printer-Probe");
    // requestedPrinter equals printer, so the job needed no fallback.
    EXPECT_EQ(recorder.jobs()[1].requestedPrinter, "Printer-Probe");
}

TEST_F(ReportWindowFrame, SeveralTemplatesPrintTogetherOrByFlag) {
    QString view = "true";
    defaultInstance<frmProbeTogether>().Cetak(view);
    frmProbeTogether* together = windowsOf<frmProbeTogether>().value(0);
    ASSERT_TRUE(together);
    together->cboPrinter().setEditText("Printer-Lain");
    together->cmdCetak_Click();
    // One job per template, in the order of their indices.
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[0].title, "crFrameProbe");
    EXPECT_EQ(recorder.jobs()[1].title, "crFrameProbe2");

    // Cleared so the by-flag part counts only its own job.
    recorder.clear();
    defaultInstance<frmProbeFlags>().CetakKedua(view);
    frmProbeFlags* flags = windowsOf<frmProbeFlags>().value(0);
    ASSERT_TRUE(flags);
    // The preview shows the one template the procedure prepared, index 1.
    EXPECT_EQ(flags->CRViewer1().document().textOf("txtJudul"), "KEDUA");
    flags->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].title, "crFrameProbe2");
}

TEST_F(ReportWindowFrame, OutcomeTellsWhyNothingWasDelivered) {
    QString view = "false";
    // A fresh call reports not delivered before any window has run.
    beginCall();
    EXPECT_FALSE(lastOutcome().delivered);
    defaultInstance<frmProbe>().CetakTanpaData(view);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");

    // No printer at all: the job cannot go anywhere; the error goes on to the router.
    recorder.setInstalledPrinters({});
    recorder.setDefaultPrinter({});
    QString nama = "x";
    beginCall();
    // The error escapes Cetak, yet the outcome already carries a "Gagal mencetak: " reason.
    EXPECT_THROW(defaultInstance<frmProbe>().Cetak(nama, view), std::exception);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(lastOutcome().reason.startsWith("Gagal mencetak: ")) << lastOutcome().reason.toStdString();
    endOfRequest();
    // Not even a hidden window survives the failed direct print.
    EXPECT_TRUE(windowsOf<frmProbe>(false).isEmpty());
}

// Where a direct print goes when its job kind names no usable printer: the
// default printer for the one rule, nowhere (and an Error reason) for the
// other; a printer that is installed prints under both.
TEST_F(ReportWindowFrame, EachDirectPrintRuleWithAnUnsetUnknownOrInstalledPrinter) {
    // An empty setting stands for an unset entry; each InstalledPrinterOnly reason quotes the
    // setting as written and the ProbePrint key.
    const struct {
        DirectPrint rule;
        QString setting;
        QString printer; // of the one job; empty for none
        QString reason;  // of a call that printed nothing
    } cases[] = {
        {DirectPrint::DefaultPrinter, "", "PDF", {}},
        {DirectPrint::DefaultPrinter, "Printer-Lantai-3", "PDF", {}},
        {DirectPrint::DefaultPrinter, "Printer-Lain", "Printer-Lain", {}},
        {DirectPrint::InstalledPrinterOnly, "", {}, "Gagal mencetak: Printer untuk ProbePrint belum diatur"},
        {DirectPrint::InstalledPrinterOnly, "Printer-Lantai-3", {},
         "Gagal mencetak: Printer Printer-Lantai-3 untuk ProbePrint tidak terpasang"},
        // the name must match exactly, letter case included
        {DirectPrint::InstalledPrinterOnly, "printer-lain", {},
         "Gagal mencetak: Printer printer-lain untuk ProbePrint tidak terpasang"},
        {DirectPrint::InstalledPrinterOnly, "Printer-Lain", "Printer-Lain", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::number(int(c.rule)) + " " + c.setting).toStdString());
        // Rewritten per case, so each row replaces the previous row's printer.
        service::settings::WriteIniDrive("Setting.ini", "Printer", "ProbePrint", c.setting);
        recorder.clear();
        QString view = "false";
        // The lambda only picks which instantiation to call, since the rule is a template
        // argument.
        const CallOutcome outcome = runPrintCall([&] {
            if (c.rule == DirectPrint::DefaultPrinter)
                defaultInstance<frmProbeRule<DirectPrint::DefaultPrinter>>().Cetak(view);
            else
                defaultInstance<frmProbeRule<DirectPrint::InstalledPrinterOnly>>().Cetak(view);
        });
        endOfRequest();
        EXPECT_EQ(outcome.delivered, !c.printer.isEmpty());
        // A delivered call carries an empty reason.
        EXPECT_EQ(outcome.reason, c.printer.isEmpty() ? c.reason : QString());
        if (c.printer.isEmpty()) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
        } else {
            ASSERT_EQ(recorder.jobs().size(), 1);
            EXPECT_EQ(recorder.jobs()[0].printer, c.printer);
            EXPECT_EQ(recorder.jobs()[0].document.textOf("txtNama"), "aturan");
        }
        // no window outlives the direct print, whether it printed or not
        EXPECT_TRUE(windowsOf<frmProbeRule<DirectPrint::DefaultPrinter>>(false).isEmpty());
        EXPECT_TRUE(windowsOf<frmProbeRule<DirectPrint::InstalledPrinterOnly>>(false).isEmpty());
    }
}

TEST_F(ReportWindowFrame, ErrorStylesOfPrintProcedures) {
    struct Case {
        Style style;
        bool delivered;
        QString box; // the start of the box's text, empty for no box
    };
    // Only SkipStep delivers; box texts are matched as prefixes, and an empty prefix means no box
    // may appear.
    const Case cases[] = {{Style::Silent, false, ""},
                          {Style::Box, false, "20500 crFrameProbe: "},
                          {Style::ErrorText, false, "error"},
                          {Style::SkipStep, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        recorder.clear();
        boxes.clear();
        QString view = "false";
        beginCall();
        // Cetak catches the error itself, so nothing may escape in any style.
        EXPECT_NO_THROW(defaultInstance<frmProbeStyles>().Cetak(c.style, view));
        EXPECT_EQ(lastOutcome().delivered, c.delivered);
        EXPECT_EQ(recorder.jobs().size(), c.delivered ? 1 : 0);
        if (c.delivered) {
            EXPECT_EQ(recorder.jobs()[0].document.textOf("txtNama"), "sesudah");
        } else {
            EXPECT_TRUE(lastOutcome().reason.startsWith("Gagal mencetak: "))
                << lastOutcome().reason.toStdString();
            // The reason names the object the template lacked.
            EXPECT_TRUE(lastOutcome().reason.contains("txtTidakAda")) << lastOutcome().reason.toStdString();
        }
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].text.startsWith(c.box)) << boxes[0].text.toStdString();
        }
        // Flushed per case so the windows this case released are gone before the next one runs.
        endOfRequest();
    }
}

TEST_F(ReportWindowFrame, PrinterRowAndViewerLayout) {
    auto* window = new frmProbe;
    window->resize(900, 600);
    const int dpi = window->logicalDpiX();
    // Converts twips at the window's logical DPI, 1440 twips to the inch: at 96 DPI px(960) = 64,
    // px(480) = 32, px(3015) = 201 and px(315) = 21.
    const auto px = [dpi](int twips) { return qRound(twips * dpi / 1440.0); };
    const QComboBox& list = window->cboPrinter();
    // Editable, so a printer that is not in the list can still be typed, as the load and proof
    // tests do with setEditText.
    EXPECT_TRUE(list.isEditable());
    EXPECT_EQ(list.geometry(), QRect(px(960), px(480), px(3015), px(315)));
    EXPECT_EQ(window->cmdCetak().geometry(), QRect(px(3960), px(480), px(975), px(315)));
    EXPECT_EQ(window->cmdOption().geometry(), QRect(px(4920), px(480), px(975), px(315)));
    EXPECT_EQ(window->cmdCetak().text(), "Cetak");
    EXPECT_EQ(window->cmdOption().text(), "Option");
    EXPECT_EQ(list.font().family(), "Tahoma");
    EXPECT_DOUBLE_EQ(list.font().pointSizeF(), 8.25);
    // Before showing, CRViewer1 fills the whole 900 by 600 window, and it keeps filling the window
    // after a resize while shown.
    EXPECT_EQ(window->CRViewer1().geometry(), QRect(0, 0, 900, 600));
    window->show();
    window->resize(700, 500);
    EXPECT_EQ(window->CRViewer1().geometry(), QRect(0, 0, window->width(), window->height()));
    EXPECT_EQ(window->width(), 700);
    delete window;

    // Compared with the row asserted above, the narrow row's list width and both button lefts are
    // 240 twips smaller (3015 to 2775, 3960 to 3720, 4920 to 4680) and the option button is 120
    // twips wider.
    const PrinterRow narrow = PrinterRow::narrow(600);
    EXPECT_EQ(narrow.listWidth, 2775);
    EXPECT_EQ(narrow.cetakLeft, 3720);
    EXPECT_EQ(narrow.optionLeft, 4680);
    EXPECT_EQ(narrow.optionWidth, 1095);
}

} // namespace
