// The two kinds of logistics report windows: the view rule, previews that
// stay open beside each other, the buttons of a proof window and of a stock
// report window, and the printer each preselects.
#include "departments/logistics/OrderProofs.h"
#include "departments/logistics/ReceiptRecap.h"
#include "departments/logistics/StockReports.h"
#include "platform/desktop/MessageBox.h"
#include "service/settings/UserStore.h"
#include "tests/departments/logistics/LogisticsFixture.h"

#include <QComboBox>

namespace logisticstest {
namespace {

using Windows = LogisticsTest;

// Both window kinds get the same view string per case. Only the exact lowercase "false" is
// expected to print at once; "False", empty, "true" and "0" each leave one preview. delivered is
// true either way, so it does not tell printing from previewing.
TEST_F(Windows, OnlyFalsePrintsAtOnceAndLeavesNoWindow) {
    struct Case {
        QString view;
        bool prints;
    };
    const std::vector<Case> cases = {
        {"false", true}, {"False", false}, {"", false}, {"true", false}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        // Closing every top-level window and flushing with endRequest keeps the previous case's
        // previews out of this case's counts.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        endRequest();
        QString from = "2024-03-01", to = "2024-03-31", view = c.view, user = "u", room = "";
        const auto proof =
            print<frmCetakRekapPenerimaanBarang>(&frmCetakRekapPenerimaanBarang::Cetak, from, to, view, user);
        const int proofJobs = recorder.jobs().size();
        const auto stock = print<frmCetakStokRuangan>(&frmCetakStokRuangan::Cetak, room, view, user);
        const int stockJobs = recorder.jobs().size();
        EXPECT_TRUE(proof.delivered);
        EXPECT_TRUE(stock.delivered);
        EXPECT_EQ(proofJobs, c.prints ? 1 : 0);
        EXPECT_EQ(stockJobs, c.prints ? 1 : 0);
        EXPECT_EQ(previews<frmCetakRekapPenerimaanBarang>().size(), c.prints ? 0 : 1);
        EXPECT_EQ(previews<frmCetakStokRuangan>().size(), c.prints ? 0 : 1);
        if (c.prints) {
            // No window of a direct print outlives its request.
            EXPECT_FALSE(report_window::hasDefaultInstance<frmCetakRekapPenerimaanBarang>());
            // Every top-level widget is checked, not only the default instance, so a leftover
            // ReportForm of either kind is caught.
            for (QWidget* widget : QApplication::topLevelWidgets())
                EXPECT_EQ(dynamic_cast<report_window::ReportForm*>(widget), nullptr);
        }
    }
}

// The second call, with a narrower period, must open a second preview rather than reuse the first.
TEST_F(Windows, TwoPreviewsStayOpenAndEachButtonActsOnItsOwnReport) {
    QString from = "2024-03-01", to = "2024-03-31", view = "", user = "u";
    print<frmCetakRekapPenerimaanBarang>(&frmCetakRekapPenerimaanBarang::Cetak, from, to, view, user);
    from = "2024-03-06";
    to = "2024-03-14";
    print<frmCetakRekapPenerimaanBarang>(&frmCetakRekapPenerimaanBarang::Cetak, from, to, view, user);
    const auto shown = previews<frmCetakRekapPenerimaanBarang>();
    ASSERT_EQ(shown.size(), 2);

    QStringList boxes;
    // The observer records each box as "title|text" instead of showing it. It captures the local
    // list by reference, so it is removed again before that list goes out of scope.
    platform::desktop::setMessageBoxObserver([&](const QString& text, const QString& title,
                                                 platform::desktop::Icon) { boxes << title + "|" + text; });
    for (auto* window : shown) {
        // Nothing preselected: the proof's print button asks for a printer.
        EXPECT_EQ(window->cboPrinter().currentText(), "");
        window->cmdCetak_Click();
    }
    platform::desktop::setMessageBoxObserver({});
    // With nothing preselected, the proof window's print button shows one box per window and sends
    // no job.
    EXPECT_EQ(boxes,
              QStringList({".: Information|Printer belum dipilih", ".: Information|Printer belum dipilih"}));
    EXPECT_TRUE(recorder.jobs().isEmpty());

    // Each window gets a different name and the clicks go in order, so job 0 belongs to the first
    // window and job 1 to the second. The differing fldNoStruk counts show each job carries its
    // own period's rows.
    shown.front()->cboPrinter().setEditText("Gudang-A4");
    shown.front()->cmdCetak_Click();
    shown.back()->cboPrinter().setEditText("Laporan-A4");
    shown.back()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[0].printer, "Gudang-A4");
    EXPECT_EQ(recorder.jobs()[1].printer, "Laporan-A4");
    EXPECT_NE(recorder.jobs()[0].document.textsOf("fldNoStruk").size(),
              recorder.jobs()[1].document.textsOf("fldNoStruk").size());
}

TEST_F(Windows, TheStockWindowPreselectsItsKeyAndPrintsOnTheChosenName) {
    QString room = "60", view = "true", user = "u";
    print<frmCetakStokRuangan>(&frmCetakStokRuangan::Cetak, room, view, user);
    const auto shown = previews<frmCetakStokRuangan>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->cboPrinter().currentText(), "Laporan-Pilihan");
    shown.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Laporan-Pilihan");
    // An empty choice is handed on as it is.
    shown.front()->cboPrinter().setEditText("");
    shown.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs().back().requestedPrinter, "");
}

