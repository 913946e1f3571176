// The guarantor journal and the reversal journal with its detail: the
// guarantors' shares of the bills, the discounts and the deposits.
#include "common/stream/Stm.h"
#include "departments/finance/accounting/frmAkuntansi.h"
#include "departments/finance/accounting/frmLaporanJurnalBalik.h"
#include "departments/finance/accounting/frmLaporanJurnalBalikDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalPenjamin.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/finance/accounting_fixture.h"

#include <algorithm>

namespace accountingtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class GuarantorJournals : public AccountingTest {
protected:
    // Calls the given window method on that window's default instance with cashier K1, a fixed
    // printed name and view "false", and returns the document only when exactly one job was
    // recorded; the period defaults to the single day 2024-12-02 and the room to empty.
    template <class Window>
    const platform::document::RenderedDocument*
    print(void (Window::*method)(QString&, QString&, QString&, QString&, QString&, QString&, QString&),
          QString departemen, QString ruangan = {}, QString from = "2024-12-02", QString to = "2024-12-02") {
        // Clearing first keeps jobs from an earlier print in the same test out of the count of
        // one.
        recorder.clear();
        report_window::beginCall();
        // The method takes non-const references, so every argument must be a named local rather
        // than a literal.
        QString kasir = "K1", nama = "Sri Wahyuni", view = "false";
        (defaultInstance<Window>().*method)(kasir, from, to, departemen, ruangan, nama, view);
        endRequest();
        // Returning null instead of asserting lets a test expect that a call printed nothing, as
        // department "x" does below.
        if (recorder.jobs().size() != 1) return nullptr;
        EXPECT_EQ(recorder.jobs().front().printer, "Lap-Jurnal");
        return &recorder.jobs().front().document;
    }
};

