// The pharmacy's sales reports of a period: the daily prescription and
// over-the-counter sales, the sales recap, the over-the-counter detail and
// the employee sales.
#include "departments/pharmacy/reports/frmCRPenjualanFarmasi.h"
#include "departments/pharmacy/reports/frmCRPenjualanHarianFarmasi.h"
#include "departments/pharmacy/reports/frmCRPenjualanKaryawanFarmasi.h"
#include "departments/pharmacy/reports/frmCRPenjualanObatBebas.h"
#include "tests/departments/pharmacy/ReportsFixture.h"

#include <algorithm>
#include <functional>

namespace pharmacyreports {
namespace {

// Prescriptions: SR-1 at the first instant of the period (two lines, paid,
// Ani), SR-2 (Budi, BPJS, prescriber 2, no discount or fee), SR-0 without
// lines, SR-3 at 23:59:30 of the last day; SR-Y and SR-X just outside.
// Sales: W1 walk-in with two lines (paid), W0 walk-in without lines, R1/R2/R3
// to buyers with 0, 1 and 2 address rows, D4 to a buyer without a gender row,
// G3 and K2 of transaction group 3 marked for the employees, NL without an
// "OB" number, NUL without an internal number, WNR a walk-in without room.
// In June 2025, outside every other test's period: SR-H and OB-H with half a
// tablet and two and a half.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES
  (1, 'dr. Satu'), (2, 'dr. Dua'), (3, 'Apt. Tiga'), (4, 'Apt. Empat'), (5, 'Kasir Lima');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'kasir', 5);
INSERT INTO ruangan_m (id, namaruangan) VALUES (10, 'Depo A'), (11, 'Depo B'), (12, 'Poli Dalam');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (2, 'Non Racikan');
INSERT INTO produk_m (id, namaproduk, kdproduk) VALUES (1, 'Paracetamol', 'P-1'), (2, 'Amoxicillin', 'A-2');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaibu) VALUES
  (1, '0001', 'Ani', '1990-01-01', 2, 'Ibu Ani'), (2, '0002', 'Budi', '1980-01-01', 1, 'Ibu Budi'),
  (3, '0003', 'Cici', '1985-01-01', 2, 'Ibu Cici'), (4, '0004', 'Dedi', '1975-01-01', NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, statusenabled) VALUES
  (1, 1, 'Jl. Lama Ani', false), (2, 2, 'Jl. Budi', true), (3, 3, 'Jl. Cici A', true), (4, 3, 'Jl. Cici B', true),
  (5, 4, 'Jl. Dedi', true);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, objectpegawaipenerimafk) VALUES ('SBM-1', 'S1', 1), ('SBM-2', 'S2', 1);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('PD-1', 'REG-1', 1, 1, 'SBM-1'), ('PD-2', 'REG-2', 2, 2, NULL), ('PD-3', 'REG-3', 3, 1, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-1', 'PD-1', 12), ('APD-2', 'PD-2', 12), ('APD-3', 'PD-3', 12);
INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk) VALUES
  ('SR-1', 'R-1', '2024-12-01 00:00:00', 10, 1, 'APD-1'), ('SR-2', 'R-2', '2024-12-15 10:00', 11, 2, 'APD-2'),
  ('SR-0', 'R-0', '2024-12-10 10:00', 10, 2, 'APD-1'), ('SR-3', 'R-3', '2024-12-31 23:59:30', 10, 1, 'APD-3'),
  ('SR-Y', 'R-Y', '2024-11-30 23:59:59', 10, 1, 'APD-1'), ('SR-X', 'R-X', '2025-01-01 00:00:00', 10, 1, 'APD-1'),
  ('SR-H', 'R-H', '2025-06-10 10:00', 10, 1, 'APD-1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, jumlah, hargajual, hargadiscount, jasa, rke)
VALUES
  ('PP-1A', 'APD-1', 'SR-1', 1, 10, 1000, 100, 500, '1'), ('PP-1B', 'APD-1', 'SR-1', 2, 5, 2000, NULL, NULL, '2'),
  ('PP-2A', 'APD-2', 'SR-2', 1, 3, 1000, NULL, NULL, '1'), ('PP-3A', 'APD-3', 'SR-3', 2, 1, 2000, NULL, NULL, '1'),
  ('PP-YA', 'APD-1', 'SR-Y', 1, 1, 1000, NULL, NULL, '1'), ('PP-XA', 'APD-1', 'SR-X', 1, 1, 1000, NULL, NULL, '1'),
  ('PP-HA', 'APD-1', 'SR-H', 1, 0.5, 1000, NULL, NULL, '1'), ('PP-HB', 'APD-1', 'SR-H', 2, 2.5, 2000, NULL, NULL, '2');
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglstruk, tglfaktur, namapasien_klien, namatempattujuan,
                              objectpegawaipenanggungjawabfk, objectruanganfk, nosbmlastfk, namakurirpengirim,
                              objectkelompoktransaksifk) VALUES
  ('SP-W1', 'OB-W1', '-', '2024-12-02 09:00', '2024-12-02', 'pembeli satu', 'Jl. Pembeli', 3, 10, 'SBM-2', NULL, 2),
  ('SP-W0', 'OB-W0', '-', '2024-12-03 09:00', NULL, 'pembeli batal', NULL, 3, 10, NULL, NULL, 2),
  ('SP-R1', 'OB-R1', '0001', '2024-12-04 09:00', NULL, 'Ani', NULL, 2, 11, NULL, NULL, 2),
  ('SP-R2', 'OB-R2', '0002', '2024-12-05 09:00', NULL, 'Budi', NULL, 3, 10, NULL, NULL, 2),
  ('SP-R3', 'OB-R3', '0003', '2024-12-06 09:00', NULL, 'Cici', NULL, 3, 10, NULL, NULL, 2),
  ('SP-G3', 'OB-G3', '-', '2024-12-07 09:00', NULL, 'pegawai', NULL, 3, 10, NULL, 'Karyawan', 3),
  ('SP-K2', 'OB-K2', '0002', '2024-12-08 09:00', NULL, 'Budi', NULL, 4, 11, NULL, 'Poli Karyawan', 3),
  ('SP-NL', 'NL-1', '-', '2024-12-09 09:00', NULL, 'pegawai lain', NULL, 3, 10, NULL, 'Karyawan', 2),
  ('SP-NUL', 'OB-NUL', NULL, '2024-12-10 09:00', NULL, 'tanpa nomor', NULL, 3, 10, NULL, NULL, 2),
  ('SP-D4', 'OB-D4', '0004', '2024-12-11 09:00', NULL, 'Dedi', NULL, 3, 10, NULL, NULL, 2),
  ('SP-WNR', 'OB-WNR', '-', '2024-12-12 09:00', NULL, 'tanpa ruangan', NULL, 3, NULL, NULL, 'Karyawan', 2),
  ('SP-H', 'OB-H', '-', '2025-06-11 09:00', NULL, 'pembeli separuh', NULL, 3, 10, NULL, 'Karyawan', 2);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, resepke, objectjeniskemasanfk, objectsatuanstandarfk) VALUES
  ('SPD-W1A', 'SP-W1', 1, 2, 1000, 100, 300, '1', 2, 1), ('SPD-W1B', 'SP-W1', 2, 1, 2000, NULL, NULL, '2', NULL, 1),
  ('SPD-R1', 'SP-R1', 1, 1, 1000, NULL, NULL, '1', 2, 1), ('SPD-R2', 'SP-R2', 1, 1, 1000, NULL, NULL, '1', 2, 1),
  ('SPD-R3', 'SP-R3', 1, 1, 1000, NULL, NULL, '1', 2, 1), ('SPD-G3', 'SP-G3', 1, 1, 1000, NULL, NULL, '1', 2, 1),
  ('SPD-K2', 'SP-K2', 2, 1, 2000, NULL, NULL, '1', 2, 1), ('SPD-NL', 'SP-NL', 1, 1, 1000, NULL, NULL, '1', 2, 1),
  ('SPD-NUL', 'SP-NUL', 1, 1, 1000, NULL, NULL, '1', 2, 1), ('SPD-D4', 'SP-D4', 1, 1, 1000, NULL, NULL, '1', 2, 1),
  ('SPD-WNR', 'SP-WNR', 1, 1, 1000, NULL, NULL, '1', 2, 1),
  ('SPD-HA', 'SP-H', 1, 0.5, 1000, NULL, NULL, '1', 2, 1), ('SPD-HB', 'SP-H', 2, 2.5, 2000, NULL, NULL, '2', 2, 1);
)sql";

