/*
 * Fixture support for the bill tests. The fixture SQL is loaded once per suite, and the DbValues
 * it returns are kept for every test. Before each test, the shared environment is built with a
 * printer for each of the two bill reports and the application version the bills print. It is torn
 * down after each test. printed() hands a test the single job the printer recorder caught, and
 * checks that the call reported it as delivered.
 */
#include "tests/departments/billdetails/BillTestSupport.h"

namespace billtest {

namespace {

// 2402000001, BPJS (group 2) with a SEP number: a consultation, a chronic
// medicine for 30 and one for 10, administration, stamp duty, an ambulance
// fare, an undated line, a line without a name, and lines of every claim
// status; two deposits at two units; discounts of component 35, of other
// components, of no component, and on a deposit.
const char* kFixture = R"sql(
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir) VALUES (1, '00045678', 'Budi Santoso', '1975-03-02');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS'), (4, 'Asuransi Lain');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('PD1', '2402000001', '2024-02-01 08:00', 1, 2), ('PD2', '2402000002', '2024-02-02 08:00', 1, 1),
  ('PD3', '2402000003', '2024-02-03 08:00', 1, 4), ('PD4', '2402000004', '2024-02-04 08:00', 1, 1),
  ('PD5', '2402000005', '2024-02-05 08:00', 1, 1), ('PD6', '2402000006', '2024-02-06 08:00', 1, 1),
  ('PD7', '2402000007', '2024-02-07 08:00', 1, 2);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep) VALUES
  ('PA1', 'PD1', '0301R0010224V000123'), ('PA3', 'PD3', NULL), ('PA7', 'PD7', '0301R0010224V000777');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES
  ('APD1', 'PD1'), ('APD1B', 'PD1'), ('APD4', 'PD4'), ('APD5', 'PD5'), ('APD6', 'PD6'), ('APD7', 'PD7');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, hargajual, iskronis) VALUES
  ('PP1', 'APD1', 1001, 150000, false), ('PP2', 'APD1', 2001, 1000, true), ('PP3', 'APD1', 402611, 300000, NULL),
  ('PP4', 'APD1B', 402611, 200000, NULL), ('PP5', 'APD1', 9001, 10000, false), ('PP6', 'APD1', 9002, 6000, false),
  ('PP7', 'APD1', 9003, 250000, false), ('PP8', 'APD1', 1002, 50000, false), ('PP9', 'APD1', 2002, 600, true),
  ('PP10', 'APD1B', 3001, 85000, NULL), ('PP11', 'APD1B', 3002, 120000, false), ('PP12', 'APD1', NULL, 500, NULL),
  ('PP41', 'APD4', 2003, 1000, true), ('PP51', 'APD5', 1001, 2500.5, false), ('PP61', 'APD6', 1001, 2501.5, false),
  ('PP71', 'APD7', 2001, 1000, true), ('PP72', 'APD7', 2004, 500, false), ('PP73', 'APD7', 1001, 100000, false),
  ('PP74', 'APD7', 2005, 100, false), ('PP75', 'APD7', 9001, 10000, false), ('PP76', 'APD7', 2006, 100, false),
  ('PP77', 'APD7', 2007, 1000, NULL), ('PP78', 'APD7', 2002, 600, true);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('D1', 'PP1', 35, 5000), ('D2', 'PP1', 36, 2000), ('D3', 'PP2', NULL, 999), ('D4', 'PP3', 35, 77777),
  ('D5', 'PP9', 35, 1000), ('D6', 'PP12', 37, 500), ('D71', 'PP73', 35, 10000);

INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
    tglpulang, namarekanan, tipepasien, totalprekanan, "user", totalharusdibayar, totaldibayar,
    tglpelayanan, namaproduk, jumlah, hargajual, diskon, total, norec_pp, penulisresep, statusklaim,
    ruangantindakan, total_kelasasal)
SELECT '2402000001', '00045678', 'Budi Santoso (L)', 'Poli Penyakit Dalam', NULL, 'Kelas III', 'dr. Hendra, Sp.PD',
       timestamp '2024-02-01 08:00', NULL, NULL, 'BPJS', 0, 'kasir.rina', 363400, 100000, l.*