// The start is 13:00 on the 2nd in every case, so the expected rows also show that a day is taken
// whole.
TEST_F(GuarantorJournals, GuarantorJournalPerDayAndLabels) {
    struct Case {
        QString departemen, ruangan, to;
        QStringList rows; // tgl|perusahaan|bpjs|diskon|total
        QString label;
    };
    // With no room, department 18 totals 215,000; with room 241 it totals 150,000, so bills of
    // other rooms add 65,000 to the total while the 8,000 discount is unchanged. An empty
    // department adds both areas: 150,000 in the company column, 800,000 in the bpjs column and
    // 8,000 + 40,000 = 48,000 of discounts.
    const Case cases[] = {
        // The bill of a registration with two visits and two guarantor parts counts once; a cancelled bill
        // not at all, a group outside 1-5 only in the total; discounts of every room of the department.
        {"18", "", "2024-12-02", {"2024-12-02|150,000.00|0.00|8,000.00|215,000.00"}, "Pendapatan R.Jalan"},
        {"18", "241", "2024-12-02", {"2024-12-02|150,000.00|0.00|8,000.00|150,000.00"}, "Pendapatan R.Jalan"},
        {"16", "", "2024-12-02", {"2024-12-02|0.00|800,000.00|40,000.00|800,000.00"}, "Pendapatan R.Inap"},
        {"",
         "",
         "2024-12-02",
         {"2024-12-02|150,000.00|800,000.00|48,000.00|1,085,000.00"},
         "Pendapatan R.Jalan"},
        // whole days, whatever the times: the 3rd is a day of its own
        {"18",
         "",
         "2024-12-03 00:00",
         {"2024-12-02|150,000.00|0.00|8,000.00|215,000.00", "2024-12-03|30,000.00|0.00|0.00|30,000.00"},
         "Pendapatan R.Jalan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.ruangan + "/" + c.to).toStdString());
        const auto* doc = print(&frmLaporanJurnalPenjamin::CetakLaporanJurnal, c.departemen, c.ruangan,
                                "2024-12-02 13:00", c.to);
        ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
        // Both sides are compared as sorted lists, so this checks the set of rows and not their
        // order.
        EXPECT_EQ(rowsOf(*doc, {"fldtgl", "fldperusahaan", "fldbpjs", "flddiskon", "fldtotal"}),
                  sorted(c.rows));
        // The five labels read R.Inap only for department 16; the empty department gets R.Jalan,
        // though it includes the inpatient figures.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(doc->textOf(QString("txtLabel%1").arg(k)), c.label);
    }
    // Printed over the default single day, so the heading date and the month read 2024-12-02 and
    // 12-2024.
    const auto* doc = print(&frmLaporanJurnalPenjamin::CetakLaporanJurnal, "16");
    ASSERT_NE(doc, nullptr);
    // The Section1 handler writes the same heading for both care areas.
    expectTexts(*doc, {{"txtJudul", "Pendapatan R. Jalan Non Tunai Tgl 2024-12-02"},
                       {"txtTanggal", "02/12/2024"},
                       {"txtBulan", "12-2024"},
                       {"txtNamaPrinted", "Sri Wahyuni"}});
    // An unknown department yields no print job at all and an outcome marked as not delivered,
    // rather than an empty journal.
    EXPECT_EQ(print(&frmLaporanJurnalPenjamin::CetakLaporanJurnal, "x"), nullptr);
    EXPECT_FALSE(lastOutcome().delivered);
}

TEST_F(GuarantorJournals, ReversalJournalByGroupsDiscountsAndDeposits) {
    // These eight rows make the 241,000 journal total checked below: 150,000 + 0 + 5,000 + 60,000
    // + 10,000 + 3,000 + 10,000 + 3,000. A row of 0.00 and the repeated account lines each stay
    // separate.
    const QStringList outpatient = {
        "2024-12-02|11440000140201|Piutang Perusahaan|150,000.00",
        "2024-12-02|11470000140201|Piutang Pasien Perjanjian|0.00",
        "2024-12-02|11470000140201|Piutang Pasien Perjanjian|5,000.00",
        "2024-12-02|11470000140201||60,000.00",
        "2024-12-02|42110010101001|Diskon Poli A|10,000.00",
        "2024-12-02|42110010101001|Diskon Poli A|3,000.00",
        "2024-12-02|42110010101002|Diskon Poli B|10,000.00",
        "2024-12-02|42110010101002|Diskon Poli B|3,000.00",
    };
    // The bill stamped 23:59:30 on the last day is in the journal.
    const QStringList inpatient = {
        "2024-12-02|11450000140201|Piutang BPJS|800,000.00",
        "2024-12-02|21140030140301|Uang Muka Pasien |500,000.00",
        "2024-12-02|42120010101001|Potongan Melati|40,000.00",
    };
    // The rows depend only on inap, which picks the method, and the department only picks the
    // title. Only the exact text "16" gives the inpatient title, as the "016" case with R. Jalan
    // shows.
    struct Case {
        bool inap;
        QString departemen, to;
        QStringList rows;
        QString title;
    };
    // Unlike the guarantor journal's heading, these titles spell the date with the month name.
    const QString jalan = "Pendapatan R. Jalan Non Tunai Tgl 02 Desember 2024";
    const QString inapTitle = "Pendapatan R. Inap Non Tunai Tgl 02 Desember 2024";
    const Case cases[] = {
        {false, "18", "2024-12-02", outpatient, jalan},
        {false, "16", "2024-12-02 23:59", outpatient, inapTitle},
        {true, "16", "2024-12-02 23:59", inpatient, inapTitle},
        {true, "016", "2024-12-02", inpatient, jalan},
        // a company patient (group 5) of the next day
        {false, "18", "2024-12-03",
         outpatient + QStringList{"2024-12-03|11440000140201|Piutang Perusahaan|30,000.00"}, jalan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.to).toStdString());
        const auto* doc = print(c.inap ? &frmLaporanJurnalBalik::CetakLaporanJurnalBalikInap
                                       : &frmLaporanJurnalBalik::CetakLaporanJurnalBalik,
                                c.departemen, {}, "2024-12-02", c.to);
        ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
        EXPECT_EQ(rowsOf(*doc, {"fldtgl", "fldkdPerkiraan", "fldketerangan", "fldtotal"}), sorted(c.rows));
        expectTexts(*doc, {{"txtJudul", c.title}, {"txtTanggal", "02/12/2024"}, {"txtBulan", "12-2024"}});
    }
    // Ordered by day, then description (the group without one last); an empty period prints an empty journal.
    const auto* doc = print(&frmLaporanJurnalBalik::CetakLaporanJurnalBalik, "18");
    ASSERT_NE(doc, nullptr);
    // column keeps the printed order, while rowsOf above is compared against sorted lists, so this
    // is where the ordering itself is checked.
    EXPECT_EQ(
        column(*doc, "fldketerangan"),
        (QStringList{"Diskon Poli A", "Diskon Poli A", "Diskon Poli B", "Diskon Poli B",
                     "Piutang Pasien Perjanjian", "Piutang Pasien Perjanjian", "Piutang Perusahaan", ""}));
    EXPECT_EQ(doc->textOf("fldTotalJurnal"), "241,000.00");
    const auto* empty =
        print(&frmLaporanJurnalBalik::CetakLaporanJurnalBalik, "18", {}, "2025-01-01", "2025-01-01");
    // A period with no entries still renders a document, only with no detail rows.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(column(*empty, "fldtotal").isEmpty());
}

