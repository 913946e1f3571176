// The goods-issue and package proofs, the order proof and issue list, and the
// two issue recaps: batches and stock left, the signatories, the order's
// description, the main store's period and the requisition groups.
#include "departments/logistics/IssueProofs.h"
#include "departments/logistics/IssueRecaps.h"
#include "departments/logistics/OrderProofs.h"
#include "service/db/Koneksi.h"
#include "tests/departments/logistics/LogisticsFixture.h"

namespace logisticstest {
namespace {

using report_window::kNoData;

// Fixes the positions, user, view and test text of the two goods-issue proofs, so each test names
// only the issue key and, for the proof, the officers. print clears the recorder before every
// call.
class Issues : public LogisticsTest {
protected:
    // The officer arguments are pegawai_m ids: 1 has a name and NIP 111, and 2 has a name without
    // a NIP. The empty id stands for no officer, and the proof prints '-' and 'NIP. -' for it.
    report_window::CallOutcome issueProof(QString key, QString penyerah = "1", QString mengetahui = "",
                                          QString penerima = "2") {
        QString view = "false", jp = "Petugas Gudang", jm = "Kepala Gudang", jt = "Petugas Ruangan",
                test = "x", user = "sri.gudang";
        // The arguments go in the order Cetak declares them, with view first, while CetakPaket
        // takes the key first.
        return print<frmCetakBuktiPengeluaranBarang>(&frmCetakBuktiPengeluaranBarang::Cetak, view, key,
                                                     penyerah, mengetahui, penerima, jp, jm, jt, test, user);
    }
    // The package proof takes no officer ids, so its signature block shows the placeholders the
    // package test checks.
    report_window::CallOutcome packageProof(QString key) {
        QString view = "false", user = "sri.gudang";
        return print<frmCetakBuktiPengeluaranBarang>(&frmCetakBuktiPengeluaranBarang::CetakPaket, key, view,
                                                     user);
    }
};

TEST_F(Issues, TheIssueProofPrintsOneRowPerBatchWithTheStockLeft) {
    // KR-1 issues from room 50 to room 62 and names order OR-1, so the header reads GF, DR and
    // ORD-1.
    const auto outcome = issueProof("KR-1");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Gudang-A4");
    // Line 1: batches ab12 and AB12 are one (3 + 4), cd34 another, the row below
    // zero adds nothing. Line 2 (quantity 0), line 3 (no stock row) and line 4
    // (only a row below zero) do not print.
    EXPECT_EQ(job.document.textsOf("fldNamaProduk"), QStringList({"Kasa", "Kasa"}));
    // The two spellings ab12 and AB12, from ST-1 and ST-2, print as the single upper-case batch
    // AB12 with 3 + 4 = 7 left. cd34 from ST-3 prints as CD34 with its 2.
    EXPECT_EQ(job.document.textsOf("fldNoBatch"), QStringList({"AB12", "CD34"}));
    EXPECT_EQ(job.document.textsOf("fldSisaStok"), QStringList({"7", "2"}));
    // Quantity 5 and ordered 6 belong to KR-1-1 and repeat on each batch row of that line.
    EXPECT_EQ(job.document.textsOf("fldQtyProduk"), QStringList({"5", "5"}));
    EXPECT_EQ(job.document.textsOf("fldQtyOrder"), QStringList({"6", "6"}));
    // An unset officer prints '-' and 'NIP. -'. Officer 2, who exists without a NIP, prints 'NIP.
    // ' with nothing after it.
    expectTexts(job.document, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                               {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                               {"txtTelpRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                               {"txtPrintedBy", "sri.gudang"},
                               {"fldNoKirim", "KRM-1"},
                               {"fldNoOrder", "ORD-1"},
                               {"fldRuanganKirim", "GF - Gudang Farmasi"},
                               {"fldRuanganTujuan", "DR - Depo Ranap"},
                               {"fldKeterangan", "Rutin Januari"},
                               {"txtJabatanPenyerah", "Petugas Gudang"},
                               {"txtJabatanMengetahui", "Kepala Gudang"},
                               {"txtJabatanPenerima", "Petugas Ruangan"},
                               {"txtNamaPenyerah", "Ana Gudang"},
                               {"txtNipPenyerah", "NIP. 111"},
                               {"txtNamaMengetahui", "-"},
                               {"txtNipMengetahui", "NIP. -"},
                               {"txtNamaPenerima", "Budi Kepala"},
                               {"txtNipPenerima", "NIP. "}});
}

TEST_F(Issues, ThePackageProofListsEveryIssuedLineWithPlaceholderOfficers) {
    const auto outcome = packageProof("KR-1");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Handscoon", "Handscoon", "Kasa"}));
    // Each total is quantity times the line's price: 2 x 700 = 1,400.00 and 1 x 500 = 500.00 for
    // the Handscoon lines, and 5 x 15,000 = 75,000.00 for Kasa. The Spuit line KR-1-2, of quantity
    // 0, has no row.
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"1,400.00", "500.00", "75,000.00"}));
    expectTexts(doc, {{"txtNamaPenyerah", "-"},
                      {"txtNipPenyerah", "NIP. -"},
                      {"txtNamaMengetahui", "-"},
                      {"txtNipMengetahui", "NIP. -"},
                      {"txtNamaPenerima", "-"},
                      {"txtNipPenerima", "NIP. -"},
                      // the positions stay as the template has them
                      {"txtJabatanPenyerah", "Petugas Gudang"},
                      {"txtJabatanPenerima", "Petugas Ruangan"}});
}

