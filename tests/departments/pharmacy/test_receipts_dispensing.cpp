// The pharmacy's receipts report and the dispensing detail of a period.
#include "departments/pharmacy/reports/frmCRDetailPengeluaranObat.h"
#include "departments/pharmacy/reports/frmKwitansiApotik.h"
#include "tests/departments/pharmacy/ReportsFixture.h"

#include <QMap>

namespace pharmacyreports {
namespace {

// Receipts: SR-1 of a group 1 patient whose items were billed on two records
// of equal totals, one more item without a record; SR-2 group 2; SR-3 group 3
// on two records of different totals; SR-5 group 5; SR-6 with no billed item.
// Sales: W paid walk-in, WU unpaid walk-in, R paid to Ani with two items, RE
// paid to Ani without items, NL paid without an "OB" number.
// Dispensing: the same prescriptions and sales, with SR-N of a patient
// without sex at 11:00, SR-0 without items, OB-N without an internal number.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Satu'), (2, 'Apt. Dua');
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (10, 'Depo A', NULL), (11, 'Depo B', NULL), (12, 'Poli Dalam', 18);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES
  (1, 'Umum/Pribadi'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Botol');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Racikan'), (2, 'Non Racikan');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (1, 'Puyer');
INSERT INTO produk_m (id, namaproduk, kdproduk, objectsatuanstandarfk) VALUES
  (1, 'Paracetamol', 'P-1', 1), (2, 'Sirup OBH', 'S-2', 2);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaibu) VALUES
  (1, '0001', 'Ani', '1990-01-01', 2, 'Ibu Ani'), (2, '0002', 'Budi', '1980-01-01', 1, NULL),
  (3, '0003', 'Cici', '1985-01-01', 2, NULL), (5, '0005', 'Eko', '1970-01-01', 1, NULL),
  (6, '0006', 'Nana', '1999-01-01', NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Ani A'), (2, 1, 'Jl. Ani B'), (3, 2, 'Jl. Budi');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('PD-1', 'REG-1', 1, 1), ('PD-2', 'REG-2', 2, 2), ('PD-3', 'REG-3', 3, 3), ('PD-5', 'REG-5', 5, 5),
  ('PD-6', 'REG-6', 6, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-1', 'PD-1', 12), ('APD-2', 'PD-2', 12), ('APD-3', 'PD-3', 12), ('APD-5', 'PD-5', 12), ('APD-6', 'PD-6', 12);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm) VALUES ('SBM-W', 'S-W'), ('SBM-R', 'S-R'), ('SBM-RE', 'S-RE'),
  ('SBM-NL', 'S-NL');
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglstruk, tglfaktur, namapasien_klien, namatempattujuan,
                              objectpegawaipenanggungjawabfk, objectruanganfk, nosbmlastfk, totalharusdibayar,
                              totalprekanan) VALUES
  ('B-1', 'BL-1', NULL, '2024-12-01 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 10000, 0),
  ('B-1B', 'BL-1B', NULL, '2024-12-01 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 10000, 0),
  ('B-2', 'BL-2', NULL, '2024-12-02 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 20000, 15000),
  ('B-3', 'BL-3', NULL, '2024-12-03 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 30000, 0),
  ('B-3B', 'BL-3B', NULL, '2024-12-03 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 5000, 0),
  ('B-5', 'BL-5', NULL, '2024-12-05 10:00', NULL, NULL, NULL, NULL, NULL, NULL, 7000, 7000),
  ('SP-W', 'OB-W', '-', '2024-12-01 11:30', '2024-12-01', 'pembeli', 'Klinik Sehat', 2, 10, 'SBM-W', 5000, 0),
  ('SP-WU', 'OB-WU', '-', '2024-12-01 12:30', '2024-12-01', 'belum bayar', NULL, 2, 10, NULL, 4000, 0),
  ('SP-R', 'OB-R', '0001', '2024-12-01 09:00', '2024-12-01', 'Ani', NULL, 2, 11, 'SBM-R', 6000, 0),
  ('SP-RE', 'OB-RE', '0001', '2024-12-01 09:30', NULL, 'Ani', NULL, 2, 11, 'SBM-RE', 3000, 0),
  ('SP-NL', 'NL-1', '-', '2024-12-01 13:00', NULL, 'lain', NULL, 2, 10, 'SBM-NL', 8000, 0),
  ('SP-N', 'OB-N', NULL, '2024-12-01 13:30', NULL, 'tanpa nomor', NULL, 2, 10, 'SBM-NL', 8000, 0);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, objectjeniskemasanfk, objectsatuanstandarfk) VALUES
  ('SPD-W', 'SP-W', 1, 5, 1000, NULL, NULL, 2, 1), ('SPD-WU', 'SP-WU', 1, 4, 1000, NULL, NULL, NULL, 1),
  ('SPD-R1', 'SP-R', 1, 2, 1000, NULL, NULL, 2, 1), ('SPD-R2', 'SP-R', 2, 1, 4000, NULL, NULL, 2, 2),
  ('SPD-NL', 'SP-NL', 1, 8, 1000, NULL, NULL, 2, 1), ('SPD-N', 'SP-N', 1, 8, 1000, NULL, NULL, 2, 1);
INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk) VALUES
  ('SR-1', 'R-1', '2024-12-01 10:00', 10, 1, 'APD-1'), ('SR-2', 'R-2', '2024-12-01 12:00', 11, 1, 'APD-2'),
  ('SR-3', 'R-3', '2024-12-03 10:00', 10, NULL, 'APD-3'), ('SR-5', 'R-5', '2024-12-05 10:00', 10, 1, 'APD-5'),
  ('SR-6', 'R-6', '2024-12-06 10:00', 10, 1, 'APD-1'), ('SR-N', 'R-N', '2024-12-01 11:00', 10, 1, 'APD-6'),
  ('SR-0', 'R-0', '2024-12-07 10:00', 10, 1, 'APD-1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, strukfk, produkfk, jumlah, hargajual, hargadiscount,
                               jasa, jeniskemasanfk, jenisobatfk) VALUES
  ('PP-1A', 'APD-1', 'SR-1', 'B-1', 1, 10, 1000, 100, 500, 1, 1), ('PP-1B', 'APD-1', 'SR-1', 'B-1B', 2, 1, 4000, NULL, NULL, 2, NULL),
  ('PP-1C', 'APD-1', 'SR-1', NULL, 1, 1, 1000, NULL, NULL, 2, NULL),
  ('PP-2A', 'APD-2', 'SR-2', 'B-2', 1, 20, 1000, NULL, NULL, 2, NULL),
  ('PP-3A', 'APD-3', 'SR-3', 'B-3', 1, 30, 1000, NULL, NULL, 2, NULL),
  ('PP-3B', 'APD-3', 'SR-3', 'B-3B', 2, 1, 5000, NULL, NULL, NULL, NULL),
  ('PP-5A', 'APD-5', 'SR-5', 'B-5', 1, 7, 1000, NULL, NULL, 2, NULL),
  ('PP-6A', 'APD-1', 'SR-6', NULL, 1, 1, 1000, NULL, NULL, 2, NULL),
  ('PP-NA', 'APD-6', 'SR-N', NULL, 1, 1, 1000, NULL, NULL, 2, NULL);
)sql";

// Each test starts from the fixture rows above; the helpers open either report as a preview over
// the fixed period kFrom to kTo, with optional room, patient group and staff filters.
class ReceiptsAndDispensing : public ReportTest {
protected:
    // Wrapped in ASSERT_NO_FATAL_FAILURE so a failed set-up stops the test instead of letting it
    // run on missing rows.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(setUpReports(kFixture)); }

    // Empty strings mean no filter; the values are ids from the fixture, for example ruangan "11"
    // is Depo B.
    struct Filters {
        QString ruangan = {}, kelompok = {}, pegawai = {};
    };
    // Opens the receipts report with an empty view argument, which gives a preview window back;
    // callers check it is not null before use.
    frmKwitansiApotik* receipts(const Filters& f) {
        return preview<frmKwitansiApotik>([&](frmKwitansiApotik& w) {
            QString nama = "apt.rina", from = kFrom, to = kTo, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "";
            w.Cetak(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }
    // Same as receipts() for the dispensing detail, but with view "true".
    frmCRDetailPengeluaranObat* dispensing(const Filters& f) {
        return preview<frmCRDetailPengeluaranObat>([&](frmCRDetailPengeluaranObat& w) {
            QString nama = "apt.rina", from = kFrom, to = kTo, ruangan = f.ruangan, kelompok = f.kelompok,
                    pegawai = f.pegawai, view = "true";
            w.Cetak(nama, from, to, ruangan, kelompok, pegawai, view);
        });
    }
    // number -> "group | cash | guarantor"
    static QMap<QString, QString> amounts(const report_window::ReportForm* window) {
        QMap<QString, QString> out;
        const auto& rows = window->reportAt(0)->Database().rows();
        for (int i = 0; i < rows.size(); ++i) {
            const QString number = rows.value(i, "noresep").toString();
            // A number on two rows is reported here, because the later row would overwrite the
            // earlier one and the map comparison alone would miss it.
            EXPECT_FALSE(out.contains(number)) << number.toStdString();
            out[number] = QStringLiteral("%1 | %2 | %3")
                              .arg(rows.value(i, "kelompokpasien").toString(),
                                   rows.value(i, "tunai").toString(), rows.value(i, "penjamin").toString());
        }
        return out;
    }
};

// The rows are exactly six numbers; absent are R-6, R-N and R-0, none with a billed item, the
// unpaid OB-WU, OB-RE without items, NL-1 without the OB prefix, and OB-N.
TEST_F(ReceiptsAndDispensing, ReceiptsSplitCashAndGuarantorByPatientGroup) {
    auto* window = receipts({});
    ASSERT_NE(window, nullptr);
    // Worked from the fixture: R-1's records B-1 and B-1B of 10,000 each give 20,000 cash; R-2's
    // 20,000 record with 15,000 for the guarantor gives 0 cash and 15,000; R-3's 30,000 and 5,000
    // give 35,000 to the guarantor; R-5's 7,000 record shows 0 and 0.
    EXPECT_EQ(amounts(window), (QMap<QString, QString>{
                                   // two billing records of equal totals both count
                                   {"R-1", "Umum/Pribadi | 20000 | 0"},
                                   {"R-2", "BPJS | 0 | 15000"},
                                   // two billing records of different totals add up
                                   {"R-3", "Asuransi | 0 | 35000"},
                                   {"R-5", "Perusahaan | 0 | 0"},
                                   {"OB-W", "Umum/Pribadi | 5000 | 0"},
                                   {"OB-R", "Umum/Pribadi | 6000 | 0"},
                               }));
    const auto& rows = window->reportAt(0)->Database().rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString number = rows.value(i, "noresep").toString();
        // The sale's internal number 0001 matches patient 0001's record number, and the row
        // carries that patient's record number and sex code.
        if (number == "OB-R") {
            EXPECT_EQ(rows.value(i, "nocm").toString(), "0001");
            EXPECT_EQ(rows.value(i, "jeniskelamin").toString(), "P");
        }
        // SR-3 has no prescriber, shown as "-", and its date is reported without the time.
        if (number == "R-3") {
            EXPECT_EQ(rows.value(i, "namalengkap").toString(), "-");
            EXPECT_EQ(rows.value(i, "tglresep").toString(), "2024-12-03");
        }
    }
    // Renders the first report to read the heading texts.
    const auto doc = window->reportAt(0)->render();
    // With no room filter the room heading reads SEMUA DEPO.
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"txtPeriode", "Periode : " + kFrom + " s/d " + kTo},
                      {"txtRuangan", "Ruangan : SEMUA DEPO"},
                      {"txtPrintedBy", "apt.rina"}});
    // The window's caption and the key under which its settings are loaded.
    EXPECT_EQ(window->style().caption, "Orbalin");
    EXPECT_EQ(window->style().loadKey, "LaporanPenjualan");
}

// Each filter reaches one side or both: the patient group narrows prescriptions and leaves sales,
// the staff filter matches the sales' staff id 2 and no prescription, and the room matches both.
TEST_F(ReceiptsAndDispensing, ReceiptsFilters) {
    struct Case {
        const char* name;
        Filters filters;
        QSet<QString> numbers;
        QString room;
    };
    // Designated initializers set only the filter under test; the others stay empty.
    const Case cases[] = {
        {"patient group narrows prescriptions only",
         {.kelompok = "2"},
         {"R-2", "OB-W", "OB-R"},
         "Ruangan : SEMUA DEPO"},
        {"room", {.ruangan = "11"}, {"R-2", "OB-R"}, "Ruangan : Depo B"},
        {"staff", {.pegawai = "2"}, {"OB-W", "OB-R"}, "Ruangan : SEMUA DEPO"},
        {"unknown room", {.ruangan = "99"}, {}, "Ruangan : SEMUA DEPO"},
    };
    // A fresh preview per case; distinct() compares the numbers as a set, so order and repeats are
    // not checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = receipts(c.filters);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(distinct(window, "noresep"), c.numbers);
        // An unknown room id empties the report, yet the heading falls back to SEMUA DEPO instead
        // of a room name.
        EXPECT_EQ(window->reportAt(0)->render().textOf("txtRuangan"), c.room);
    }
}

// One row per item, prescriptions and sales merged by time: OB-R at 09:00 with two items, R-1 at
// 10:00 with three, R-N at 11:00, OB-W at 11:30, R-2 at 12:00, OB-WU at 12:30, then the
// prescriptions of later days.
TEST_F(ReceiptsAndDispensing, DispensingLinesInTimeOrder) {
    auto* window = dispensing({});
    ASSERT_NE(window, nullptr);
    // Prescription and sale lines interleaved; paid and unpaid sales; the
    // sale without an internal number and the one without "OB" left out.
    EXPECT_EQ(column(window, "noresep"), (QStringList{"OB-R", "OB-R", "R-1", "R-1", "R-1", "R-N", "OB-W",
                                                      "R-2", "OB-WU", "R-3", "R-3", "R-5", "R-6", "R-0"}));
    // Sale rows show "-" for sex, and prescription rows show the patient's code in lower case.
    EXPECT_EQ(column(window, "jeniskelamin"),
              (QStringList{"-", "-", "p", "p", "p", "p", "-", "l", "-", "p", "p", "l", "p", "p"}));
    const auto& rows = window->reportAt(0)->Database().rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString number = rows.value(i, "noresep").toString();
        SCOPED_TRACE(number.toStdString());
        // For a sale the address column carries the sale's destination, the missing mother's name
        // becomes "-", the group reads umum/sendiri, the time comes from the sale's timestamp and
        // the buyer's name is upper-cased.
        if (number == "OB-W") {
            EXPECT_EQ(rows.value(i, "alamatlengkap").toString(), "Klinik Sehat");
            EXPECT_EQ(rows.value(i, "namaibu").toString(), "-");
            EXPECT_EQ(rows.value(i, "kelompokpasien").toString(), "umum/sendiri");
            EXPECT_EQ(rows.value(i, "jamresep").toString(), "11:30:00");
            EXPECT_EQ(rows.value(i, "namapasien").toString(), "PEMBELI");
        }
        // R-1 rows check the first of the patient's two addresses, the department of the clinic
        // room and the unit of each product.
        if (number == "R-1") {
            // One address per patient: Ani's first.
            EXPECT_EQ(rows.value(i, "alamatlengkap").toString(), "Jl. Ani A");
            EXPECT_EQ(rows.value(i, "namadepartemen").toString(), "Rawat Jalan");
            EXPECT_EQ(rows.value(i, "satuanstandar").toString(),
                      rows.value(i, "namaproduk") == "Paracetamol" ? "Tablet" : "Botol");
        }
        // A prescription without items still gives one row, with a null product and "-" for
        // packaging, while the sale without items, OB-RE, gives none.
        if (number == "R-0") {
            EXPECT_TRUE(rows.value(i, "namaproduk").isNull());
            EXPECT_EQ(rows.value(i, "jeniskemasan").toString(), "-");
        }
        // A sale line without a packaging type shows "-".
        if (number == "OB-WU") {
            EXPECT_EQ(rows.value(i, "jeniskemasan").toString(), "-");
        }
    }
    // One line carries Puyer, and every other line shows the dash.
    EXPECT_EQ(distinct(window, "jenisracikan"), (QSet<QString>{"Puyer", "-"}));
    // The user name fills two heading texts.
    expectTexts(window->reportAt(0)->render(), {{"txtPrintedBy", "apt.rina"}, {"txtPrintedBy2", "apt.rina"}});
}

// Unlike the receipts report, the group filter keeps all sales including the unpaid one, and the
// pegawai filter matches prescriptions by prescriber: every prescription but R-3, which has none.
TEST_F(ReceiptsAndDispensing, DispensingFilters) {
    struct Case {
        const char* name;
        Filters filters;
        QSet<QString> numbers;
    };
    const Case cases[] = {
        {"patient group", {.kelompok = "2"}, {"R-2", "OB-R", "OB-W", "OB-WU"}},
        {"room", {.ruangan = "11"}, {"R-2", "OB-R"}},
        {"prescriber", {.pegawai = "1"}, {"R-1", "R-2", "R-5", "R-6", "R-N", "R-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = dispensing(c.filters);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(distinct(window, "noresep"), c.numbers);
    }
}

// Called through the default instances with view "false", both reports print at once, giving two
// jobs on the same printer.
TEST_F(ReceiptsAndDispensing, BothPrintOnThePerDoctorPrinter) {
    QString nama = "apt.rina", from = kFrom, to = kTo, ruangan, kelompok, pegawai, view = "false";
    report_window::beginCall();
    report_window::defaultInstance<frmKwitansiApotik>().Cetak(nama, from, to, ruangan, kelompok, pegawai,
                                                              view);
    report_window::defaultInstance<frmCRDetailPengeluaranObat>().Cetak(nama, from, to, ruangan, kelompok,
                                                                       pegawai, view);
    // Destroys the windows scheduled for deletion before the recorder is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(recorder.jobs().size(), 2);
    for (const auto& job : recorder.jobs())
        EXPECT_EQ(job.printer, "PerDokter-A4");
}

} // namespace
} // namespace pharmacyreports