// A journal prints only on the printer set for its job kind: with none set,
// or one that is not installed, the router answers Error with the reason and
// nothing is printed, the default printer included.
TEST_F(GuarantorJournals, ADirectPrintNeedsTheJournalPrinter) {
    // Set for the router call, then reset to null at the end, because stm is a local that dies
    // with the test.
    common::stream::Stm stm;
    common::stream::setSharedStream(&stm);
    // Pairs a to f carry the period start and end, department 18, an empty room, the printed name
    // and view false. The action's own value, the cashier, is left empty.
    const QString period = "&a=2024-12-02 00:00:00&b=2024-12-02 23:59:59&c=18&d=&e=Sri&f=false";
    const struct {
        const char* name;
        QString query;
    } journals[] = {{"reversal", "cetak-jurnal-balik=" + period}, {"daily", "cetak-jurnal=" + period}};
    const struct {
        QString setting, reply;
        QStringList printers; // of the jobs sent
    } cases[] = {
        {"", R"({"Status":"Error","Message":"Gagal mencetak: Printer untuk LaporanJurnal belum diatur"})", {}},
        {"Printer-Lantai-3",
         R"({"Status":"Error","Message":"Gagal mencetak: Printer Printer-Lantai-3 untuk LaporanJurnal )"
         R"(tidak terpasang"})",
         {}},
        {"Lap-Jurnal", R"({"Status":"Cetak Jurnal"})", {"Lap-Jurnal"}},
    };
    for (const auto& j : journals) {
        SCOPED_TRACE(j.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.setting.toStdString());
            // The LaporanJurnal printer is set before each call, with an empty value meaning none
            // is set.
            service::settings::WriteIniDrive("Setting.ini", "Printer", "LaporanJurnal", c.setting);
            recorder.clear();
            // Every reply is the UTF-8 byte order mark followed by the JSON.
            EXPECT_EQ(frmAkuntansi::akuntansi(j.query), QByteArray("\xEF\xBB\xBF") + c.reply.toUtf8());
            endRequest();
            QStringList printers;
            for (const auto& job : recorder.jobs())
                printers << job.printer;
            EXPECT_EQ(printers, c.printers);
        }
    }
    // Restores the setting that the print helper expects, since it checks that every job goes to
    // Lap-Jurnal.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "LaporanJurnal", "Lap-Jurnal");
    common::stream::setSharedStream(nullptr);
}