FROM (VALUES
  (timestamp '2024-02-01 09:00', 'Konsultasi Dokter Spesialis', 1, 150000, 0, 150000, 'PP1', NULL, 'DIKLAIM',
   'Poli Penyakit Dalam', 120000),
  ('2024-02-01 10:00', 'Obt Amlodipin 10 mg', 30, 1000, 0, 30000, 'PP2', 'dr. Hendra', '', 'Farmasi', NULL),
  ('2024-02-01 11:00', 'Biaya Administrasi', 1, 10000, 0, 10000, 'PP5', NULL, 'DIKLAIM', 'Kasir', NULL),
  ('2024-02-01 11:00', 'Biaya Materai', 1, 6000, 0, 6000, 'PP6', NULL, 'DIKLAIM', 'Kasir', NULL),
  ('2024-02-01 12:00', 'TARIF AMBULAN Dalam Kota', 1, 250000, 0, 250000, 'PP7', NULL, 'DIKLAIM', 'IGD', NULL),
  (NULL, 'Konsultasi Ulang', 1, 50000, 0, 50000, 'PP8', NULL, 'DIKLAIM', 'Poli Penyakit Dalam', NULL),
  ('2024-02-01 10:30', 'Obt Metformin 500 mg', 10, 600, 0, 6000, 'PP9', 'dr. Hendra', 'TIDAK DIKLAIM', 'Farmasi',
   NULL),
  ('2024-02-01 13:00', 'Laboratorium Darah Lengkap', 1, 85000, 0, 85000, 'PP10', NULL, NULL, 'Laboratorium', NULL),
  ('2024-02-01 14:00', 'Rontgen Thorax', 1, 120000, 0, 120000, 'PP11', NULL, 'diklaim', 'Radiologi', NULL),
  ('2024-02-01 15:00', NULL, 1, 500, 0, 500, 'PP12', NULL, 'DIKLAIM', 'Poli Penyakit Dalam', NULL)
) AS l;

-- 2402000004: an inpatient with a guarantor paying 250000; a chronic medicine
-- of a patient who is not BPJS.
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
    tglpulang, namarekanan, tipepasien, totalprekanan, "user", totalharusdibayar, totaldibayar, tglpelayanan,
    namaproduk, jumlah, hargajual, diskon, total, norec_pp, penulisresep, statusklaim, ruangantindakan)
VALUES ('2402000004', '00045678', 'Budi Santoso (L)', 'Rawat Inap', 'Melati 101', 'Kelas I', 'dr. Sari',
        '2024-02-04 08:00', '2024-02-06 10:00', 'PT Asuransi Sehat', 'Asuransi', 250000, 'kasir.rina', 30000, 0,
        '2024-02-04 09:00', 'Obt Simvastatin 20 mg', 30, 1000, 0, 30000, 'PP41', 'dr. Sari', 'DIKLAIM', 'Melati');

-- 2402000005 and 2402000006: one line each, a total with a half.
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, tipepasien, totalprekanan, "user", totalharusdibayar,
    tglpelayanan, namaproduk, jumlah, hargajual, diskon, total, norec_pp, nama_kelasasal, hargajual_kelasasal,
    total_kelasasal)
VALUES ('2402000005', '00045678', 'Budi Santoso (L)', 'Umum', 0, 'kasir.rina', 2500.5, '2024-02-05 09:00',
        'Tindakan Kecil', 1, 2500.5, 0, 2500.5, 'PP51', 'Kelas III', 2000, 2000),
       ('2402000006', '00045678', 'Budi Santoso (L)', 'Umum', 0, 'kasir.rina', -500, '2024-02-06 09:00',
        'Tindakan Kecil', 1, 2501.5, 0, 2501.5, 'PP61', 'Kelas III', 2000, 2000);

