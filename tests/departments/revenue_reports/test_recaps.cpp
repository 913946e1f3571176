// The receipts recap, the revenue recap and the finance revenue recap.
#include "departments/revenue_reports/frmRekapPendapatan.h"
#include "departments/revenue_reports/frmRekapPendapatanKeuangan.h"
#include "departments/revenue_reports/frmRekapPenerimaan.h"
#include "tests/departments/revenue_reports/revenue_fixture.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace revenuetest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Both bounds carry explicit seconds, so periodEnd leaves the end exactly as given and the printed
// period repeats these texts.
const QString kFrom = "2024-12-01 00:00:00";
const QString kTo = "2024-12-31 23:59:59";

// The different values of a column among the rows a report was given.
QSet<QString> distinctOf(const platform::report::RowSet& rows, const char* column) {
    // Reads the raw rows handed to the report, not the rendered document, and skips nulls so an
    // empty cell adds no value.
    QSet<QString> found;
    for (int i = 0; i < rows.size(); ++i)
        if (const QVariant v = rows.value(i, column); !v.isNull()) found << v.toString();
    return found;
}

class Recaps : public RevenueTest {};

// Closes the previews of a class left by earlier calls, so the one shown next is the only one.
template <class Window> void closePreviewsOf(QList<Window*> shown) {
    for (Window* window : shown) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Recaps, ReceiptsRecapPerBill) {
    // The empty cashier gives three bill rows; cashier "4" leaves only the Melati row and no
    // 300,000 cash cell.
    struct Case {
        QString kasir;
        QStringList rooms, counts;
        int wholeBills; // rows with SP-A's whole 300,000 in cash
    };
    // The bill of two visits gives one row, under the visit of its first lines, with its whole amounts;
    // PD-E's bill, paid two ways, one row; the BPJS bill one row.
    const Case cases[] = {{"", {"Melati", "Poli Penyakit Dalam", "Poli Penyakit Dalam"}, {"0", "1", "1"}, 1},
                          {"4", {"Melati"}, {"0"}, 0}};
    for (const Case& c : cases) {
        // Cleared per case so onlyJob is the job of this cashier alone.
        recorder.clear();
        QString kasir = c.kasir, from = kFrom, to = kTo, ruangan, dokter, nama = "Sri", view = "false";
        report_window::beginCall();
        defaultInstance<frmRekapPenerimaan>().CetakRekapPenerimaan(kasir, from, to, ruangan, dokter, nama, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(onlyJob().printer, "Rekap-Penerimaan");
        const auto& doc = onlyJob().document;
        QStringList rooms = column(doc, "fldnamaruangan"), counts = column(doc, "fldCH");
        // Sorted because only which rooms and counts appear is checked, not the order of rows.
        std::sort(rooms.begin(), rooms.end());
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(rooms, c.rooms);
        EXPECT_EQ(counts, c.counts);
        // Counts the cells holding exactly SP-A's 300,000, so a bill split over its two visits or
        // repeated would change the count.
        EXPECT_EQ(column(doc, "fldP_CH").count("300,000.00"), c.wholeBills);
        // The doctor sub-totals are checked only without a cashier filter, where SP-A's rows are
        // present.
        if (c.kasir.isEmpty()) {
            // dr. Ana's visit holds SP-A's first lines: her sub-total is the bill's 300,000 and its
            // medical fee of 80,000 + 100,000, once; dr. Budi's sub-total holds the other bills.
            EXPECT_EQ(column(doc, "fldnamalengkap"), (QStringList{"dr. Ana", "dr. Budi"}));
            EXPECT_EQ(column(doc, "fldDokterPCH").value(0), "300,000.00");
            EXPECT_EQ(column(doc, "fldDokterJasa").value(0), "180,000.00");
            EXPECT_EQ(doc.textOf("fldTotalJasa"), "380,000.00");
        }
    }
    // After the loop the recorder holds the cashier-"4" job, so this checks that case's fldP_JM.
    EXPECT_EQ(column(onlyJob().document, "fldP_JM"), QStringList{"200,000.00"});
    EXPECT_EQ(onlyJob().document.textOf("txtPeriode"), "Periode : " + kFrom + " s/d " + kTo);
}

class RevenueRecap : public RevenueTest {
protected:
    // Closes earlier previews so the newest one is the window of this call. There is no view
    // argument here, and the cashier is fixed at "3".
    frmRekapPendapatan* recap(QString departemen, QString kelompok, QString printBy) {
        closePreviewsOf(previews<frmRekapPendapatan>());
        QString kasir = "3", from = kFrom, to = kTo, ruangan, dokter, nama = "Sri";
        report_window::beginCall();
        defaultInstance<frmRekapPendapatan>().CetakRekapPendapatan(kasir, from, to, departemen, ruangan, dokter,
                                                                   printBy, kelompok, nama);
        endRequest();
        const auto shown = previews<frmRekapPendapatan>();
        // back() is the latest preview; nullptr tells the caller that nothing was shown.
        return shown.isEmpty() ? nullptr : shown.back();
    }
};

TEST_F(RevenueRecap, ListsAndSignatoriesAlwaysPreviewed) {
    struct Case {
        QString departemen, kelompok, printBy;
        QSet<QString> registrations;
        QString third, thirdNumber, title;
    };
    // The first two signatories never change. The cases pair printBy "1" with the outpatient head
    // as the third signatory, and "" or "2" with the executive head, whatever the department or
    // group.
    const Case cases[] = {
        {"16", "", "1", {"2412000002", "2412000003", "2412000004"}, "dr. Rini IRJ", "NIP. 19800202",
         "Ka. Instalasi Rawat Jalan"},
        {"18", "", "", {"2412000001", "2412000005"}, "dr. Eko Eksekutif", "NIP. -", "Ka.Instalasi Eksekutif Rerivazu"},
        {"", "153", "2", {"2412000001", "2412000003", "2412000004", "2412000005"}, "dr. Eko Eksekutif", "NIP. -",
         "Ka.Instalasi Eksekutif Rerivazu"},
        {"", "2", "1", {"2412000002"}, "dr. Rini IRJ", "NIP. 19800202", "Ka. Instalasi Rawat Jalan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.kelompok).toStdString());
        frmRekapPendapatan* window = recap(c.departemen, c.kelompok, c.printBy);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(lastOutcome().delivered);
        const auto doc = window->reportAt(0)->render();
        // Registrations are compared from the rows given to the report, since the rendered text
        // need not list each one.
        EXPECT_EQ(distinctOf(window->reportAt(0)->Database().rows(), "noregistrasi"), c.registrations);
        expectTexts(doc, {{"txtNama1", "-"},
                          {"txtNip1", "NIP. -"},
                          {"txtNama2", "Dewi Keuangan"},
                          {"txtNip2", "NIP. 19750101"},
                          {"txtNama3", c.third},
                          {"txtNip3", c.thirdNumber},
                          {"txtJabatan3", c.title},
                          {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
    }
    // No case reaches the printer: this recap is only previewed.
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(RevenueRecap, TotalsPerDoctorFromComponentRows) {
    frmRekapPendapatan* window = recap("18", "", "");
    ASSERT_NE(window, nullptr);
    const auto doc = window->reportAt(0)->render();
    // dr. Budi: Ani's second visit and Eka; components 35 of 100,000 and (100,000 - 20,000), 25 of 50,000.
    const QString text = doc.allText();
    EXPECT_TRUE(text.contains("180,000.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("50,000.00")) << text.toStdString();
}

// A department that is no number makes the call throw. endRequest still closes the request, and no
// preview is left behind.
TEST_F(RevenueRecap, AValueThatIsNoNumberEndsTheCall) {
    QString kasir, from = kFrom, to = kTo, departemen = "x", ruangan, dokter, printBy, kelompok, nama;
    EXPECT_THROW(defaultInstance<frmRekapPendapatan>().CetakRekapPendapatan(kasir, from, to, departemen, ruangan,
                                                                            dokter, printBy, kelompok, nama),
                 std::exception);
    endRequest();
    EXPECT_TRUE(previews<frmRekapPendapatan>().isEmpty());
}

TEST_F(Recaps, FinanceRecapGroupsAndBills) {
    struct Case {
        QString kelompok;
        QSet<QString> registrations;
    };
    // PD-C's only bill is cancelled; PD-D has no bill and is listed.
    const Case cases[] = {
        {"0", {"2412000001", "2412000004", "2412000005"}},
        {"abc", {"2412000001", "2412000004", "2412000005"}},
        {"153", {}},
        {"", {"2412000001", "2412000002", "2412000004", "2412000005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kelompok.toStdString());
        // Earlier previews are closed so back() below is the window this case opened.
        closePreviewsOf(previews<frmRekapPendapatanKeuangan>());
        // view "true" previews instead of printing, which is why the recorder stays empty after
        // the loop.
        QString kasir = "7", from = kFrom, to = kTo, ruangan, kelompok = c.kelompok, nama = "Sri", view = "true";
        report_window::beginCall();
        defaultInstance<frmRekapPendapatanKeuangan>().CetakRekapPendapatanKeuangan(kasir, from, to, ruangan,
                                                                                   kelompok, nama, view);
        endRequest();
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        auto* report = previews<frmRekapPendapatanKeuangan>().back()->reportAt(0);
        // A registration counts as listed if it appears in either the NonPJ or the JM column of
        // the rows.
        EXPECT_EQ(distinctOf(report->Database().rows(), "NonPJ") + distinctOf(report->Database().rows(), "JM"),
                  c.registrations);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // Printed on the recaps' printer, the patients counted per registration number.
    QString kasir, from = kFrom, to = kTo, ruangan, kelompok, nama = "Sri", view = "false";
    report_window::beginCall();
    defaultInstance<frmRekapPendapatanKeuangan>().CetakRekapPendapatanKeuangan(kasir, from, to, ruangan, kelompok,
                                                                               nama, view);
    endRequest();
    EXPECT_EQ(onlyJob().printer, "Rekap-Penerimaan");
    EXPECT_EQ(onlyJob().document.textOf("txtKasir"), "Sri");
    // A failing query prints nothing and says so.
    recorder.clear();
    // A start that is no date makes the query fail: the outcome is not delivered and no job is
    // recorded.
    from = "kemarin";
    report_window::beginCall();
    defaultInstance<frmRekapPendapatanKeuangan>().CetakRekapPendapatanKeuangan(kasir, from, to, ruangan, kelompok,
                                                                               nama, view);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
} // namespace revenuetest
