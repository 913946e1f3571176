// The drug and consumables sales of a period, line by line and summed per
// product and price.
#include "departments/pharmacy/reports/frmPenjualanObatBhp.h"
#include "departments/pharmacy/reports/frmPenjualanObatDetail.h"
#include "tests/departments/pharmacy/ReportsFixture.h"

#include <QMap>

#include <algorithm>

namespace pharmacyreports {
namespace {

// Products: 1 a drug, 2 and 3 the consumables (1518, 1519), 4 without a
// detail kind. SR-1 (room 10, prescriber 1, group 1), SR-2 (room 11, no
// prescriber, group 2); OB-1 a sale of staff member 2 in room 10 with one line
// of 10 units at 100 off each and a fee of 250; OB-2 without a responsible staff member and NL-3 without an
// "OB" number are never listed.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Satu'), (2, 'Apt. Dua');
INSERT INTO ruangan_m (id, namaruangan) VALUES (10, 'Depo A'), (11, 'Depo B');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (1, 'Paracetamol', 474), (2, 'Spuit 3 ml', 1518), (3, 'Kasa Steril', 1519), (4, 'Sirup OBH', NULL);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Ani'), (2, '0002', 'Budi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('PD-1', 'REG-1', 1, 1), ('PD-2', 'REG-2', 2, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('APD-1', 'PD-1'), ('APD-2', 'PD-2');
INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk) VALUES
  ('SR-1', 'R-1', '2024-12-01 00:00', 10, 1, 'APD-1'), ('SR-2', 'R-2', '2024-12-31 23:59:30', 11, NULL, 'APD-2'),
  ('SR-X', 'R-X', '2025-01-01 00:00', 10, 1, 'APD-1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, jumlah, hargajual, hargadiscount, jasa) VALUES
  ('PP-1A', 'APD-1', 'SR-1', 1, 10, 1000, NULL, NULL), ('PP-1B', 'APD-1', 'SR-1', 2, 2, 5000, NULL, NULL),
  ('PP-1C', 'APD-1', 'SR-1', 4, 1, 3000, NULL, NULL), ('PP-2A', 'APD-2', 'SR-2', 1, 5, 1000, 0, 0),
  ('PP-2B', 'APD-2', 'SR-2', 1, 3, 1200, NULL, NULL), ('PP-2C', 'APD-2', 'SR-2', 3, 1, 2000, NULL, NULL),
  ('PP-XA', 'APD-1', 'SR-X', 1, 7, 1000, NULL, NULL);
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglstruk, namapasien_klien,
                              objectpegawaipenanggungjawabfk, objectruanganfk) VALUES
  ('SP-1', 'OB-1', '-', '2024-12-10 09:00', 'pembeli', 2, 10),
  ('SP-2', 'OB-2', '-', '2024-12-11 09:00', 'tanpa petugas', NULL, 10),
  ('SP-3', 'NL-3', '-', '2024-12-12 09:00', 'bukan OB', 2, 10);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan) VALUES
  ('SPD-1A', 'SP-1', 1, 4, 1000, NULL, NULL), ('SPD-1B', 'SP-1', 2, 1, 5000, NULL, NULL),
  ('SPD-1C', 'SP-1', 1, 10, 1000, 100, 250), ('SPD-2A', 'SP-2', 1, 1, 1000, NULL, NULL),
  ('SPD-3A', 'SP-3', 1, 1, 1000, NULL, NULL);
)sql";

// Each test loads the fixture in SetUp. It then opens a window through run, which returns the
// window or null, and every test checks that with ASSERT_NE before reading any report slot.
class DrugSales : public ReportTest {
protected:
    // ASSERT_NO_FATAL_FAILURE stops the test here if loading the fixture failed, so no case runs
    // against a half-filled database.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(setUpReports(kFixture)); }

