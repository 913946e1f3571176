/*
 * Supplies the database rows behind the label tests, along with the suite's set-up and tear-down.
 * loadFixture runs the SQL once per suite and its result is kept in values; each test then builds
 * an environment from values and kPrinters before it runs and removes it afterwards. The rows give
 * patients with visits to an outpatient room and two wards, and prescriptions that mix ready-made
 * lines, mixtures (lines sharing an rke value with packaging 1) and a fee line. They also give the
 * stock batches of one goods receipt, over-the-counter sales, and the diet orders of one ward.
 */
#include "tests/departments/labels/LabelsFixture.h"

namespace labelstest {

namespace {

// Statement order matters: the kekuatan update follows all six products, so each has strength 1.
// The SR-F updates touch only lines already inserted, which is why LPP-H1 sets its receipt TR-1
// itself. In stock, product 205 has two TR-1 rows in room 40, product 23 only one, in room 41, and
// product 17 one in each. Visit LAPD-43 has no room and LAPD-40W has a leaving time. Sale SP-L3's
// internal number equals patient 40's record number, while SP-L4's matches none. Diet order LOP-3
// names diet type 9, which has no row, and LOP-5 lies in room 42.
const char* kFixture = R"sql(
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO ruangan_m (id, namaruangan) VALUES (40, 'Poli Anak'), (41, 'Melati'), (42, 'Mawar');
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO tempattidur_m (id, reportdisplay) VALUES (7, 'Bed 07');
INSERT INTO produk_m (id, namaproduk) VALUES
  (17, 'Paracetamol 500 mg'), (23, 'Amoxicillin 500 mg'), (1, 'Vitamin C'), (205, 'Laktosa'),
  (206, 'CTM 4 mg'), (10013803, 'Jasa Pelayanan Resep');

-- Sari: two address rows (the first enabled by id prints); Budi: none; Nina: no gender.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, notelepon) VALUES
  (40, '00040001', 'Sari Dewi', '2020-01-10', 2, '0812-4040'),
  (41, '00040002', 'Budi Santoso', '1979-03-01', 1, NULL),
  (42, '00040003', 'Nina Kartika', NULL, NULL, NULL);
INSERT INTO alamat_m (id, statusenabled, nocmfk, alamatlengkap) VALUES
  (40, false, 40, 'Jl. Lama 9'), (41, true, 40, 'Jl. Melati 3'), (42, true, 40, 'Jl. Melati 5');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk) VALUES
  ('LPD-40', '2404000040', '2023-03-25 08:00', 40),
  ('LPD-41', '2404000041', '2023-08-01 08:00', 41),
  ('LPD-42', '2404000042', '2023-08-01 09:00', 42);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, tglkeluar, nobed) VALUES
  ('LAPD-40', 'LPD-40', 40, NULL, NULL), ('LAPD-41', 'LPD-41', 40, NULL, NULL),
  ('LAPD-42W', 'LPD-42', 41, NULL, 7), ('LAPD-40W', 'LPD-40', 41, '2023-03-27 10:00', NULL),
  ('LAPD-41W', 'LPD-41', 41, NULL, NULL), ('LAPD-43', 'LPD-41', NULL, NULL, NULL);

-- SR-A: three ready-made lines and a mixture of four ingredients with one
-- instruction; SR-B: the fee line and a mixture of two instructions; SR-C: no lines;
-- SR-D: a line whose visit has no room.
INSERT INTO strukresep_t (norec, noresep, tglresep, pasienfk) VALUES
  ('SR-A', 'R/2303/0001', '2023-03-25 09:00', 'LAPD-40'),
  ('SR-B', 'R/2308/0002', '2023-08-01 09:00', 'LAPD-41'),
  ('SR-C', 'R/2308/0003', '2023-08-01 09:30', 'LAPD-41'),
  ('SR-D', 'R/2308/0004', '2023-08-01 10:00', 'LAPD-41'),
  ('SR-E', 'R/2308/0005', '2023-08-01 10:30', 'LAPD-42W'),
  ('SR-F', 'R/2308/0006', '2023-08-01 11:00', 'LAPD-41'),
  ('SR-G', 'R/2308/0007', '2023-08-01 11:30', 'LAPD-40');