TEST_F(Issues, AnIssueWithoutPrintableLinesPrintsAndAnUnknownOneDoesNot) {
    // The same checks run for both methods: 0 picks the issue proof and 1 the package proof.
    for (auto method : {0, 1}) {
        const auto empty = method ? packageProof("KR-2") : issueProof("KR-2");
        // KR-2 exists but has no lines, so a job with an empty detail band is still sent.
        EXPECT_TRUE(empty.delivered) << empty.reason.toStdString();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_TRUE(onlyJob().document.textsOf("fldNamaProduk").isEmpty());
        // KR-99 is in no table, so the call ends with kNoData. Because print cleared the recorder,
        // no job remains at all.
        const auto unknown = method ? packageProof("KR-99") : issueProof("KR-99");
        EXPECT_FALSE(unknown.delivered);
        EXPECT_EQ(unknown.reason, kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

using Orders = LogisticsTest;

// Each officer argument is looked up by its own id in pegawai_m. Ids 1 and 2 resolve to names,
// while 999 has no row and the empty mengetahui names none, so both print the '-' placeholders.
TEST_F(Orders, TheOrderProofLooksUpEachOfficerByItsOwnId) {
    QString view = "false", key = "OR-1", mengetahui = "", meminta = "1", jabMeminta = "Perawat",
            jabMengetahui = "Kepala", penyerah = "999", penerima = "2", jabPenyerah = "Petugas",
            jabPenerima = "Penerima", test = "x", user = "sri.gudang";
    const auto outcome = print<frmCetakBuktiOrderBarang>(
        &frmCetakBuktiOrderBarang::Cetak, view, key, mengetahui, meminta, jabMeminta, jabMengetahui, penyerah,
        penerima, jabPenyerah, jabPenerima, test, user);
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& doc = onlyJob().document;
    // OR-1's lines are product 1 with quantity 2 and product 2 with quantity 3. Times the header's
    // 1,000 they give 2,000.00 and 3,000.00.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Kasa", "Spuit"}));
    // The header's unit price times each line's quantity.
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"2,000.00", "3,000.00"}));
    expectTexts(doc, {{"fldNoOrder", "ORD-1"},
                      {"fldRuangan", "Depo Ranap"},
                      {"fldRuanganTujuan", "Gudang Farmasi"},
                      {"fldKeteranganOrder", "Stok ranap"},
                      {"txtJabatanMengetahui", "Kepala"},
                      {"txtNamaMengetahui", "-"},
                      {"txtNipMengetahui", "NIP. -"},
                      {"txtJabatanMeminta", "Perawat"},
                      {"txtNamaMeminta", "Ana Gudang"},
                      {"txtNipMeminta", "NIP. 111"},
                      {"txtJabatanPenyerah", "Petugas"},
                      {"txtNamaPenyerah", "-"},
                      {"txtNipPenyerah", "NIP. -"},
                      {"txtJabatanPenerima", "Penerima"},
                      {"txtNamaPenerima", "Budi Kepala"},
                      {"txtNipPenerima", "NIP. "}});

    // An order without lines prints its header; an issue key is no order.
    for (const auto& [order, delivered] : {std::pair{"OR-2", true}, std::pair{"KR-1", false}}) {
        // Assigning each key to the existing QString keeps the argument types of print the same as
        // in the first call. OR-2 has a header but no lines, while KR-1 exists only as an issue,
        // so no order header is found for it.
        key = order;
        const auto other = print<frmCetakBuktiOrderBarang>(
            &frmCetakBuktiOrderBarang::Cetak, view, key, mengetahui, meminta, jabMeminta, jabMengetahui,
            penyerah, penerima, jabPenyerah, jabPenerima, test, user);
        EXPECT_EQ(other.delivered, delivered) << order;
        if (!delivered) EXPECT_EQ(other.reason, kNoData);
    }
}

