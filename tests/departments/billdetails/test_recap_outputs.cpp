// Where each of the five bills goes: "false" prints on its own printer and
// leaves no window; any other view previews, with the printer list set from
// the window's own key, and every preview stays open beside the others.
#include "departments/billdetails/frmCRCetakBilling.h"
#include "departments/billdetails/frmCRCetakRekapBiaya.h"
#include "departments/billdetails/frmCRCetakRekapBilling.h"
#include "departments/billdetails/frmCRCetakRekapRincianBiaya.h"
#include "departments/billdetails/frmCRCetakRincianBiayaRanap.h"
#include "platform/report/ReportViewer.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/billdetails/test_recap_fixture.h"

#include <QComboBox>

#include <functional>

namespace recaptest {
namespace {

// Counts the visible top-level windows of the given type and checks that each one's viewer
// rendered at least one page, so a preview with an empty document fails even when the count is
// right; hidden windows are not counted.
template <class Window> int shownPreviews() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) {
            ++shown;
            EXPECT_TRUE(window->CRViewer1().document().pageCount() > 0);
        }
    return shown;
}

// Reads the printer combo of the first visible window of the type it finds; with several previews
// open only that one is read, and an empty string comes back when none is visible.
template <class Window> QString previewPrinter() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window->cboPrinter().currentText();
    return {};
}

// Unlike RecapTest::print, run passes the view through as given, does not clear the recorder and
// returns nothing, so the test can tally jobs and previews itself over several calls.
class Outputs : public RecapTest {
public:
    template <class Window, class Method> void run(Method method, const QString& noreg, const QString& view) {
        call<Window>(method, noreg, {}, QStringLiteral("kasir01"), view);
    }
};

// One row per bill: the name for the trace, the Printer key its direct print reads, how to call
// it, how to count its previews and read their printer list, the printer a direct print must reach
// and the printer the preview list must show.
struct Case {
    const char* window;
    QString printKey;
    std::function<void(Outputs&, const QString&)> call;
    std::function<int()> previews;
    std::function<QString()> listPrinter;
    QString printer;
    QString listed;
};

// The five bills, each with the key it prints on.
QList<Case> outputCases() {
    return {
        {"frmCRCetakRincianBiayaRanap", "RincianBiayaRekap",
         [](Outputs& t, const QString& view) {
             t.run<frmCRCetakRincianBiayaRanap>(&frmCRCetakRincianBiayaRanap::CetakRincianBiayaRanap, kStay,
                                                view);
         },
         shownPreviews<frmCRCetakRincianBiayaRanap>, previewPrinter<frmCRCetakRincianBiayaRanap>,
         kRekapPrinter, billtest::kBillPrinter},
        {"frmCRCetakRekapRincianBiaya", "RincianBiayaRekap",
         [](Outputs& t, const QString& view) {
             t.run<frmCRCetakRekapRincianBiaya>(&frmCRCetakRekapRincianBiaya::Cetak, kComponents, view);
         },
         shownPreviews<frmCRCetakRekapRincianBiaya>, previewPrinter<frmCRCetakRekapRincianBiaya>,
         kRekapPrinter, billtest::kBillPrinter},
        {"frmCRCetakRekapBiaya", "RincianBiayaPelayanan",
         [](Outputs& t, const QString& view) {
             t.run<frmCRCetakRekapBiaya>(&frmCRCetakRekapBiaya::CetakRincianBiaya, kRecapNoSepRow, view);
         },
         shownPreviews<frmCRCetakRekapBiaya>, previewPrinter<frmCRCetakRekapBiaya>, billtest::kBillPrinter,
         billtest::kBillPrinter},
        {"frmCRCetakRekapBilling", "RincianBiayaPelayanan",
         [](Outputs& t, const QString& view) {
             t.run<frmCRCetakRekapBilling>(&frmCRCetakRekapBilling::CetakRincianBiaya, kRecapNoSepRow, view);
         },
         shownPreviews<frmCRCetakRekapBilling>, previewPrinter<frmCRCetakRekapBilling>,
         billtest::kBillPrinter, billtest::kBillPrinter},
        {"frmCRCetakBilling", "Billing",
         [](Outputs&, const QString& view) {
             // The patient bill is called on its default instance with one copy rather than
             // through call<>, so beginCall is made here first.
             QString noreg = kPatientBill, v = view;
             short copies = 1;
             report_window::beginCall();
             report_window::defaultInstance<frmCRCetakBilling>().CetakBilling(noreg, copies, v);
             // Flushing the deferred deletes destroys any window a direct print scheduled for
             // deletion, so shownPreviews does not count it.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         shownPreviews<frmCRCetakBilling>, previewPrinter<frmCRCetakBilling>, kBillingPrinter,
         kBillingPrinter},
    };
}

TEST_F(Outputs, FalsePrintsOnThePrintKeyAnyOtherViewPreviews) {
    const QList<Case> cases = outputCases();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        recorder.clear();
        // Only the exact lowercase text "false" selects the direct print.
        c.call(*this, QStringLiteral("false"));
        EXPECT_TRUE(report_window::lastOutcome().delivered)
            << report_window::lastOutcome().reason.toStdString();
        // ASSERT, not EXPECT: front() on an empty job list would be invalid.
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, c.printer);
        EXPECT_EQ(c.previews(), 0) << "a direct print leaves no window";

        recorder.clear();
        // "False" differs only in case and still previews, as do "true" and the empty view; three
        // calls must leave three windows, so each preview opens a window of its own.
        for (const QString view : {"False", "true", ""})
            c.call(*this, view);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_EQ(c.previews(), 3);
        // For the two recaps keyed RincianBiayaRekap the list shows the bill printer while the
        // direct print went to the recap printer, so the list does not simply follow the print
        // key.
        EXPECT_EQ(c.listPrinter(), c.listed);
    }
}

// A bill goes only to the printer set for its kind: with none set, or one
// that is not installed, the direct print fails at the printer selection and
// nothing is printed anywhere, the default printer included.
TEST_F(Outputs, AnUnsetOrUninstalledPrinterPrintsNoBill) {
    for (const Case& c : outputCases()) {
        SCOPED_TRACE(c.window);
        const struct {
            QString setting;
            QString reason;
        } printers[] = {
            {"", "Gagal mencetak: Printer untuk " + c.printKey + " belum diatur"},
            {"Printer-Lantai-3",
             "Gagal mencetak: Printer Printer-Lantai-3 untuk " + c.printKey + " tidak terpasang"},
        };
        for (const auto& printer : printers) {
            // An empty value leaves the key unset; "Printer-Lantai-3" is set but is not an
            // installed printer.
            service::settings::WriteIniDrive("Setting.ini", "Printer", c.printKey, printer.setting);
            recorder.clear();
            // As the router's step runner would, for the bills without a handler of their own.
            report_window::runPrintCall([&] { c.call(*this, QStringLiteral("false")); });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            EXPECT_FALSE(report_window::lastOutcome().delivered);
            EXPECT_EQ(report_window::lastOutcome().reason, printer.reason);
            EXPECT_EQ(c.previews(), 0);
        }
        // Puts the key back to the printer this case prints on, so the next case starts from a
        // working setting.
        service::settings::WriteIniDrive("Setting.ini", "Printer", c.printKey, c.printer);
    }
}

} // namespace
} // namespace recaptest