-- SR-F: the outpatient recap, queued as A-12: two ready-made lines (one
-- without a note), a mixture of two agreeing ingredients of 1 of a dose of 2,
-- a mixture of dose 0, and the fee. SR-G: not queued, two address rows.
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Sirup');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (1, 'Puyer');
UPDATE produk_m SET kekuatan = 1;
INSERT INTO antrianapotik_t (norec, noantri, jenis, noresep) VALUES ('LAA-1', '12', 'A', 'R/2308/0006');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, jumlah, rke, jeniskemasanfk, satuanviewfk,
                               jenisobatfk, qtydetailresep, dosis, aturanpakai, keteranganpakai, ispagi, issiang,
                               issore, ismalam) VALUES
  ('LPP-F1', 'LAPD-41', 'SR-F', 17, 10, '1', 2, 1, NULL, 10, NULL, '3x1', 'Sesudah makan', true, false, false, true),
  ('LPP-F2', 'LAPD-41', 'SR-F', 23, 15, '2', 2, 2, NULL, 15, NULL, '3 X 1', NULL, false, true, true, false),
  ('LPP-F3', 'LAPD-41', 'SR-F', 205, 1, '3', 1, 1, 1, 1, 2, 'k/p', '', false, false, false, false),
  ('LPP-F4', 'LAPD-41', 'SR-F', 205, 1, '3', 1, 1, 1, 1, 2, 'k/p', '', false, false, false, false),
  ('LPP-F5', 'LAPD-41', 'SR-F', 206, 1, '4', 1, 1, 1, 1, 0, '2x1', 'Malam', false, false, false, true),
  ('LPP-F6', 'LAPD-41', 'SR-F', 10013803, 1, '5', 2, 1, NULL, 1, NULL, NULL, NULL, false, false, false, false),
  ('LPP-G1', 'LAPD-40', 'SR-G', 17, 6, '1', 2, 1, NULL, 6, NULL, '2x1', NULL, true, false, false, false);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, rke, jeniskemasanfk, aturanpakai) VALUES
  ('LPP-A1', 'LAPD-40', 'SR-A', 17, '1', 2, '3 x 1'),
  ('LPP-A2', 'LAPD-40', 'SR-A', 23, '2', 2, '2 x 1'),
  ('LPP-A3', 'LAPD-40', 'SR-A', 1, '3', 2, '1 x 1'),
  ('LPP-A4', 'LAPD-40', 'SR-A', 205, '4', 1, '3 x 1 bungkus'),
  ('LPP-A5', 'LAPD-40', 'SR-A', 206, '4', 1, '3 x 1 bungkus'),
  ('LPP-A6', 'LAPD-40', 'SR-A', 17, '4', 1, '3 x 1 bungkus'),
  ('LPP-A7', 'LAPD-40', 'SR-A', 1, '4', 1, '3 x 1 bungkus'),
  ('LPP-B1', 'LAPD-41', 'SR-B', 10013803, '1', 2, NULL),
  ('LPP-B2', 'LAPD-41', 'SR-B', 205, '2', 1, '2 x 1'),
  ('LPP-B3', 'LAPD-41', 'SR-B', 206, '2', 1, '2 x 1 malam'),
  ('LPP-D1', 'LAPD-41', 'SR-D', 17, '1', 2, '3 x 1'),
  ('LPP-D2', 'LAPD-43', 'SR-D', 23, '2', 2, '2 x 1');

-- The small and recap labels. SR-F is dispensed in room 40 from goods
-- receipt TR-1: its batches there (two of product 205, none of the
-- Amoxicillin, which lies in room 41), expiries and a prescription unit.
-- SR-H: Nina's prescription (no sex row).
INSERT INTO satuanresep_m (id, satuanresep) VALUES (1, 'Kapsul');
UPDATE strukresep_t SET ruanganfk = 40 WHERE norec = 'SR-F';
UPDATE pelayananpasien_t SET strukterimafk = 'TR-1' WHERE strukresepfk = 'SR-F';
UPDATE pelayananpasien_t SET tglkadaluarsa = '2026-03-05 14:07' WHERE norec = 'LPP-F1';
UPDATE pelayananpasien_t SET tglkadaluarsa = '2026-07-01 21:30', satuanresepfk = 1 WHERE norec = 'LPP-F5';
INSERT INTO strukresep_t (norec, noresep, tglresep, pasienfk, ruanganfk) VALUES
  ('SR-H', 'R/2308/0008', '2023-08-01 12:00', 'LAPD-42W', 41);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, jumlah, rke, jeniskemasanfk, satuanviewfk,
                               aturanpakai, ispagi, issiang, issore, ismalam, strukterimafk) VALUES
  ('LPP-H1', 'LAPD-42W', 'SR-H', 17, 4, '1', 2, 1, '1x1', false, false, false, true, 'TR-1');
INSERT INTO stokprodukdetail_t (norec, objectprodukfk, objectruanganfk, nostrukterimafk) VALUES
  ('LSTK-1', 17, 40, 'TR-1'), ('LSTK-2', 205, 40, 'TR-1'), ('LSTK-3', 205, 40, 'TR-1'), ('LSTK-4', 206, 40, 'TR-1'),
  ('LSTK-5', 10013803, 40, 'TR-1'), ('LSTK-6', 23, 41, 'TR-1'), ('LSTK-7', 17, 41, 'TR-1');

-- Over-the-counter sales: a buyer in lower case without an invoice date.
INSERT INTO strukpelayanan_t (norec, nostruk, tglfaktur, tglstruk, namapasien_klien, namatempattujuan) VALUES
  ('SP-L1', 'OB2308000001', NULL, '2023-08-01 11:00', 'pembeli umum', NULL),
  ('SP-L2', 'OB2308000002', '2023-08-02', '2023-08-02 12:00', 'Rahmat', 'Klinik Sehat');