// Department "x" is passed in every case and the detail still prints, unlike the guarantor
// journal, where "x" prints nothing.
TEST_F(GuarantorJournals, ReversalDetailCountsEachBillOnce) {
    struct Case {
        bool inap;
        QString ruangan;
        QStringList rows; // noregistrasi|nocm|umum|perusahaan|bpjs|diskon|total
    };
    // r01 is a discount-only line of 10,000 with a total of 0, and r01bill is the same
    // registration's 5,000 bill, so one registration can show as two rows.
    const QString r01 = "R01|0001|Poli Dalam|0.00|0.00|0.00|10,000.00|0.00";
    const QString r01bill = "R01|0001|Poli Dalam|5,000.00|0.00|0.00|0.00|5,000.00";
    const QString r02 = "R02|0002|IGD|0.00|150,000.00|0.00|0.00|150,000.00";
    const QString r04a = "R04|0004|Poli Dalam|0.00|0.00|0.00|-5,000.00|0.00";
    const QString r04b = "R04|0004|Poli Dalam|0.00|0.00|0.00|3,000.00|0.00";
    // R05's 60,000 shows only in the total, with every group column at 0.00.
    const QString r05 = "R05|0005|Poli Dalam|0.00|0.00|0.00|0.00|60,000.00";
    // With room 241, r01bill and r05 drop out, while r02's bill and all the discount rows stay.
    const Case cases[] = {
        // A bill of 0 is left out; a negative discount counts; a group outside 1-6 only in the total.
        {false, "", {r01, r01bill, r02, r04a, r04b, r05}},
        // A room keeps its bills only; the discounts still cover every room.
        {false, "241", {r01, r02, r04a, r04b}},
        {true,
         "",
         {"R03|0003|Melati|0.00|0.00|0.00|0.00|0.00", "R03|0003|Melati|0.00|0.00|0.00|40,000.00|0.00",
          "R03|0003|Melati|0.00|0.00|800,000.00|0.00|800,000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ruangan.toStdString() + (c.inap ? " inap" : ""));
        const auto* doc = print(c.inap ? &frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetailInap
                                       : &frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetail,
                                "x", c.ruangan, "2024-12-02", "2024-12-02");
        ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
        EXPECT_EQ(rowsOf(*doc, {"fldnoregistrasi", "fldnocm", "fldnamaruangan", "fldumum", "fldperusahaan",
                                "fldbpjs", "flddiskon", "fldtotal"}),
                  sorted(c.rows));
        EXPECT_EQ(doc->textOf("txtTanggal"), "02/12/2024");
    }
    // The inpatient detail with an empty department prints. Its deposit column is read separately
    // because the rowsOf check above does not include it.
    const auto* inap = print(&frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetailInap, "", {},
                             "2024-12-02", "2024-12-02");
    ASSERT_NE(inap, nullptr);
    // The 500,000 deposit sits on one of the three R03 rows and the others show 0.00; sorting
    // makes the check independent of which row.
    QStringList deposits = column(*inap, "flduangmuka");
    std::sort(deposits.begin(), deposits.end());
    EXPECT_EQ(deposits, (QStringList{"0.00", "0.00", "500,000.00"}));
    // The footer total of 800,000 is 0 + 0 + 800,000 from the total column; neither the 40,000
    // discount nor the deposit is added.
    EXPECT_EQ(inap->textOf("fldTotal_total"), "800,000.00");
}

// With view "true" the method shows a preview window instead of printing, and the window's print
// button then prints the report it holds.
TEST_F(GuarantorJournals, ReversalDetailButtonsActOnTheTemplateShown) {
    QString kasir, from = "2024-12-02", to = "2024-12-02", departemen, ruangan, nama = "Sri", view = "true";
    report_window::beginCall();
    defaultInstance<frmLaporanJurnalBalikDetail>().CetakLaporanJurnalBalikDetailInap(
        kasir, from, to, departemen, ruangan, nama, view);
    endRequest();
    const auto shown = previews<frmLaporanJurnalBalikDetail>();
    ASSERT_EQ(shown.size(), 1);
    // Only the inpatient template is loaded, so the button has exactly one report it can print.
    EXPECT_EQ(shown.front()->reportAt(frmLaporanJurnalBalikDetail::Outpatient), nullptr);
    ASSERT_NE(shown.front()->reportAt(frmLaporanJurnalBalikDetail::Inpatient), nullptr);
    shown.front()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_TRUE(recorder.jobs().front().document.allText().contains("RINCIAN JURNAL BALIK RAWAT INAP"));
}

} // namespace
} // namespace accountingtest
