// The daily revenue journal and its detail, outpatient and inpatient, and
// the administration-fee journal and its detail, which print on the same
// templates.
#include "departments/finance/accounting/frmLaporanJurnaAdmin.h"
#include "departments/finance/accounting/frmLaporanJurnalAdminDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalDetail.h"
#include "departments/finance/accounting/frmLaporanJurnalHarian.h"
#include "tests/departments/finance/accounting_fixture.h"

#include <algorithm>

namespace accountingtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Adds a helper that drives one journal method as a direct print and hands back the single
// document it produced.
class DailyJournal : public AccountingTest {
protected:
    // One direct print of a journal method with the request's seven values;
    // the document printed, or nullptr when nothing was.
    template <class Window>
    const platform::document::RenderedDocument*
    print(void (Window::*method)(QString&, QString&, QString&, QString&, QString&, QString&, QString&),
          QString departemen, QString ruangan = {}, QString from = "2024-12-02 00:00:00",
          QString to = "2024-12-02 23:59:59") {
        // Drops jobs of earlier prints in the same test, so a document returned before must be
        // read before the next print.
        recorder.clear();
        report_window::beginCall();
        // The methods take every value by non-const reference, so these locals and the by-value
        // parameters supply lvalues. nama comes back as txtNamaPrinted. view "false" gives a print
        // job, while "true" opens a preview instead, as the last test shows.
        QString kasir = "K1", nama = "Sri Wahyuni", view = "false";
        (defaultInstance<Window>().*method)(kasir, from, to, departemen, ruangan, nama, view);
        // Runs the request's deferred deletions before the jobs are inspected.
        endRequest();
        // Zero jobs and several jobs both count as no document; callers then read
        // lastOutcome().reason.
        if (recorder.jobs().size() != 1) return nullptr;
        // Every journal here must go to Lap-Jurnal, the printer kPrinters pairs with
        // LaporanJurnal.
        EXPECT_EQ(recorder.jobs().front().printer, "Lap-Jurnal");
        return &recorder.jobs().front().document;
    }
};