-- SP-L3: Sari buys two drugs, a mixture of two items (one of dose 0) and the
-- fee; SP-L4: a buyer whose record number names no patient.
INSERT INTO strukpelayanan_t (norec, nostruk, tglfaktur, tglstruk, namapasien_klien, namatempattujuan, nostruk_intern) VALUES
  ('SP-L3', 'OB2308000003', '1990-05-20', '2023-08-03 10:00', 'Sari Dewi', NULL, '00040001'),
  ('SP-L4', 'OB2308000004', NULL, '2023-08-03 11:00', 'Tamu', 'Apotek Mitra', '99999999');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, resepke, objectjeniskemasanfk,
                                    aturanpakai, qtydetailresep, dosis, ispagi, issiang, issore, ismalam,
                                    tglkadaluarsa, objectsatuanstandarfk, satuanresepfk) VALUES
  ('LSPD-1', 'SP-L3', 17, 10, '1', 2, '3x1', NULL, NULL, true, false, false, true, '2026-03-05 14:07', 1, NULL),
  ('LSPD-2', 'SP-L3', 23, 5, '2', 2, '2x1', NULL, NULL, false, true, true, false, NULL, 2, 1),
  ('LSPD-3', 'SP-L3', 205, 1, '3', 1, '3x1', 1, 2, false, false, false, false, NULL, 1, NULL),
  ('LSPD-4', 'SP-L3', 206, 2, '3', 1, '3x1', 2, 0, false, false, false, false, NULL, 1, NULL),
  ('LSPD-5', 'SP-L3', 10013803, 1, '4', 2, NULL, NULL, NULL, false, false, false, false, NULL, 1, NULL),
  ('LSPD-6', 'SP-L4', 17, 1, '1', 2, '1x1', NULL, NULL, false, false, false, false, NULL, 1, NULL);

-- Diet orders of the ward Melati: Nina is in bed 7 (no gender, no birth
-- date, no class); Sari has left the room; Budi's stay is open.
INSERT INTO jeniswaktu_m (id, jeniswaktu) VALUES (1, 'Pagi'), (2, 'Siang'), (3, 'Sore'), (4, 'Snack Pagi'),
  (5, 'Snack Sore'), (6, 'Malam');
INSERT INTO jenisdiet_m (id, jenisdiet) VALUES (1, 'Rendah Garam'), (2, 'Rendah Gula'), (3, 'Lunak');
INSERT INTO kategorydiet_m (id, kategorydiet) VALUES (1, 'Diet Khusus');
INSERT INTO strukorder_t (norec, noorder, tglorder) VALUES ('LSO-1', 'G-1', '2023-08-02 06:00');
INSERT INTO strukkirim_t (norec, nokirim, tglkirim, qtyproduk) VALUES ('LSK-1', 'K-1', '2023-08-03 07:00', 1);
INSERT INTO orderpelayanan_t (norec, strukorderfk, noregistrasifk, nocmfk, objectruanganfk, objectkelasfk,
                              objectjeniswaktufk, objectjenisdietfk, objectkategorydietfk, arrjenisdiet,
                              keteranganlainnya, strukkirimfk) VALUES
  ('LOP-1', 'LSO-1', 'LPD-41', 41, 41, 1, 1, 1, 1, '1,2', 'Tanpa santan', 'LSK-1'),
  ('LOP-2', 'LSO-1', 'LPD-41', 41, 41, 1, 3, 3, 1, '3', NULL, NULL),
  ('LOP-3', 'LSO-1', 'LPD-42', 42, 41, NULL, 6, NULL, 1, '9', 'Cair', NULL),
  ('LOP-4', 'LSO-1', 'LPD-40', 40, 41, 1, 2, 1, 1, '1', NULL, NULL),
  ('LOP-5', 'LSO-1', 'LPD-41', 41, 42, 1, 2, 1, 1, '1', NULL, NULL);
)sql";

} // namespace

// Shared by every test in the suite; filled once in SetUpTestSuite and read by each SetUp.
testsupport::DbValues LabelsTest::values;

void LabelsTest::SetUpTestSuite() {
    // Runs the SQL above once for the whole suite; no SetUp reloads it, so every test builds its
    // environment from the same values.
    values = testsupport::department::loadFixture(kFixture);
}

void LabelsTest::SetUp() {
    REQUIRE_DATABASE();
    // Printers come from kPrinters and the application version is given empty;
    // ASSERT_NO_FATAL_FAILURE ends the test if setUpEnvironment fails fatally, rather than letting
    // it run on a partial environment.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.applicationVersion = {}, .beginCall = true}));
}

void LabelsTest::TearDown() {
    // Undoes the environment this test's SetUp built, while values stays loaded for the next test.
    tearDownEnvironment();
}

} // namespace labelstest