TEST_F(Orders, TheOrderDescriptionKeepsTheAfternoon) {
    // Runs the order query directly, with OR-1 as its one parameter. Fields(8) is read by
    // position, so changing the column order of kOrderSql moves what this checks.
    service::db::OpenRs1(logistics::kOrderSql, {"OR-1"});
    ASSERT_FALSE(service::db::Rs1.Eof());
    // The second keteranganorder column: request kind, room, "Tgl" and the time on the 24-hour clock.
    EXPECT_EQ(service::db::Rs1.Fields(8).toString(), "Rutin Depo Ranap Tgl 03-03-2024 14:05:09");
}

TEST_F(Orders, TheIssueListPrintsTheNamesAsGiven) {
    // megetahui is 285, which pegawai_m holds as Rudi Hartono, yet the list prints the text 285.
    // This document takes the names as given and looks nothing up.
    QString key = "OR-1", megetahui = "285", meminta = "Pak Perawat", note = "Segera", view = "false",
            user = "sri.gudang";
    const auto outcome = print<frmCetakDaftarPengeluaranBarang>(&frmCetakDaftarPengeluaranBarang::Cetak, key,
                                                                megetahui, meminta, note, view, user);
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Kasa", "Spuit"}));
    EXPECT_EQ(doc.textsOf("fldHargaSatuan"), QStringList({"1,000.00", "1,000.00"}));
    expectTexts(doc, {{"txtNamaMengetahui", "285"},
                      {"txtNamaMeminta", "Pak Perawat"},
                      {"txtKeterangan", "Segera"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"fldRuanganTujuan2", "Gudang Farmasi"}});
}

using IssueRecaps = LogisticsTest;