TEST_F(DailyJournal, OutpatientJournalByDepartmentAndMapping) {
    struct Case {
        QString departemen, ruangan;
        QStringList rows; // noregistrasi|kdperkiraan|namaperkiraan|total, sorted
    };
    const QString umum = "41110010199001|Pendt. Tindakan Umum";
    const QString dalam = "41110010101001|Pendt. Tindakan Poli Dalam";
    const QString farmasi = "41110040121001|Pendt. Tindakan Ka Instalasi Farmasi";
    // R01's EKG is 1 × (100,000 − 10,000) = 90,000, and its unpriced consultation is 0.00; each
    // appears under room 181's code and the 999 code. R02 is 2 × 200,000 = 400,000 with only the
    // 999 code, since room 241 has no mapping row. R04's EKGs are 20,000 − (−5,000) = 25,000 and
    // 30,000 − 3,000 = 27,000. Its type-97 line keeps 12,000 on a code that mapjurnalmanual does
    // not hold.
    const QStringList outpatient = {"R01|" + dalam + "|0.00",      "R01|" + dalam + "|90,000.00",
                                    "R01|" + umum + "|0.00",       "R01|" + umum + "|90,000.00",
                                    "R02|" + umum + "|400,000.00", "R04|" + farmasi + "|12,000.00",
                                    "R04|" + umum + "|25,000.00",  "R04|" + umum + "|27,000.00"};
    const Case cases[] = {
        // 18 stands for every department but 16; a room with its own and a 999 row lists a line twice; the
        // type-97 line of a room without its mapping row and the administration fee are left out
        {"18", "", outpatient},
        {"24", "", {"R02|" + umum + "|400,000.00"}},
        {"18",
         "182",
         {"R04|" + farmasi + "|12,000.00", "R04|" + umum + "|25,000.00", "R04|" + umum + "|27,000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.departemen.toStdString() + "/" + c.ruangan.toStdString());
        const auto* doc = print(&frmLaporanJurnalHarian::CetakLaporanJurnal, c.departemen, c.ruangan);
        // On a null document the last outcome's reason explains why nothing printed.
        ASSERT_NE(doc, nullptr) << lastOutcome().reason.toStdString();
        EXPECT_TRUE(lastOutcome().delivered);
        EXPECT_EQ(rowsOf(*doc, {"fldnoregistrasi", "fldkdperkiraan", "fldnamaperkiraan", "fldtotal"}),
                  sorted(c.rows));
        // Duplicates are removed, so the check asks only that every row carries the one outpatient
        // description.
        QStringList descriptions = column(*doc, "fldketerangan");
        descriptions.removeDuplicates();
        EXPECT_EQ(descriptions, QStringList{"Pendapatan R.Jalan"});
    }
    // An empty department lists every room of the day.
    const auto* all = print(&frmLaporanJurnalHarian::CetakLaporanJurnal, "");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(column(*all, "fldnoregistrasi").size(), outpatient.size() + 5);
}

// txtDebetLawan and both totals are the sum of the eight outpatient rows: 90,000 + 90,000 +
// 400,000 + 12,000 + 25,000 + 27,000 + 0 + 0 = 644,000, debit and credit alike.
TEST_F(DailyJournal, JournalTextsAndTotalsOfSection11) {
    const auto* doc = print(&frmLaporanJurnalHarian::CetakLaporanJurnal, "18");
    ASSERT_NE(doc, nullptr);
    expectTexts(*doc, {{"txtJudul", "Pendapatan R. Jalan Tgl 02 Desember 2024"},
                       {"txtTanggal", "02/12/2024"},
                       {"txtBulan", "12-2024"},
                       {"txtNamaPrinted", "Sri Wahyuni"},
                       {"txtDebetLawan", "644,000.00"},
                       {"txtTotalDebet", "644,000.00"},
                       {"txtTotalKredit", "644,000.00"},
                       {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
    // The inpatient title; tglAkhir is printed nowhere.
    const auto* inap = print(&frmLaporanJurnalHarian::CetakLaporanJurnalInap, "16");
    ASSERT_NE(inap, nullptr);
    EXPECT_EQ(inap->textOf("txtJudul"), "Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024");
    // The period ends at 23:59:59, so finding no "23:59" in any text shows the end is not printed.
    EXPECT_FALSE(inap->allText().contains("23:59"));
}

TEST_F(DailyJournal, InpatientJournalAnyDepartmentValueMeansTheWards) {
    // PP-3a gives 300,000: discount 0, and its jasa of 5,000 is not added. PP-3e gives 2 ×
    // (100,000 − 20,000) = 160,000. Both appear under room 161's code and the 999 code, while the
    // type-97 line appears once. The 500,000 deposit line and the fee booked in room 181 are
    // absent.
    const QString tindakan = "41120010101001|Pendt. Tindakan R. Inap";
    const QString umum = "41110010199001|Pendt. Tindakan Umum";
    // The patient-less registration R08 is listed; the type-97 line takes the inpatient code.
    const QStringList wards = {"R03|" + tindakan + "|160,000.00",
                               "R03|" + tindakan + "|300,000.00",
                               "R03|41120040121001|Pendt. Tindakan Ka Instalasi Farmasi|40,000.00",
                               "R03|" + umum + "|160,000.00",
                               "R03|" + umum + "|300,000.00",
                               "R08|" + tindakan + "|10,000.00",
                               "R08|" + umum + "|10,000.00"};
    // Whatever the department value, even one that is not a number, the inpatient method lists the
    // same ward rows.
    for (const QString departemen : {"16", "99", "abc"}) {
        SCOPED_TRACE(departemen.toStdString());
        const auto* doc = print(&frmLaporanJurnalHarian::CetakLaporanJurnalInap, departemen);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(rowsOf(*doc, {"fldnoregistrasi", "fldkdperkiraan", "fldnamaperkiraan", "fldtotal"}),
                  sorted(wards));
    }
    // Without a department every room: a line without a price has no total here, 0 in the outpatient journal.
    const auto* all = print(&frmLaporanJurnalHarian::CetakLaporanJurnalInap, "");
    ASSERT_NE(all, nullptr);
    // R01's unpriced consultation appears once per code with an empty total, where the outpatient
    // journal printed 0.00.
    const QStringList rows = rowsOf(*all, {"fldnoregistrasi", "fldtotal"});
    EXPECT_EQ(rows.count("R01|"), 2);
    EXPECT_EQ(rows.count("R01|0.00"), 0);
}

TEST_F(DailyJournal, NoNumberDepartmentEndsOutpatientMethodsInTheBox) {
    // Unlike the inpatient method above, the outpatient methods print nothing for a non-numeric
    // department, and the outcome carries the type-mismatch message.
    EXPECT_EQ(print(&frmLaporanJurnalHarian::CetakLaporanJurnal, "abc"), nullptr);
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_TRUE(lastOutcome().reason.contains("Type mismatch")) << lastOutcome().reason.toStdString();
    EXPECT_EQ(print(&frmLaporanJurnalDetail::CetakLaporanJurnal, "abc"), nullptr);
    EXPECT_FALSE(lastOutcome().delivered);
}

TEST_F(DailyJournal, DetailRowsPatientsAndRooms) {
    // Room 182 has no type-10 code of its own, so the EKG lines carry the 999 code. Each line
    // shows unit price, quantity and discounted total, and fldTotalRincian adds 25,000 + 27,000 +
    // 12,000 = 64,000.
    const auto* jalan = print(&frmLaporanJurnalDetail::CetakLaporanJurnal, "18", "182");
    ASSERT_NE(jalan, nullptr);
    // Both detail methods book type 97 on the inpatient code.
    EXPECT_EQ(
        rowsOf(*jalan, {"fldregcm", "fldnamapasien", "fldnamaruangan", "fldlayanan", "fldkode",
                        "fldkdperkiraan", "fldhargajual", "fldjumlah", "fldtotal"}),
        (QStringList{"R04/0004|Dodi|Poli Gigi|EKG|501|41110010199001|20,000.00|1|25,000.00",
                     "R04/0004|Dodi|Poli Gigi|EKG|501|41110010199001|30,000.00|1|27,000.00",
                     "R04/0004|Dodi|Poli Gigi|Visite Apoteker|597|41120040121001|12,000.00|1|12,000.00"}));
    expectTexts(*jalan, {{"txtJudul", "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN"},
                         {"txtTanggal", "02-12-2024"},
                         {"txtNamaPrinted", "Sri Wahyuni"},
                         {"fldTotalRincian", "64,000.00"}});
    // Ordered by patient name.
    const auto* ordered = print(&frmLaporanJurnalDetail::CetakLaporanJurnal, "18");
    ASSERT_NE(ordered, nullptr);
    QStringList names = column(*ordered, "fldnamapasien");
    // std::is_sorted with QString's operator< checks ascending order of the printed names.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    // Inpatient: the type-97 line shows "Farmasi"; a registration without a patient row is not listed.
    const auto* inap = print(&frmLaporanJurnalDetail::CetakLaporanJurnalInap, "16");
    ASSERT_NE(inap, nullptr);
    const QStringList rooms = rowsOf(*inap, {"fldregcm", "fldnamaruangan", "fldkdperkiraan"});
    // The joined list in the failure message shows which rooms were printed.
    EXPECT_TRUE(rooms.contains("R03/0003|Farmasi|41120040121001")) << rooms.join(", ").toStdString();
    EXPECT_FALSE(rooms.join(",").contains("R08"));
    EXPECT_EQ(inap->textOf("txtJudul"), "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP");
}

TEST_F(DailyJournal, AdministrationJournalOnTheLastRoomsMapping) {
    struct Case {
        QString departemen, to;
        QStringList rows; // noregistrasi|namaruangan|kdperkiraan|total
    };
    // Each code comes from the mapping row of the registration's last room for the fee product.
    // R03 (product 10011572, last room 161) gives 41120050101001, and R01 (10011571, room 181)
    // gives 41110050101001. Department 18 keeps only R01, 16 only R03, and an empty one both.
    const QString inap = "R03|Melati|41120050101001|25,000.00";
    const QString jalan = "R01|Poli Dalam|41110050101001|15,000.00";
    const Case cases[] = {
        // The fee of 23:59:30 belongs to a period ending at 23:59 (with or without its seconds) or at a
        // bare date of that day; the room shown is the last room, not the clinic that booked it.
        {"16", "2024-12-02 23:59", {inap}},  {"16", "2024-12-02", {inap}},
        {"16", "2024-12-02 23:59:00", {inap}}, {"", "2024-12-02 23:59", {jalan, inap}},
        {"18", "2024-12-02 23:59", {jalan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.departemen + "/" + c.to).toStdString());
        const auto* doc = print(&frmLaporanJurnaAdmin::CetakLaporanJurnalInap, c.departemen, {},
                                "2024-12-02 00:00:00", c.to);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(rowsOf(*doc, {"fldnoregistrasi", "fldnamaruangan", "fldkdperkiraan", "fldtotal"}),
                  sorted(c.rows));
    }
    // Bare dates at both ends still cover the whole day, so the single 25,000 row makes the debit
    // total.
    const auto* doc =
        print(&frmLaporanJurnaAdmin::CetakLaporanJurnalInap, "16", {}, "2024-12-02", "2024-12-02");
    ASSERT_NE(doc, nullptr);
    expectTexts(*doc, {{"txtJudul", "Rekapitulasi Pendapatan R. Inap Tgl 02 Desember 2024"},
                       {"fldketerangan", "Pendapatan R.Inap"},
                       {"txtTotalDebet", "25,000.00"}});
    // A department that is no number fails in the database and ends in the box.
    EXPECT_EQ(print(&frmLaporanJurnaAdmin::CetakLaporanJurnalInap, "x"), nullptr);
    EXPECT_FALSE(lastOutcome().delivered);
}

TEST_F(DailyJournal, AdministrationDetailShowsTheVisitRoomOfTheWards) {
    // For department 16 and 18 alike only R03 is listed, and it shows the room of its visit, Poli
    // Dalam, rather than its last room Melati. An empty department adds R01.
    for (const QString departemen : {"16", "18"}) {
        SCOPED_TRACE(departemen.toStdString());
        const auto* doc = print(&frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap, departemen, {},
                                "2024-12-02 00:00:00", "2024-12-02 23:59");
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(rowsOf(*doc, {"fldregcm", "fldnamaruangan", "fldlayanan", "fldkdperkiraan", "fldtotal"}),
                  QStringList{"R03/0003|Poli Dalam|Administrasi R. Inap|41120050101001|25,000.00"});
        EXPECT_EQ(doc->textOf("txtJudul"), "RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP");
    }
    const auto* all =
        print(&frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap, "", {}, "2024-12-02", "2024-12-02");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(rowsOf(*all, {"fldregcm"}), (QStringList{"R01/0001", "R03/0003"}));
}

TEST_F(DailyJournal, PreviewStaysOpenInAWindowOfItsOwn) {
    // kasir and ruangan stay empty; they are named locals only because the method needs lvalues.
    QString kasir, from = "2024-12-02", to = "2024-12-02", departemen = "18", ruangan, nama = "Sri",
                   view = "true";
    // Each of the two preview calls opens its own window and both stay open, so two previews exist
    // and no job reaches the recorder.
    for (int k = 0; k < 2; ++k) {
        report_window::beginCall();
        defaultInstance<frmLaporanJurnalHarian>().CetakLaporanJurnal(kasir, from, to, departemen, ruangan,
                                                                     nama, view);
        endRequest();
        EXPECT_TRUE(lastOutcome().delivered);
    }
    EXPECT_EQ(previews<frmLaporanJurnalHarian>().size(), 2);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
} // namespace accountingtest