// Two calls on one window show who owns the report. The proof window keeps the same Report object
// and refills it, while the stock window puts a new one in slot 0 on each call.
TEST_F(Windows, AProofKeepsItsReportAndAStockReportMakesANewOne) {
    QString from = "2024-03-01", to = "2024-03-31", view = "true", user = "u", room = "60";
    auto* proof = new frmCetakRekapPenerimaanBarang;
    proof->Cetak(from, to, view, user);
    const platform::report::Report* first = proof->reportAt(0);
    from = "2024-03-06";
    to = "2024-03-14";
    proof->Cetak(from, to, view, user);
    EXPECT_EQ(proof->reportAt(0), first);
    // The second call's rows replace the first's.
    EXPECT_TRUE(proof->reportAt(0)->render().textsOf("fldNoStruk").isEmpty());

    auto* stock = new frmCetakStokRuangan;
    stock->Cetak(room, view, user);
    const platform::report::Report* before = stock->reportAt(0);
    stock->Cetak(room, view, user);
    EXPECT_NE(stock->reportAt(0), before);
    proof->close();
    stock->close();
    endRequest();
}

// The order proof's combo box starts from the printer stored for the user, both for a name and for
// an empty store. Each pass closes its previews and flushes, so the next pass sees only its own
// window.
TEST_F(Windows, TheOrderProofOpensWithThePrinterOfTheUserStore) {
    for (const QString& stored : {QString("Gudang-A4"), QString()}) {
        service::settings::WriteUserPrinter(stored);
        QString view = "", key = "OR-1", none = "", user = "u";
        print<frmCetakBuktiOrderBarang>(&frmCetakBuktiOrderBarang::Cetak, view, key, none, none, none, none,
                                        none, none, none, none, none, user);
        const auto shown = previews<frmCetakBuktiOrderBarang>();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.back()->cboPrinter().currentText(), stored);
        for (auto* window : shown)
            window->close();
        endRequest();
    }
    // Clearing the store here and at the end leaves later tests with no stored printer.
    service::settings::WriteUserPrinter({});
    // The list of the other proofs is never preselected from the store.
    service::settings::WriteUserPrinter("Gudang-A4");
    QString from = "2024-03-01", to = "2024-03-31", view = "", user = "u";
    print<frmCetakRekapPenerimaanBarang>(&frmCetakRekapPenerimaanBarang::Cetak, from, to, view, user);
    ASSERT_EQ(previews<frmCetakRekapPenerimaanBarang>().size(), 1);
    EXPECT_EQ(previews<frmCetakRekapPenerimaanBarang>().front()->cboPrinter().currentText(), "");
    service::settings::WriteUserPrinter({});
}

} // namespace
} // namespace logisticstest