    // An empty string in a field means no filter on rooms, patient groups or staff. The cases set
    // one field at a time with designated initializers and leave the others empty.
    struct Filters {
        QString ruangan = {}, kelompok = {}, pegawai = {};
    };
    // recap chooses cetakRekap over Cetak, and both get the same seven values. The period is
    // always kFrom to kTo, and view defaults to "true", so the report is previewed. The
    // direct-print test passes "false" instead, which sends the report straight to a printer.
    template <class W> W* run(bool recap, const Filters& f, QString view = "true") {
        return preview<W>([&](W& w) {
            QString nama = "apt.rina", from = kFrom, to = kTo, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai;
            if (recap)
                w.cetakRekap(nama, from, to, ruangan, kelompok, pegawai, view);
            else
                w.Cetak(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }

    // "product @ price / discount: quantity" per recap row, sorted.
    static QStringList recapRows(const report_window::ReportForm* window) {
        QStringList out;
        // The recap is read from the window's recap slot, not slot 0; in recap mode slot 0 holds
        // no report at all.
        const auto& rows =
            window->reportAt(pharmacy::reports::DrugSalesWindow::kRecapSlot)->Database().rows();
        for (int i = 0; i < rows.size(); ++i)
            out << QStringLiteral("%1 @ %2 / %3: %4")
                       .arg(rows.value(i, "namaproduk").toString(), rows.value(i, "hargajual").toString(),
                            rows.value(i, "diskon").toString(), rows.value(i, "jumlah").toString());
        // Sorting makes the comparison independent of the order in which the query returns its
        // groups.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Takes its list by value and returns it sorted, so a column read straight from a window can
    // be passed in and compared with an ordered expectation.
    static QStringList sorted(QStringList values) {
        std::sort(values.begin(), values.end());
        return values;
    }
};

// With no filter, R-1, R-2 and OB-1 each show two drug lines. R-1 has Paracetamol and the
// kind-less Sirup OBH, R-2 has its two Paracetamol prices, and OB-1 has its two Paracetamol lines.
// Consumable lines belong to the other window, R-X falls outside the period, and OB-2 and NL-3 are
// never listed.
TEST_F(DrugSales, DetailFiltersAndRoomText) {
    struct Case {
        const char* name;
        Filters filters;
        QStringList numbers;
        QString room;
    };
    // Patient group 2 keeps only R-2 among the prescriptions, while OB-1 stays because a sale has
    // no patient group. pegawai matches a prescription's prescriber (1) or a sale's responsible
    // staff member (2). An unknown room lists nothing, and its header falls back to the all-depots
    // text.
    const Case cases[] = {
        {"all empty", {}, {"OB-1", "OB-1", "R-1", "R-1", "R-2", "R-2"}, "Ruangan : SEMUA DEPO"},
        {"patient group narrows prescriptions only",
         {.kelompok = "2"},
         {"OB-1", "OB-1", "R-2", "R-2"},
         "Ruangan : SEMUA DEPO"},
        {"prescriber", {.pegawai = "1"}, {"R-1", "R-1"}, "Ruangan : SEMUA DEPO"},
        {"responsible staff", {.pegawai = "2"}, {"OB-1", "OB-1"}, "Ruangan : SEMUA DEPO"},
        {"room", {.ruangan = "11"}, {"R-2", "R-2"}, "Ruangan : Depo B"},
        {"room that does not exist", {.ruangan = "99"}, {}, "Ruangan : SEMUA DEPO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // recap is false, so Cetak fills slot 0 with the detail report that is rendered below.
        auto* window = run<frmPenjualanObatDetail>(false, c.filters);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(sorted(column(window, "noresep")), c.numbers);
        const auto doc = window->reportAt(0)->render();
        // Of these header texts only the room depends on the filters; a chosen room that exists is
        // shown by its name.
        expectTexts(doc, {{"txtRuangan", c.room},
                          {"txtPeriode", "Periode : " + kFrom + " s/d " + kTo},
                          {"txtPrintedBy", "apt.rina"}});
    }
}

TEST_F(DrugSales, TheDetailTotalsCountADiscountForEveryUnitAndAFeeOncePerLine) {
    auto* window = run<frmPenjualanObatDetail>(false, {});
    ASSERT_NE(window, nullptr);
    const auto doc = window->reportAt(0)->render();
    // R-1: 10 and 1; R-2: 5 and 3; OB-1: 4 and 10 at 100 off with a fee of 250.
    EXPECT_EQ(sorted(doc.textsOf("flddiskon")),
              (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "100.00"}));
    // There are six lines. The quantities sum to 10+1+5+3+4+10 = 33. SPD-1C's 100 off each of 10
    // units makes a total discount of 1,000.00, although its row shows 100.00. Its fee of 250 is
    // counted once for the line, not ten times.
    expectTexts(doc, {{"fldJumlahBaris", "6"},
                      {"fldTotalJumlah", "33"},
                      {"fldTotalDiskon", "1,000.00"},
                      {"fldTotalJasa", "250.00"}});
}

TEST_F(DrugSales, ProductKindsPerWindow) {
    auto* drugs = run<frmPenjualanObatDetail>(false, {});
    ASSERT_NE(drugs, nullptr);
    // A product without a detail kind is a drug: the drugs window lists it.
    EXPECT_EQ(distinct(drugs, "namaproduk"), (QSet<QString>{"Paracetamol", "Sirup OBH"}));
    auto* consumables = run<frmPenjualanObatBhp>(false, {});
    ASSERT_NE(consumables, nullptr);
    // Both consumable kinds are listed and the kind-less product is not, so no product appears in
    // both windows.
    EXPECT_EQ(distinct(consumables, "namaproduk"), (QSet<QString>{"Spuit 3 ml", "Kasa Steril"}));
    // The prescription without a prescriber is listed with an empty name.
    const auto& rows = consumables->reportAt(0)->Database().rows();
    // Only the R-2 consumable line, Kasa Steril, matches here. Its prescription date is shown as
    // day-month-year and the patient's name is upper-cased.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.value(i, "noresep") == "R-2") {
            EXPECT_TRUE(rows.value(i, "namalengkap").isNull());
            EXPECT_EQ(rows.value(i, "tglresep").toString(), "31-12-2024");
            EXPECT_EQ(rows.value(i, "namapasien").toString(), "BUDI");
        }
    }
    EXPECT_EQ(drugs->style().caption, "Halvenor");
    EXPECT_EQ(consumables->style().loadKey, "LaporanPenjualan");
}

TEST_F(DrugSales, RecapFoldsRoomsAndKindsOfSaleButNotPrices) {
    auto* drugs = run<frmPenjualanObatDetail>(true, {});
    ASSERT_NE(drugs, nullptr);
    // Paracetamol at 1000 with no discount folds PP-1A (10, room 10), PP-2A (5, room 11, discount
    // 0) and sale line SPD-1A (4) into 19, so a null discount and a zero discount fall into one
    // group. SPD-1C's 100 off and PP-2B's price of 1200 stay separate rows.
    EXPECT_EQ(recapRows(drugs), (QStringList{"Paracetamol @ 1000 / 0: 19", "Paracetamol @ 1000 / 100: 10",
                                             "Paracetamol @ 1200 / 0: 3", "Sirup OBH @ 3000 / 0: 1"}));
    // In recap mode slot 0 stays empty, and the recap with its header is in slot 1.
    EXPECT_EQ(drugs->reportAt(0), nullptr);
    EXPECT_EQ(drugs->reportAt(1)->render().textOf("txtRuangan"), "Ruangan : SEMUA DEPO");
    // Room 10 keeps Spuit 3 ml from R-1 (2) and OB-1 (1), giving 3. It drops Kasa Steril, whose
    // only line is in room 11.
    auto* consumables = run<frmPenjualanObatBhp>(true, {.ruangan = "10"});
    ASSERT_NE(consumables, nullptr);
    EXPECT_EQ(recapRows(consumables), (QStringList{"Spuit 3 ml @ 5000 / 0: 3"}));
    // columns reads the field names of slot 1's data in order; the recap carries no prescription,
    // patient or staff columns.
    EXPECT_EQ(columns(consumables, 1),
              (QStringList{"namaproduk", "jumlah", "hargajual", "diskon", "jasa", "ppn"}));
}

// The window is previewed first and then printed with the button. The printed document is the one
// the last Cetak or cetakRekap call filled, told apart by its title, and both kinds go to the same
// printer.
TEST_F(DrugSales, ButtonsActOnTheReportTheCallFilled) {
    struct Case {
        bool recap;
        const char* title;
    };
    for (const Case c :
         {Case{true, "LAPORAN REKAP PENJUALAN OBAT"}, Case{false, "LAPORAN DETAIL PENJUALAN OBAT"}}) {
        SCOPED_TRACE(c.title);
        // The recorder keeps jobs across passes of the loop, so clearing it lets the size check
        // count only this pass.
        recorder.clear();
        auto* window = run<frmPenjualanObatBhp>(c.recap, {});
        ASSERT_NE(window, nullptr);
        window->cmdCetak_Click();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, "Penjualan-A4");
        EXPECT_TRUE(recorder.jobs().front().document.allText().contains(c.title));
    }
}

TEST_F(DrugSales, DirectPrintsGoToTheirOwnPrinters) {
    struct Case {
        bool recap;
        const char* printer;
    };
    // With view "false" the report skips the preview and prints at once. Detail and recap each go
    // to their own printer, unlike the button print in the test above.
    for (const Case c : {Case{false, "PerDokter-A4"}, Case{true, "RekapObat-A4"}}) {
        SCOPED_TRACE(c.printer);
        recorder.clear();
        report_window::beginCall();
        QString nama = "apt.rina", from = kFrom, to = kTo, ruangan, kelompok, pegawai, view = "false";
        // Calls the default instance directly instead of going through preview, right after
        // beginCall, so lastOutcome below describes this print.
        auto& window = report_window::defaultInstance<frmPenjualanObatDetail>();
        if (c.recap)
            window.cetakRekap(nama, from, to, ruangan, kelompok, pegawai, view);
        else
            window.Cetak(nama, from, to, ruangan, kelompok, pegawai, view);
        // Processes posted deferred deletions, so a window that scheduled its own deletion after
        // printing is gone before the outcome and the jobs are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, c.printer);
        EXPECT_TRUE(recorder.jobs().front().document.allText().contains("Paracetamol"));
    }
}

} // namespace
} // namespace pharmacyreports