-- 2402000007: prescribed lines of a BPJS patient: one medicine on two bill
-- lines, a name of four characters, a long room name, and lines the drugs
-- bill leaves out (no prescriber, administration, undated).
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, tipepasien, totalprekanan, "user",
    totalharusdibayar, tglpelayanan, namaproduk, jumlah, hargajual, diskon, total, norec_pp, penulisresep,
    ruangantindakan)
SELECT '2402000007', '00045678', 'Budi Santoso (L)', 'Poli Penyakit Dalam', 'BPJS', 0, 'kasir.rina', 0, l.*
FROM (VALUES
  (timestamp '2024-02-07 09:00', 'Obt Amlodipin 10 mg', 30, 1000, 0, 30000, 'PP71', 'dr. Sari',
   'Instalasi Farmasi Rawat Jalan'),
  ('2024-02-07 18:00', 'Obt Amlodipin 10 mg', 30, 1000, 0, 30000, 'PP71', 'dr. Sari',
   'Instalasi Farmasi Rawat Jalan'),
  ('2024-02-07 09:05', 'Obt Paracetamol 500 mg', 10, 500, 0, 5000, 'PP72', 'dr. Sari', 'Farmasi'),
  ('2024-02-07 08:30', 'Konsultasi Dokter Spesialis', 1, 100000, 0, 100000, 'PP73', NULL, 'Poli'),
  ('2024-02-07 09:10', 'Kasa', 2, 100, 0, 200, 'PP74', 'dr. Sari', 'Farmasi'),
  ('2024-02-07 09:20', 'Biaya Administrasi', 1, 10000, 0, 10000, 'PP75', 'dr. Sari', 'Kasir'),
  (NULL, 'Obt Salep Kulit', 1, 100, 0, 100, 'PP76', 'dr. Sari', 'Farmasi'),
  ('2024-02-07 09:30', 'Obt Vitamin B Kompleks', 30, 1000, 0, 30000, 'PP77', 'dr. Sari', 'Farmasi'),
  ('2024-02-07 09:40', 'Obt Metformin 500 mg', 10, 600, 0, 6000, 'PP78', 'dr. Sari', 'Farmasi')
) AS l;
)sql";

} // namespace

// Shared by all tests of the suite; it is filled once before the first test, and the tests read
// values.user from it.
testsupport::DbValues BillTest::values;

void BillTest::SetUpTestSuite() {
    // The rows go in once, so every test of the suite sees the same registrations. The fixture's
    // sums fix the expected totals: deposits are product 402611, 300000 + 200000 = 500000.
    // Component-35 discounts are D1's 5000 + D5's 1000 = 6000. Other discounts are D2's 2000 +
    // D6's 500 = 2500; D3 has no component and D4 sits on a deposit.
    values = testsupport::department::loadFixture(kFixture);
}

void BillTest::SetUp() {
    // The database check comes before the environment is built, and ASSERT_NO_FATAL_FAILURE ends
    // the test if setting it up fails fatally.
    REQUIRE_DATABASE();
    // Keys are report names: RincianBiayaPelayanan prints on kBillPrinter and RincianObatAlkes on
    // kDrugBillPrinter.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(
        values, {{"RincianBiayaPelayanan", kBillPrinter}, {"RincianObatAlkes", kDrugBillPrinter}},
        // The bills print the version the main window sets at start.
        {.applicationVersion = QStringLiteral("RS 2026-12-15 build 1.7")}));
}

void BillTest::TearDown() {
    // Undoes setUpEnvironment after every test.
    tearDownEnvironment();
}

const platform::document::RenderedDocument& BillTest::printed() {
    // Returned when nothing was recorded, so the caller still gets a valid, empty document to
    // query.
    static const platform::document::RenderedDocument none;
    // The outcome's reason is streamed so a refused print explains itself.
    EXPECT_TRUE(report_window::lastOutcome().delivered) << report_window::lastOutcome().reason.toStdString();
    // These are EXPECTs, not ASSERTs: the test goes on after a failure. With more than one job
    // recorded, the last one is returned.
    EXPECT_EQ(recorder.jobs().size(), 1);
    if (recorder.jobs().isEmpty()) return none;
    return recorder.jobs().back().document;
}

} // namespace billtest
