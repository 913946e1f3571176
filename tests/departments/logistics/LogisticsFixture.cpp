/*
 * Builds the logistics test database once per suite and gives each test a fresh environment over
 * it. SetUpTestSuite runs the SQL rows below through loadFixture and keeps the returned values in
 * the static member. SetUp then checks that a database is reachable and passes those values, the
 * printer table, the version string and beginCall to setUpEnvironment; TearDown undoes that
 * environment. The suite load has to come first, because SetUp reads the values it stored. onlyJob
 * hands the tests the single job a print call recorded.
 */
#include "tests/departments/logistics/LogisticsFixture.h"

namespace logisticstest {

namespace {

// Every row the logistics tests read, run as one SQL script. The fk columns tie rows across
// tables, so changing a row here shifts the expectations of each test that reaches it. The tests
// lean on these sums: batch ab12 of product 1 in room 50 holds 3 + 4 = 7 over ST-1 and ST-2.
// BP/7's lines are 10 x 20,000 + 4 x 25,000 = 300,000, its total. TR-1's third line carries a 250
// discount, which is 10% of 2,500, and 225 tax, which is 10% of the 2,250 left.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (1, 'Instalasi Farmasi'), (16, 'Instalasi Rawat Inap'), (24, 'Instalasi Gawat Darurat'), (99, 'Umum');
INSERT INTO ruangan_m (id, namaruangan, kdruangan, objectdepartemenfk) VALUES
  (50, 'Gudang Farmasi', 'GF', 1), (60, 'Depo IGD', 'DI', 24), (61, 'Gudang Lain', 'GL', 99),
  (62, 'Depo Ranap', 'DR', 16);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Box'), (2, 'Pcs');
INSERT INTO asalproduk_m (id, asalproduk) VALUES (1, 'APBD');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (1, 'Alkes');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (11, 'BMHP', 1), (12, 'Steril', 1);
INSERT INTO produk_m (id, namaproduk, kdproduk, kodebmn, objectsatuanstandarfk, objectdetailjenisprodukfk) VALUES
  (1, 'Kasa', 'KS-1', 'BMN-1', 1, 11), (2, 'Spuit', 'SP-2', 'BMN-2', 2, 11), (3, 'Handscoon', 'HS-3', 'BMN-3', 2, 12);
INSERT INTO rekanan_m (id, namarekanan, kdrekanan) VALUES (1, 'PT Medika', 'R1');
INSERT INTO jabatan_m (id, namajabatan) VALUES (7, 'Kepala Seksi'), (853, 'Kepala Gudang');
-- 1 with a NIP, 2 without one, 3 without a name; 285 the stock card's signatory.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objectjabataninternalfk) VALUES
  (1, 'Ana Gudang', '111', 7, NULL), (2, 'Budi Kepala', NULL, NULL, NULL), (3, NULL, '333', NULL, NULL),
  (285, 'Rudi Hartono', '285285', NULL, 853);
INSERT INTO jenis_permintaan_m (id, name) VALUES (1, 'Rutin'), (2, 'Cito'), (3, 'Lain');

-- Receipts: TR-1 three lines, the first two equal; rs/2 late on the last day
-- of March; FK/3 without "RS"; RS/4 without lines; the big one over 15 digits;
-- BP/7 of 300,000 in two lines, realised in two stages.
INSERT INTO strukpelayanan_t (norec, nostruk, nofaktur, tglfaktur, tglstruk, tglspk, tglkontrak, nokontrak, nosppb,
                              keteranganambil, objectruanganfk, objectrekananfk, namarekanan, namapasien_klien,
                              objectpegawaipenanggungjawabfk, totalharusdibayar) VALUES
  ('TR-1', 'RS/1', 'F-1', '2024-03-04', '2024-03-05 10:00', '2024-02-01', '2024-02-20', 'K-1', NULL, 'Diambil',
   50, 1, 'PT Medika', 'Klien', 1, 580000),
  ('TR-2', 'rs/2', 'F-2', '2024-03-30', '2024-03-31 18:00', NULL, NULL, NULL, NULL, NULL, 50, NULL, NULL, NULL,
   NULL, 1000),
  ('TR-3', 'FK/3', 'F-3', '2024-03-09', '2024-03-10 10:00', NULL, NULL, NULL, NULL, NULL, 50, 1, NULL, NULL, NULL, 1),
  ('TR-4', 'RS/4', 'F-4', '2024-03-14', '2024-03-15 10:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, 0),
  ('TR-BIG', 'XX/BIG', 'F-9', '2020-01-01', '2020-01-01 10:00', NULL, NULL, NULL, NULL, NULL, 50, 1, NULL, NULL,
   NULL, 0),
  ('TR-5', 'OP/5', 'F-5', '2024-02-01', '2024-02-01 08:00', NULL, NULL, NULL, NULL, NULL, 50, 1, NULL, NULL, NULL, 0),
  ('TR-6', 'OP/6', 'F-6', '2024-02-10', '2024-02-10 08:00', NULL, NULL, NULL, NULL, NULL, 50, 1, NULL, NULL, NULL, 0),
  ('TR-7', 'BP/7', 'F-7', '2023-06-01', '2023-06-02 10:00', NULL, NULL, NULL, NULL, NULL, 50, 1, NULL, NULL, NULL,
   300000);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectsatuanstandarfk, objectasalprodukfk,
                                    objectjeniskemasanfk, qtyproduk, hargasatuan, hargadiscount, hargatambahan,
                                    hargappn, persendiscount, persenppn, nobatch, tglkadaluarsa, noclosingfk) VALUES
  ('TR-1-L1', 'TR-1', 1, 1, 1, NULL, 10, 15000, 0, 0, 1500, 0, 10, 'b1', '2026-03-01', NULL),
  ('TR-1-L2', 'TR-1', 1, 1, 1, NULL, 10, 15000, 0, 0, 1500, 0, 10, 'b1', '2026-03-01', NULL),
  ('TR-1-L3', 'TR-1', 2, 2, 1, NULL, 100, 2500, 250, 0, 225, 10, 10, NULL, '2027-01-31', NULL),
  ('TR-2-L1', 'TR-2', 3, 2, 1, NULL, 1, 1000, 0, 0, 0, 0, 0, 'h1', NULL, NULL),
  ('TR-3-L1', 'TR-3', 3, 2, 1, NULL, 1, 1, 0, 0, 0, 0, 0, NULL, NULL, NULL),
  ('TR-BIG-L1', 'TR-BIG', 1, 1, 1, NULL, 1, 1234567890123.45, 0, 0, 0, 0, 0, NULL, NULL, NULL),
  ('TR-5-D1', 'TR-5', 1, 1, 1, NULL, 10, 1000, 0, 0, 0, 0, 0, NULL, '2026-01-01', 'CL-1'),
  ('TR-5-D2', 'TR-5', 1, 1, 1, NULL, 10, 1000, 0, 0, 0, 0, 0, NULL, '2026-06-01', 'CL-1'),
  ('TR-6-D1', 'TR-6', 1, 1, 1, NULL, 4, 1000, 0, 0, 0, 0, 0, NULL, '2026-01-01', 'CL-1'),
  ('TR-7-L1', 'TR-7', 1, 1, 1, NULL, 10, 20000, 0, 0, 0, 0, 0, NULL, NULL, NULL),
  ('TR-7-L2', 'TR-7', 2, 2, 1, NULL, 4, 25000, 0, 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO strukrealisasi_t (norec, tglrealisasi) VALUES
  ('RE-1', '2024-03-10 09:00'), ('RE-2', '2023-07-01 09:00'), ('RE-3', '2023-08-15 09:00');
INSERT INTO riwayatrealisasi_t (norec, penerimaanfk, objectstrukrealisasifk) VALUES
  ('RR-1', 'TR-1', 'RE-1'), ('RR-2', 'TR-7', 'RE-3'), ('RR-3', 'TR-7', 'RE-2');

-- Stock rows: in the main store one batch in two spellings, a second batch,
-- a row below zero; a line of TR-2 whose only row is below zero; the depot's
-- rows of two receipts at one price; a row without an origin.
INSERT INTO stokprodukdetail_t (norec, objectprodukfk, objectruanganfk, nostrukterimafk, objectasalprodukfk,
                                qtyproduk, harganetto1, nobatch, tglkadaluarsa) VALUES
  ('ST-1', 1, 50, 'TR-1', 1, 3, 15000, 'ab12', '2026-03-01'),
  ('ST-2', 1, 50, 'TR-1', 1, 4, 15000, 'AB12', '2026-03-01'),
  ('ST-3', 1, 50, 'TR-1', 1, 2, 16000, 'cd34', '2026-04-01'),
  ('ST-4', 1, 50, 'TR-1', 1, -1, 15000, 'ef56', '2026-05-01'),
  ('ST-5', 3, 50, 'TR-2', 1, -1, 500, 'h1', NULL),
  ('ST-6', 2, 60, 'TR-1', 1, 10, 2000, 'x', NULL),
  ('ST-7', 2, 60, 'TR-2', 1, 5, 2000, 'y', NULL),
  ('ST-8', 3, 60, 'TR-1', NULL, 9, 700, 'z', NULL);

-- Orders: OR-1 with two lines, OR-2 without.
INSERT INTO strukorder_t (norec, noorder, tglorder, objectruanganfk, objectruangantujuanfk, objectpegawaiorderfk,
                          jenispermintaanfk, keteranganorder, totalhargasatuan) VALUES
  ('OR-1', 'ORD-1', '2024-03-03 14:05:09', 62, 50, 1, 1, 'Stok ranap', 1000),
  ('OR-2', 'ORD-2', '2024-03-04 08:00', 62, 50, 1, 1, 'Kosong', 500);
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, qtyproduk) VALUES
  ('OR-1-1', 'OR-1', 1, 2), ('OR-1-2', 'OR-1', 2, 3);

-- Issues of January from the main store (KR-1 at 23:59:00, KR-2 without
-- lines at 23:59:30) and one from the IGD depot; requisitions of February.
INSERT INTO strukkirim_t (norec, nokirim, tglkirim, noorderfk, jenispermintaanfk, objectruanganasalfk,
                          objectruangantujuanfk, objectpegawaipengirimfk, objectpegawaipenerimafk,
                          keteranganlainnyakirim) VALUES
  ('KR-1', 'KRM-1', '2024-01-31 23:59:00', 'OR-1', 1, 50, 62, 1, 2, 'Rutin Januari'),
  ('KR-2', 'KRM-2', '2024-01-31 23:59:30', NULL, 1, 50, 62, NULL, NULL, NULL),
  ('KR-3', 'KRM-3', '2024-01-15 10:00', NULL, 1, 60, 62, NULL, NULL, NULL),
  ('AM-1', 'AMP-1', '2024-02-10 10:00', NULL, 1, 50, 62, NULL, NULL, NULL),
  ('AM-2', 'AMP-2', '2024-02-11 10:00', NULL, 3, 50, 62, NULL, NULL, NULL),
  ('AM-3', 'AMP-3', '2024-02-12 10:00', NULL, 2, 50, 61, NULL, NULL, NULL),
  ('AM-4', 'AMP-4', '2024-02-13 10:00', NULL, 2, 50, 60, NULL, NULL, NULL);
INSERT INTO kirimproduk_t (norec, nokirimfk, objectprodukfk, nostrukterimafk, qtyproduk, qtyorder, hargasatuan) VALUES
  ('KR-1-1', 'KR-1', 1, 'TR-1', 5, 6, 15000),
  ('KR-1-2', 'KR-1', 2, 'TR-1', 0, 3, 2500),
  ('KR-1-3', 'KR-1', 3, 'TR-1', 2, 2, 700),
  ('KR-1-4', 'KR-1', 3, 'TR-2', 1, 1, 500),
  ('KR-3-1', 'KR-3', 1, 'TR-1', 1, 1, 15000),
  ('AM-1-1', 'AM-1', 1, 'TR-1', 2, 2, 1000),
  ('AM-1-2', 'AM-1', 2, 'TR-1', 2, 2, 1000),
  ('AM-1-3', 'AM-1', 3, 'TR-1', 1, 1, 500),
  ('AM-1-4', 'AM-1', 1, 'TR-1', 3, 3, 0),
  ('AM-1-5', 'AM-1', 2, 'TR-1', 0, 1, 900),
  ('AM-2-1', 'AM-2', 1, 'TR-1', 1, 1, 1000),
  ('AM-3-1', 'AM-3', 1, 'TR-1', 1, 1, 1000),
  ('AM-4-1', 'AM-4', 3, 'TR-1', 4, 4, 250);

-- Closings: CL-1 late on the last day of March with opname lines of two
-- receipts, CL-2 in March without lines.
INSERT INTO strukclosing_t (norec, tglclosing) VALUES ('CL-1', '2024-03-31 20:00'), ('CL-2', '2024-03-15 08:00');
INSERT INTO stokprodukdetailopname_t (norec, noclosingfk, nostrukterimafk, objectprodukfk, objectruanganfk,
                                      qtyproduksystem, qtyprodukreal, harganetto1) VALUES
  ('OP-1', 'CL-1', 'TR-5', 1, 50, 10, 9, 1000),
  ('OP-2', 'CL-1', 'TR-5', 2, 50, 5, 5, 2000),
  ('OP-3', 'CL-1', 'TR-6', 1, 50, 4, 4, 1000),
  ('OP-4', 'CL-1', 'TR-5', 3, 60, 7, 6, 300);
INSERT INTO rekappersediaan_t (norec, produkfk, objectruanganfk, strukclosingfk, bawal, hargaawal, jumlahawal,
                               bpenerimaan, hargapenerimaan, jumlahpenerimaan, bpengeluaran, hargapengeluaran,
                               jumlahpengeluaran, bakhir, hargaakhir, jumlahakhir, sumberdana) VALUES
  ('RP-1', 1, 50, 'CL-1', 1, 1000, 1000, 20, 1000, 20000, 5, 1000, 5000, 16, 1000, 16000, 'APBD'),
  ('RP-2', 2, 60, 'CL-1', 0, 2000, 0, 10, 2000, 20000, 3, 2000, 6000, 7, 2000, 14000, 'BLUD');

INSERT INTO tempriwayatpersediaan_t (norec, idriwayat, objectprodukfk, namaproduk, kodebmn, satuanstandar, tglstruk,
                                     harga, qtyawal, ttlawal, qtymasuk, ttlmasuk, qtykeluar, ttlkeluar, qtyakhir,
                                     ttlakhir) VALUES
  ('H-1-1', 'H-1', 1, 'Kasa', 'BMN-1', 'Box', '2024-03-05', 1000, 0, 0, 20, 20000, 0, 0, 20, 20000),
  ('H-1-2', 'H-1', 1, 'Kasa', 'BMN-1', 'Box', '2024-03-12', 1000, 20, 20000, 0, 0, 5, 5000, 15, 15000),
  ('H-2-1', 'H-2', 2, 'Spuit', 'BMN-2', 'Pcs', '2024-03-06', 2000, 0, 0, 1, 2000, 0, 0, 1, 2000);
)sql";

} // namespace

// Shared by every suite built on this fixture. ProcurementTest's own SetUpTestSuite writes the
// same member, so SetUp sees the values of the suite now running, loaded just before that suite's
// first test.
testsupport::DbValues LogisticsTest::values;

// Runs once before the suite's first test, so the rows are inserted once per suite and not once
// per test.
void LogisticsTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

void LogisticsTest::SetUp() {
    // Ends the test here when no database is reachable, before any environment is set up.
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE stops this SetUp when an assertion inside setUpEnvironment fails
    // fatally, so the test body never runs over a half-built environment.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, kPrinters, {.applicationVersion = kVersion, .beginCall = true}));
}

// Google Test runs this after every test, a failed one included, so the next SetUp starts from a
// torn-down environment.
void LogisticsTest::TearDown() {
    tearDownEnvironment();
}

// With no job recorded it returns a default-built job, so callers can still read its document
// after the EXPECT_EQ has marked the test failed.
const platform::printing::RecordedJob& LogisticsTest::onlyJob() {
    // Static because the reference returned must outlive the call, which a local would not.
    static const platform::printing::RecordedJob none;
    // A non-fatal check: with two or more jobs the test fails but still gets the first one.
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

} // namespace logisticstest