TEST_F(IssueRecaps, TheMainStoresIssuesOfTheWholeLastDay) {
    struct Case {
        QString from, to;
        QStringList numbers;
        QString period;
    };
    // A date-only upper bound reaches KR-2 at 23:59:30 on the 31st. So does the bound 23:59, since
    // seconds are dropped, while 12:00 ends before both issues. KR-3 leaves room 60, not main
    // store 50, so no case lists it, and the period prints dates only.
    const std::vector<Case> cases = {
        // KR-1 at 23:59:00 with four lines (one of quantity 0), KR-2 at 23:59:30 without lines; KR-3 is the
        // depot's.
        {"2024-01-01",
         "2024-01-31",
         {"KRM-1", "KRM-1", "KRM-1", "KRM-1", "KRM-2"},
         "01-01-2024  s.d  31-01-2024"},
        {"2024-01-01",
         "2024-01-31 23:59",
         {"KRM-1", "KRM-1", "KRM-1", "KRM-1", "KRM-2"},
         "01-01-2024  s.d  31-01-2024"},
        // bounds compared by minute
        {"2024-01-31 23:59:20",
         "2024-01-31 23:59:40",
         {"KRM-1", "KRM-1", "KRM-1", "KRM-1", "KRM-2"},
         "31-01-2024  s.d  31-01-2024"},
        {"2024-01-01", "2024-01-31 12:00", {}, "01-01-2024  s.d  31-01-2024"},
    };
    for (const Case& c : cases) {
        QString from = c.from, to = c.to, view = "false", user = "sri.gudang";
        const auto outcome = print<frmCetakRekapPengeluaranBarang>(&frmCetakRekapPengeluaranBarang::Cetak,
                                                                   from, to, view, user);
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        const auto& doc = onlyJob().document;
        QStringList numbers = doc.textsOf("fldNoKirim");
        // Sorted first, because the expectation fixes which numbers appear and not their order in
        // the document.
        numbers.sort();
        EXPECT_EQ(numbers, c.numbers) << c.to.toStdString();
        EXPECT_EQ(doc.textOf("txtPeriode"), c.period);
    }
    // A bound that is no date ends the call.
    QString bad = "kemarin", to = "2024-01-31", view = "false", user = "u";
    // 'kemarin' is no date, so the call is not delivered and sends no job; no reason is checked
    // here.
    const auto outcome =
        print<frmCetakRekapPengeluaranBarang>(&frmCetakRekapPengeluaranBarang::Cetak, bad, to, view, user);
    EXPECT_FALSE(outcome.delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(IssueRecaps, TheRequisitionRecapCountsLikeLinesOfTheCareDepartments) {
    // February 2024 has 29 days, so the range takes all four requisitions, dated 10 to 13
    // February; the other issues fall in January.
    QString from = "2024-02-01", to = "2024-02-29", view = "false", user = "u";
    const auto outcome = print<frmCetakRekapAmprah>(&frmCetakRekapAmprah::Cetak, from, to, view, user);
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textOf("txtBulan"), "Bulan Februari 2024");
    // AM-1 to the ward: two like lines of type 11 (one row, qty 2, the value of
    // one), one of type 12; no zero price or quantity; AM-2 is of kind 3, AM-3
    // goes to a department outside the list; AM-4 to the emergency depot.
    EXPECT_EQ(doc.textsOf("fldNamaDepartemen"),
              QStringList({"Instalasi Gawat Darurat", "Instalasi Rawat Inap"}));
    EXPECT_EQ(doc.textsOf("fldJenis"), QStringList({"12", "11", "12"}));
    EXPECT_EQ(doc.textsOf("fldQty"), QStringList({"1", "2", "1"}));
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"1,000.00", "2,000.00", "500.00"}));
    // The subtotals count every like line: 2 x 2,000 and 1 x 500 are 4,500 on the ward.
    EXPECT_EQ(doc.textsOf("fldNilai"), QStringList({"1,000.00", "4,000.00", "500.00"}));
    EXPECT_EQ(doc.textsOf("fldSumRuangan"), QStringList({"1,000.00", "4,500.00"}));
    // Each department here has one room, ward 62 and emergency depot 60, so the room and
    // department subtotals match.
    EXPECT_EQ(doc.textsOf("fldSumDepartemen"), QStringList({"1,000.00", "4,500.00"}));
    // 1,000.00 from the emergency depot plus 4,500.00 from the ward gives 5,500.00.
    EXPECT_EQ(doc.textOf("fldSumTotal"), "5,500.00");
}

} // namespace
} // namespace logisticstest