// Fixture for the four pharmacy sales reports. Every test starts from the rows of kFixture. Each
// helper below runs one report with the same seven text arguments and returns the window that
// preview hands back, or null. Every test checks that pointer before it reads rows or renders.
class SalesReports : public ReportTest {
protected:
    // ASSERT_NO_FATAL_FAILURE stops SetUp when setUpReports fails fatally, so no test body runs on
    // a half-loaded fixture.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(setUpReports(kFixture)); }

    // Filter text handed to the reports. An empty string means no narrowing, as the "all empty"
    // cases show by expecting every row. Tests build this with designated initializers such as
    // {.kelompok = "1", .pegawai = "1"}, which must name fields in declaration order, so
    // reordering these members breaks those initializers.
    struct Filters {
        // Ids given as text and matched against the fixture's numeric keys. For example, ruangan
        // "11" keeps only rows of room 11.
        QString ruangan = {}, kelompok = {}, pegawai = {};
        // The period bounds default to kFrom and kTo and reach the report exactly as written. A
        // case may override one with a bare date or with a time to the second.
        QString from = kFrom, to = kTo;
    };

    // Runs the daily report. The flag chooses the over-the-counter entry point, which lists sales
    // (SP- rows) instead of prescriptions and prints its own title. Every argument is first copied
    // into a named local QString.
    frmCRPenjualanHarianFarmasi* daily(const Filters& f, bool overTheCounter = false) {
        return preview<frmCRPenjualanHarianFarmasi>([&](frmCRPenjualanHarianFarmasi& w) {
            // The user name shows up in the rendered header as txtPrintedBy.
            QString nama = "apt.rina", from = f.from, to = f.to, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "true";
            if (overTheCounter)
                w.CetakPenjualanHarianFarmasiBebas(nama, from, to, ruangan, kelompok, pegawai, view);
            else
                w.CetakPenjualanHarianFarmasi(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }
    // Runs the recap. Its rows hold prescriptions and sales together, and the filters narrow the
    // two kinds differently.
    frmCRPenjualanFarmasi* recap(const Filters& f) {
        return preview<frmCRPenjualanFarmasi>([&](frmCRPenjualanFarmasi& w) {
            QString nama = "apt.rina", from = f.from, to = f.to, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "";
            w.CetakPenjualanFarmasi(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }
    // Runs the over-the-counter detail. karyawan picks a channel, matched in the fixture against
    // the namakurirpengirim values "Karyawan" and "Poli Karyawan"; the empty string selects no
    // channel.
    frmCRPenjualanObatBebas* detail(const Filters& f, QString karyawan) {
        return preview<frmCRPenjualanObatBebas>([&](frmCRPenjualanObatBebas& w) {
            QString nama = "apt.rina", from = f.from, to = f.to, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "False";
            w.Cetak(nama, from, to, ruangan, kelompok, pegawai, karyawan, view);
        });
    }
    // Runs the employee sales report, with the same channel argument as detail.
    frmCRPenjualanKaryawanFarmasi* employees(const Filters& f, QString karyawan) {
        return preview<frmCRPenjualanKaryawanFarmasi>([&](frmCRPenjualanKaryawanFarmasi& w) {
            QString nama = "apt.rina", from = f.from, to = f.to, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "true";
            w.Cetak(nama, from, to, ruangan, kelompok, pegawai, karyawan, view);
        });
    }
};

// The values in a fixed order, for lists whose query has none.
QStringList multiset(QStringList values) {
    // The list is taken by value, so sorting leaves the caller's list alone. Duplicates stay, so a
    // prescription with two lines must appear twice on both sides of a comparison.
    std::sort(values.begin(), values.end());
    return values;
}

// Tries each filter alone and both ends of the period on the daily prescription report. SR-Y and
// SR-X, one second outside each bound, never appear.
TEST_F(SalesReports, DailyPrescriptionsByEachFilterAndBothBounds) {
    struct Case {
        const char* name;
        Filters filters;
        QStringList norecs; // one per row
    };
    // Traces. With prescriber "1", SR-1 (two lines) and SR-3 stay, while SR-2 and SR-0, prescribed
    // by employee 2, drop out. An end of 23:59:10 drops SR-3 at 23:59:30. A start of 00:00:01
    // drops both SR-1 rows at 00:00:00. The bare end "2024-12-31" still keeps SR-3, so a date
    // without a time covers that whole day.
    const Case cases[] = {
        {"all empty", {}, {"SR-1", "SR-1", "SR-2", "SR-0", "SR-3"}},
        {"prescriber", {.pegawai = "1"}, {"SR-1", "SR-1", "SR-3"}},
        {"room", {.ruangan = "11"}, {"SR-2"}},
        {"patient group", {.kelompok = "2"}, {"SR-2"}},
        {"bare end date", {.to = "2024-12-31"}, {"SR-1", "SR-1", "SR-2", "SR-0", "SR-3"}},
        {"end before the last second", {.to = "2024-12-31 23:59:10"}, {"SR-1", "SR-1", "SR-2", "SR-0"}},
        {"start after midnight", {.from = "2024-12-01 00:00:01"}, {"SR-2", "SR-0", "SR-3"}},
    };
    for (const Case& c : cases) {
        // Labels every failure in this iteration with the case name.
        SCOPED_TRACE(c.name);
        auto* window = daily(c.filters);
        ASSERT_NE(window, nullptr);
        // lastOutcome describes the most recent call, so it is read right after each daily() and
        // before the next case runs.
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        // Compared as sorted lists because the daily prescription query gives no order.
        EXPECT_EQ(multiset(column(window, "norec")), multiset(c.norecs));
        // The heading repeats both bounds exactly as passed, so a bare date prints without a time.
        EXPECT_EQ(window->reportAt(0)->render().textOf("txtPeriode"),
                  "Periode : " + c.filters.from + " s/d " + c.filters.to);
    }
}

// Checks the column layout of the daily prescription rows and the values of three rows: a paid
// line with discount and fee, a paid line without them, and an unpaid prescription.
TEST_F(SalesReports, DailyPrescriptionColumns) {
    // Group 1 with prescriber 1 leaves SR-1 (registration PD-1, two lines) and SR-3 (PD-3, one
    // line), which makes three rows.
    auto* window = daily({.kelompok = "1", .pegawai = "1"});
    ASSERT_NE(window, nullptr);
    // "rke" occurs twice, at index 12 and at index 19. A lookup by name cannot tell the two apart,
    // so both are read by position below.
    EXPECT_EQ(columns(window), (QStringList{"norec",       "tglresep",      "noresep",        "noregistrasi",
                                            "namapasien",  "jeniskelamin",  "kelompokpasien", "namalengkap",
                                            "namaruangan", "ruanganapotik", "jumlah",         "harga",
                                            "rke",         "subtotal",      "diskon",         "jasa",
                                            "ppn",         "statuspaid",    "namakasir",      "rke",
                                            "diskontotal"}));
    const auto& rows = window->reportAt(0)->Database().rows();
    ASSERT_EQ(rows.size(), 3);
    // The line with a discount and a fee, and the one without.
    for (int i = 0; i < rows.size(); ++i) {
        // Index 12 holds the first "rke", the line number within the prescription.
        const QString rke = rows.rows[i][12].toString();
        SCOPED_TRACE(rke.toStdString());
        // PD-3 has no receipt (nosbmlastfk is NULL), so SR-3 is unpaid and has no cashier. Its
        // patient name comes back upper-cased.
        if (rows.value(i, "norec").toString() == "SR-3") {
            EXPECT_EQ(rows.value(i, "statuspaid").toString(), "n");
            EXPECT_TRUE(rows.value(i, "namakasir").isNull());
            EXPECT_EQ(rows.value(i, "namapasien").toString(), "CICI");
            continue;
        }
        // The cashier is found through the receipt. PD-1's receipt SBM-1 names receiver 1, and
        // login user 1 points to employee 5, "Kasir Lima". Employee 1 plays no part here.
        EXPECT_EQ(rows.value(i, "statuspaid").toString(), "p");
        EXPECT_EQ(rows.value(i, "namakasir").toString(), "Kasir Lima");
        // Ani's gender row 2 has the display value "P", given here in lower case.
        EXPECT_EQ(rows.value(i, "jeniskelamin").toString(), "p");
        // namaruangan is the room of the visit APD-1 (room 12). ruanganapotik is the room of the
        // prescription itself (room 10).
        EXPECT_EQ(rows.value(i, "namaruangan").toString(), "Poli Dalam");
        EXPECT_EQ(rows.value(i, "ruanganapotik").toString(), "Depo A");
        // The second "rke" is the prescription number and the line number.
        EXPECT_EQ(rows.rows[i][19].toString(), "R-1" + rke);
        if (rke == "1") {
            // PP-1A: subtotal 10 x 1,000 = 10,000, discount total 10 x 100 = 1,000, and the fee of
            // 500 as stored.
            EXPECT_DOUBLE_EQ(rows.value(i, "subtotal").toDouble(), 10000);
            EXPECT_DOUBLE_EQ(rows.value(i, "diskontotal").toDouble(), 1000);
            EXPECT_DOUBLE_EQ(rows.value(i, "jasa").toDouble(), 500);
        } else {
            // PP-1B has a NULL discount and a NULL fee. The per-unit columns show 0, while the
            // discount total stays NULL.
            EXPECT_DOUBLE_EQ(rows.value(i, "diskon").toDouble(), 0);
            EXPECT_DOUBLE_EQ(rows.value(i, "jasa").toDouble(), 0);
            EXPECT_TRUE(rows.value(i, "diskontotal").isNull());
        }
    }
    // The template's own title; the line-number field shows the line number.
    const auto doc = window->reportAt(0)->render();
    EXPECT_EQ(doc.textOf("txtJudul"), "LAPORAN PENJUALAN HARIAN FARMASI");
    EXPECT_EQ(doc.textOf("txtPrintedBy"), "apt.rina");
    EXPECT_EQ(multiset(doc.textsOf("fldRke")), multiset({"1", "2", "1"}));
}

// A prescription without lines still yields exactly one row, with an empty quantity and subtotal,
// in both the daily report and the recap.
TEST_F(SalesReports, PrescriptionWithoutLinesIsOneEmptyRow) {
    for (const bool inRecap : {false, true}) {
        SCOPED_TRACE(inRecap ? "recap" : "daily");
        // The conditional operator needs one pointer type for both branches. The recap window is
        // cast to the shared base, and the daily window converts to it.
        report_window::ReportForm* window =
            inRecap ? static_cast<report_window::ReportForm*>(recap({})) : daily({});
        ASSERT_NE(window, nullptr);
        const auto& rows = window->reportAt(0)->Database().rows();
        int found = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // Only SR-0 rows are counted. found must end at exactly 1, neither 0 nor more.
            if (rows.value(i, "norec").toString() != "SR-0") continue;
            ++found;
            EXPECT_TRUE(rows.value(i, "jumlah").isNull());
            EXPECT_TRUE(rows.value(i, "subtotal").isNull());
        }
        EXPECT_EQ(found, 1);
    }
}

// Tests the daily report in its over-the-counter form, with its filters, row order and per-row
// values.
TEST_F(SalesReports, DailyOverTheCounterSales) {
    struct Case {
        const char* name;
        Filters filters;
        QStringList norecs;
    };
    // Group 2 "OB" sales with lines; the buyers with no, one and two
    // addresses each once; a buyer without a gender row is left out.
    const QStringList all = {"SP-W1", "SP-W1", "SP-R1", "SP-R2", "SP-R3", "SP-WNR"};
    // Left out besides D4: W0 (no lines), G3 and K2 (transaction group 3), NL-1 (no "OB" number),
    // OB-NUL (no internal number) and the June sale. pegawai "2" keeps only R1, whose responsible
    // employee is 2. Room "10" drops R1 (room 11) and WNR (no room).
    const Case cases[] = {
        {"all empty", {}, all},
        {"patient group ignored", {.kelompok = "2"}, all},
        {"responsible staff", {.pegawai = "2"}, {"SP-R1"}},
        {"room", {.ruangan = "10"}, {"SP-W1", "SP-W1", "SP-R2", "SP-R3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = daily(c.filters, true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(column(window, "norec"), c.norecs); // in the order of the sale time
        EXPECT_EQ(window->reportAt(0)->render().textOf("txtJudul"), "LAPORAN PENJUALAN OBAT BEBAS");
    }
    auto* window = daily({}, true);
    ASSERT_NE(window, nullptr);
    // The walk-in W1 uses its own destination text. R1's only address row is disabled, so it shows
    // as null. R3's two enabled addresses still give one row, with "Jl. Cici A". WNR has neither
    // an address row nor a destination.
    EXPECT_EQ(column(window, "alamatlengkap"),
              (QStringList{"Jl. Pembeli", "Jl. Pembeli", "<null>", "Jl. Budi", "Jl. Cici A", "<null>"}));
    // These flags are upper case, unlike the lower-case ones of the prescription report. Only W1,
    // whose sale carries receipt SBM-2, is paid.
    EXPECT_EQ(column(window, "statuspaid"), (QStringList{"P", "P", "N", "N", "N", "N"}));
    // SBM-2's receiver is also login user 1, so the cashier is again employee 5.
    EXPECT_EQ(column(window, "namakasir").first(), "Kasir Lima");
    // This is the time part of W1's sale time, 09:00.
    EXPECT_EQ(column(window, "jamresep").first(), "09:00:00");
    // W1's second line has no packaging row and shows "-".
    EXPECT_EQ(column(window, "jeniskemasan"),
              (QStringList{"Non Racikan", "-", "Non Racikan", "Non Racikan", "Non Racikan", "Non Racikan"}));
}

// Tests the recap, which mixes prescriptions and sales, under each filter. It also checks the row
// order and the values the recap fills in for sales.
TEST_F(SalesReports, RecapNarrowsPrescriptionsOnlyByPatientGroup) {
    struct Case {
        const char* name;
        Filters filters;
        QStringList norecs;
    };
    // Every in-period sale with an "OB" number and an internal number is included, whatever its
    // lines, transaction group or gender row. So W0, G3, K2 and D4 are in, while NL-1 and OB-NUL
    // are out.
    const QStringList sales = {"SP-W1", "SP-W1", "SP-W0", "SP-R1", "SP-R2",
                               "SP-R3", "SP-G3", "SP-K2", "SP-D4", "SP-WNR"};
    const QStringList all = QStringList{"SR-1", "SR-1", "SR-2", "SR-0", "SR-3"} + sales;
    // kelompok "2" keeps only SR-2 among the prescriptions but keeps every sale. pegawai "2"
    // matches the prescriber of SR-2 and SR-0 and the responsible employee of R1. Room "11"
    // matches SR-2, R1 and K2.
    const Case cases[] = {
        {"all empty", {}, all},
        {"patient group", {.kelompok = "2"}, QStringList{"SR-2"} + sales},
        // Employee 2 prescribed SR-2 and SR-0 and sold R1.
        {"prescriber and responsible staff", {.pegawai = "2"}, {"SR-2", "SR-0", "SP-R1"}},
        {"room", {.ruangan = "11"}, {"SR-2", "SP-R1", "SP-K2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = recap(c.filters);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(multiset(column(window, "norec")), multiset(c.norecs));
    }
    auto* window = recap({});
    ASSERT_NE(window, nullptr);
    const auto& rows = window->reportAt(0)->Database().rows();
    // Rows are sorted by tglresep in ascending order, with prescriptions and sales interleaved by
    // time. Equal times are allowed.
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows.value(i - 1, "tglresep").toDateTime(), rows.value(i, "tglresep").toDateTime());
    for (int i = 0; i < rows.size(); ++i) {
        const QString norec = rows.value(i, "norec").toString();
        // D4's buyer has no gender row, shown as "-". R2's buyer Budi has gender 1, whose display
        // value "L" appears here in lower case.
        if (norec == "SP-D4") {
            EXPECT_EQ(rows.value(i, "jeniskelamin").toString(), "-");
        }
        if (norec == "SP-R2") {
            EXPECT_EQ(rows.value(i, "jeniskelamin").toString(), "l");
        }
        // Every sale row carries the group text "umum/sendiri", even R2 and K2, sold to Budi,
        // whose registration PD-2 is in group 2.
        if (norec.startsWith("SP-")) {
            EXPECT_EQ(rows.value(i, "kelompokpasien").toString(), "umum/sendiri");
        }
    }
}

// Tests the over-the-counter detail for each channel, all runs under group filter "1".
TEST_F(SalesReports, OverTheCounterDetailByEmployeeChannel) {
    struct Case {
        QString karyawan;
        QStringList norecs;
        QString title;
    };
    // The empty channel lists every "OB" sale with lines and a gender row, including the group 3
    // sales and WNR, which has no room; W0, NL-1, OB-NUL and D4 are absent. "Karyawan" gives G3
    // and WNR, while NL-1 stays out because of its number. The lower-case spelling keeps the
    // default title, and the test expects only K2's rows for it.
    const Case cases[] = {
        {"",
         {"SP-W1", "SP-W1", "SP-R1", "SP-R2", "SP-R3", "SP-G3", "SP-K2", "SP-WNR"},
         "LAPORAN DETAIL PENJUALAN OBAT BEBAS"},
        {"Karyawan", {"SP-G3", "SP-WNR"}, "LAPORAN PENJUALAN OBAT KARYAWAN"},
        {"Poli Karyawan", {"SP-K2"}, "LAPORAN PENJUALAN OBAT POLI KARYAWAN"},
        {"karyawan", {"SP-K2"}, "LAPORAN DETAIL PENJUALAN OBAT BEBAS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.karyawan.toStdString());
        // The group filter "1" still leaves R2 and K2, sold to Budi, whose registration is in
        // group 2.
        auto* window = detail({.kelompok = "1"}, c.karyawan);
        ASSERT_NE(window, nullptr);
        // Compared in exact order, which follows the sale time.
        EXPECT_EQ(column(window, "norec"), c.norecs);
        const auto doc = window->reportAt(0)->render();
        EXPECT_EQ(doc.textOf("txtJudul"), c.title);
        // Both printed-by fields carry the user name.
        expectTexts(doc, {{"txtPrintedBy", "apt.rina"}, {"txtPrintedBy2", "apt.rina"}});
    }
    // The discount total twice, the second right after the discount.
    auto* window = detail({}, "");
    ASSERT_NE(window, nullptr);
    const QStringList names = columns(window);
    // indexOf returns the first of the two occurrences.
    EXPECT_EQ(names.count("diskontotal"), 2);
    EXPECT_EQ(names.indexOf("diskontotal"), names.indexOf("diskon") + 1);
    // The first row is W1's first line: 2 units x a discount of 100 gives 200.
    EXPECT_EQ(column(window, "diskontotal").first(), "200");
}

// Tests the employee sales report for each channel, all runs under group filter "2".
TEST_F(SalesReports, EmployeeSalesByChannel) {
    struct Case {
        QString karyawan;
        QStringList numbers;
        QString title;
    };
    // Every sale of the period, whatever its number; a walk-in sale needs a room.
    const Case cases[] = {
        {"",
         {"NL-1", "OB-D4", "OB-G3", "OB-K2", "OB-R1", "OB-R2", "OB-R3", "OB-W0", "OB-W1", "OB-W1"},
         "LAPORAN PENJUALAN HARIAN FARMASI"},
        {"Karyawan", {"NL-1", "OB-G3"}, "LAPORAN PENJUALAN OBAT KARYAWAN"},
        {"Poli Karyawan", {"OB-K2"}, "LAPORAN PENJUALAN OBAT POLI KARYAWAN"},
        {"karyawan", {}, "LAPORAN PENJUALAN HARIAN FARMASI"},
    };
    // Compared in exact order, sorted by sale number, so "NL-1" comes before every "OB-" number
    // and W1's two lines sit last. OB-NUL (no internal number) and OB-WNR (no room) are missing,
    // while W0 without lines is present. "Karyawan" gives NL-1 and G3 but not WNR. The lower-case
    // spelling gives no rows under the default title.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.karyawan.toStdString());
        auto* window = employees({.kelompok = "2"}, c.karyawan);
        ASSERT_NE(window, nullptr);
        // The call counts as delivered even when the list is empty, as in the lower-case case.
        EXPECT_TRUE(report_window::lastOutcome().delivered);
        EXPECT_EQ(column(window, "nostruk"), c.numbers);
        EXPECT_EQ(window->reportAt(0)->render().textOf("txtJudul"), c.title);
    }
    auto* window = employees({}, "");
    ASSERT_NE(window, nullptr);
    const auto& rows = window->reportAt(0)->Database().rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString number = rows.value(i, "nostruk").toString();
        const QString gender = rows.value(i, "jeniskelamin").toString();
        // Gender is upper case in this report.
        if (number == "OB-D4" || number == "OB-R1") {
            EXPECT_EQ(gender, "P") << number.toStdString();
        }
        if (number == "OB-R2") {
            EXPECT_EQ(gender, "L");
        }
        if (number == "OB-W1") {
            // The walk-in W1 has no buyer record, so its gender shows "-".
            EXPECT_EQ(gender, "-");
        }
        if (number == "OB-W0") {
            // W0 has no lines, so its single row has no quantity.
            EXPECT_TRUE(rows.value(i, "jumlah").isNull());
        }
        // Only W1 carries a receipt, SBM-2, so it alone names a cashier. Every other row shows
        // "-".
        EXPECT_EQ(rows.value(i, "kasir").toString(), number == "OB-W1" ? "Kasir Lima" : "-");
    }
    // Both paid and unpaid sales occur, with upper-case flags.
    EXPECT_EQ(distinct(window, "statuspaid"), (QSet<QString>{"N", "P"}));
}

TEST_F(SalesReports, EveryReportOnTheDailySheetPrintsPartQuantitiesAsTheyAre) {
    // June holds SR-H and OB-H, each with 0.5 x 1,000 and 2.5 x 2,000.
    const Filters june = {.from = "2025-06-01 00:00", .to = "2025-06-30 23:59"};
    struct Case {
        const char* name;
        // std::function lets each case call a different helper, whose derived pointer converts to
        // ReportForm*. The lambdas capture june by reference, which stays valid while the loop
        // below runs.
        std::function<report_window::ReportForm*()> run;
        QStringList quantities, amounts;
        QString total;
    };
    // These lists are already sorted, as multiset compares them: 0.5 x 1,000 = 500.00 and 2.5 x
    // 2,000 = 5,000.00, a total of 5,500.00. The recap lists SR-H and OB-H, so each value appears
    // twice and the total is 11,000.00. As text, "5,000.00" sorts before "500.00" because ','
    // precedes '0'.
    const QStringList one = {"0.5", "2.5"}, both = {"0.5", "0.5", "2.5", "2.5"};
    const Case cases[] = {
        {"daily prescriptions", [&] { return daily(june); }, one, {"5,000.00", "500.00"}, "5,500.00"},
        {"daily over-the-counter sales",
         [&] { return daily(june, true); },
         one,
         {"5,000.00", "500.00"},
         "5,500.00"},
        {"sales recap",
         [&] { return recap(june); },
         both,
         {"5,000.00", "5,000.00", "500.00", "500.00"},
         "11,000.00"},
        {"employee sales",
         [&] { return employees(june, "Karyawan"); },
         one,
         {"5,000.00", "500.00"},
         "5,500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The employee case lists OB-H because its channel text is "Karyawan".
        report_window::ReportForm* window = c.run();
        ASSERT_NE(window, nullptr);
        const auto doc = window->reportAt(0)->render();
        EXPECT_EQ(multiset(doc.textsOf("fldJumlah")), c.quantities);
        EXPECT_EQ(multiset(doc.textsOf("fldSubtotal")), c.amounts);
        EXPECT_EQ(doc.textOf("fldTotalSubtotal"), c.total);
    }
}

// Prints directly instead of opening a preview, since view is "false". The job must go to the
// daily-sales printer.
TEST_F(SalesReports, PrintsOnTheDailySalesPrinter) {
    QString nama = "apt.rina", from = kFrom, to = kTo, ruangan, kelompok, pegawai, karyawan = "Karyawan",
            view = "false";
    // Starts a new call, so that lastOutcome reports this print.
    report_window::beginCall();
    report_window::defaultInstance<frmCRPenjualanKaryawanFarmasi>().Cetak(nama, from, to, ruangan, kelompok,
                                                                          pegawai, karyawan, view);
    // Dispatches pending deleteLater deletions, so a window scheduled for deletion is gone before
    // previews is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(report_window::lastOutcome().delivered);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Harian-A4");
    // G3's sale number must appear because G3 belongs to the "Karyawan" channel.
    EXPECT_TRUE(recorder.jobs().front().document.allText().contains("OB-G3"));
    // A direct print leaves no preview window behind.
    EXPECT_TRUE(previews<frmCRPenjualanKaryawanFarmasi>().isEmpty());
}

// All four windows share one caption and one load key. Construction alone, with no print call, is
// enough to check them.
TEST_F(SalesReports, WindowsAndTheirPrinterList) {
    frmCRPenjualanHarianFarmasi daily;
    frmCRPenjualanFarmasi recap;
    frmCRPenjualanObatBebas detail;
    frmCRPenjualanKaryawanFarmasi employees;
    for (const report_window::ReportForm* window :
         std::initializer_list<const report_window::ReportForm*>{&daily, &recap, &detail, &employees}) {
        SCOPED_TRACE(window->windowName().toStdString());
        EXPECT_EQ(window->style().caption, "Halvenor");
        EXPECT_EQ(window->style().loadKey, "LaporanPenerimaan");
    }
}

} // namespace
} // namespace pharmacyreports

namespace pharmacyreports {
namespace {

// A start that the database cannot read as a date, or a room that it cannot read as a number,
// makes the recap call fail with a reason and print nothing.
TEST_F(SalesReports, AValueTheDatabaseRefusesFailsTheCallAndPrintsNothing) {
    struct Case {
        const char* name;
        QString from, ruangan;
    };
    const Case cases[] = {{"period start that is no date", "kemarin", ""},
                          {"room that is no number", kFrom, "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // runPrintCall wraps the print and returns that call's outcome.
        const report_window::CallOutcome outcome = report_window::runPrintCall([&] {
            QString nama = "apt.rina", from = c.from, to = kTo, ruangan = c.ruangan, kelompok, pegawai,
                    view = "false";
            report_window::defaultInstance<frmCRPenjualanFarmasi>().CetakPenjualanFarmasi(
                nama, from, to, ruangan, kelompok, pegawai, view);
        });
        // Deleted-later windows are cleared before the outcome is checked and the next case runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(outcome.delivered);
        // The reason is streamed so a failing run shows it.
        EXPECT_TRUE(outcome.reason.startsWith("Gagal mencetak")) << outcome.reason.toStdString();
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

} // namespace
} // namespace pharmacyreports
