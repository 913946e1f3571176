/*
 * Builds the shared pharmacy database once per suite from one SQL fixture and prepares each test
 * around it. SetUpTestSuite loads the fixture into the static values. Each SetUp hands those
 * values, the printer table and the version string to setUpEnvironment, then resets the drawing
 * printer. TearDown resets that printer again before tearing the environment down. onlyJob reads
 * back the single job a call sent.
 */
#include "tests/departments/pharmacy/PharmacyFixture.h"

#include "platform/printing/Printer.h"

namespace pharmacytest {

namespace {

// Besides the cases the inline notes name, the rows hold more edge cases. SR-31's chronic lines
// sit in pelayananpasienobatkronis_t beside its ordinary line PP-31A. SP-NL2 has an internal
// number and a phone where SP-OB1 has '-' and NULL. RT-32 has neither staff nor room. Queue row
// AA-2 has an empty noresep. Of the drug-form details, FOD-2 has no route, pharmacist or nurse and
// all four time flags 0, while FOD-3 sets only ispagi and leaves the others NULL.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES
  (30, 'dr. Hana Pratiwi'), (31, 'dr. Bima Santoso, Sp.PD'), (32, 'Apt. Rina Kusuma'), (33, 'Ns. Dedi Irawan');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (30, 'Umum/Pribadi'), (31, 'BPJS');
INSERT INTO rekanan_m (id, namarekanan) VALUES (30, 'BPJS Kesehatan');
INSERT INTO ruangan_m (id, namaruangan) VALUES (30, 'Poli Penyakit Dalam'), (31, 'Apotek Rawat Jalan');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Kapsul'), (3, 'Gram');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Racikan'), (2, 'Non Racikan');
INSERT INTO routefarmasi (id, name) VALUES (1, 'Oral');
INSERT INTO produk_m (id, namaproduk, keterangan) VALUES
  (30, 'Paracetamol 500 mg', 'Sesudah makan'), (31, 'Amoxicillin 500 mg', NULL), (33, 'Laktosa', NULL),
  (34, 'Metformin 500 mg', 'Bersama makan'), (10013803, 'Jasa Pelayanan Resep', NULL);

-- Sri: one address; Agus: two; Rudi: none; Tini: a name that holds ZPL commands.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, nohp, notelepon) VALUES
  (30, '00030001', 'Sri Wahyuni', '2000-03-15', 2, '0812-0000-0030', '022-3030'),
  (31, '00030002', 'Agus Salim', '1970-01-01', 1, NULL, NULL),
  (32, '00030003', 'Rudi Hartono', '1990-06-30', 1, NULL, NULL),
  (33, '00030004', 'Tini ^XZ~ Lestari', '1985-07-09', 2, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES
  (30, 30, 'Jl. Mawar 1', '0812-1111'), (31, 31, 'Jl. Kenanga 2', NULL), (32, 31, 'Jl. Kenanga 4', NULL);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectrekananfk, statusschedule,
                            statuspasien) VALUES
  ('PD-30', '2405000030', '2024-05-20 09:00', 30, 30, 30, 31, NULL, 'RSV-1', 'BARU'),
  ('PD-31', '2405000031', '2024-05-20 09:30', 31, 30, 31, 31, 30, NULL, 'LAMA'),
  ('PD-32', '2405000032', '2024-05-21 09:00', 32, 30, 30, NULL, NULL, NULL, 'LAMA'),
  ('PD-33', '2405000033', '2024-05-21 10:00', 33, 30, 30, NULL, NULL, NULL, 'BARU');
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi) VALUES
  ('APR-1', 'RSV-1', '2024-05-19 15:00');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, noantrian) VALUES
  ('APD-30', 'PD-30', 30, 31, 7), ('APD-31', 'PD-31', 30, 31, 8),
  ('APD-32', 'PD-32', 30, NULL, 9), ('APD-33', 'PD-33', 30, NULL, 10);

-- SR-30: no flags set; SR-30B: claimed, not pending; SR-30C: pending as a bill;
-- SR-31: BPJS chronic, claimed and pending; SR-33: the labels'.
INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk, isklaim,
                          daribillgantung, isobatkronis) VALUES
  ('SR-30', 'R/2405/0030', '2024-05-20 10:00', 31, 30, 'APD-30', NULL, NULL, NULL),
  ('SR-30B', 'R/2405/0035', '2024-05-20 11:00', 31, 30, 'APD-30', true, false, false),
  ('SR-30C', 'R/2405/0036', '2024-05-20 12:00', 31, 30, 'APD-30', false, true, false),
  ('SR-31', 'R/2405/0031', '2024-05-20 10:30', 31, 30, 'APD-31', true, true, true),
  ('SR-32', 'R/2405/0032', '2024-05-21 09:30', 31, 30, 'APD-32', NULL, NULL, NULL),
  ('SR-33', 'R/2405/0033', '2024-05-21 10:30', 31, 30, 'APD-33', NULL, NULL, NULL);

-- SR-30: recipes 1, 2 and 10 (a text order would put 10 before 2); recipe 10
-- is a mixture ingredient of quantity 0 carrying the mixing charge; and the fee.
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, tglpelayanan, jumlah, hargasatuan,
                               hargajual, hargadiscount, jasa, rke, jeniskemasanfk, satuanviewfk, qtydetailresep,
                               aturanpakai, keteranganpakai2) VALUES
  ('PP-30A', 'APD-30', 'SR-30', 31, '2024-05-20 10:05', 10, 2000, 2000, NULL, NULL, '2', 2, 2, 12, '3 x 1', 'Habiskan'),
  ('PP-30B', 'APD-30', 'SR-30', 30, '2024-05-20 10:05', 10, 1000, 1000, 100, 500, '1', 2, 1, 10, '3 x 1', NULL),
  ('PP-30C', 'APD-30', 'SR-30', 33, '2024-05-20 10:05', 0, 500, 500, NULL, 3000, '10', 1, 3, 0, NULL, NULL),
  ('PP-30D', 'APD-30', 'SR-30', 10013803, '2024-05-20 10:05', 1, 5000, 5000, NULL, NULL, '1', 2, 1, 1, NULL, NULL),
  ('PP-35A', 'APD-30', 'SR-30B', 30, '2024-05-20 11:05', 4, 1000, 1000, NULL, NULL, '3', 2, 1, 4, '2 x 1', NULL),
  ('PP-36A', 'APD-30', 'SR-30C', 34, '2024-05-20 12:05', 5, 1500, 1500, NULL, NULL, '4', 2, 1, 5, '1 x 1', NULL),
  ('PP-31A', 'APD-31', 'SR-31', 34, '2024-05-20 10:35', 30, 1500, 1500, 0, 0, '1', 2, 1, 30, '1 x 1', NULL),
  ('PP-33A', 'APD-33', 'SR-33', 30, '2024-05-21 10:35', 10, 1000, 1000, NULL, NULL, '1', 2, 1, 10, '3 x 1 tablet', NULL),
  ('PP-33B', 'APD-33', 'SR-33', 31, '2024-05-21 10:35', 15, 2000, 2000, NULL, NULL, '2', 2, 2, 15, '2 x 1', 'Habiskan');
INSERT INTO pelayananpasienobatkronis_t (norec, noregistrasifk, strukresepfk, produkfk, tglpelayanan, jumlah,
                                         hargasatuan, hargajual, hargadiscount, jasa, rke, jeniskemasanfk,
                                         satuanviewfk, qtydetailresep) VALUES
  ('PPK-31A', 'APD-31', 'SR-31', 34, '2024-05-20 10:40', 30, 1500, 1500, NULL, 1500, '1', 2, 1, 60),
  ('PPK-31B', 'APD-31', 'SR-31', 10013803, '2024-05-20 10:40', 1, 5000, 5000, NULL, NULL, '2', 2, 1, 1);

-- Sales: an "OB" sale without discounts or extra charges on its first line,
-- and a sale of another number.
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglfaktur, tglstruk, namapasien_klien, noteleponfaks,
                              namatempattujuan, namarekanan, objectpegawaipenanggungjawabfk, objectruanganfk) VALUES
  ('SP-OB1', 'OB2405000001', '-', '2024-05-21', '2024-05-21 11:00', 'Pembeli Umum', NULL, 'Klinik Sehat', NULL, 32, 31),
  ('SP-NL2', 'NL2405000002', 'INT-9', '2024-05-22', '2024-05-22 11:00', 'CV Sentosa', '022-999', 'Gudang', 'CV Sentosa',
   32, 31);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, resepke, objectjeniskemasanfk) VALUES
  ('SPD-1', 'SP-OB1', 30, 5, 1000, NULL, NULL, '1', 2),
  ('SPD-2', 'SP-OB1', 31, 2, 2000, 200, 500, '2', 2),
  ('SPD-3', 'SP-OB1', 10013803, 1, 3000, NULL, NULL, '3', 2),
  ('SPD-4', 'SP-NL2', 34, 3, 1500, 0, 0, '1', 2);

-- Returns: of Sri's prescription (one address, two lines), of Agus's (two
-- addresses, one line), of a sale (no patient), one without lines, and a
-- second of Sri's whose recipes are 10, 2 and one numbered R1.
INSERT INTO strukretur_t (norec, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk,
                          keteranganlainnya) VALUES
  ('RT-30', 'RET/2405/0001', '2024-05-22 09:00', 'SR-30', 32, 31, 'Salah obat'),
  ('RT-31', 'RET/2405/0002', '2024-05-22 09:10', 'SR-31', 32, 31, NULL),
  ('RT-OB', 'RET/2405/0003', '2024-05-22 09:20', NULL, 32, 31, NULL),
  ('RT-32', 'RET/2405/0004', '2024-05-22 09:30', 'SR-32', NULL, NULL, NULL),
  ('RT-33', 'RET/2405/0005', '2024-05-22 09:40', 'SR-30', 32, 31, NULL);
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, rke, jumlah, hargasatuan) VALUES
  ('PPR-1', 'RT-30', 31, 2, '2', 4, 2000), ('PPR-2', 'RT-30', 30, 2, '1', 2, 1000),
  ('PPR-3', 'RT-31', 34, 2, '1', 10, 1500), ('PPR-4', 'RT-OB', 30, 2, '1', 1, 1000),
  ('PPR-5', 'RT-33', 34, 2, 'R1', 1, 1500), ('PPR-6', 'RT-33', 30, 2, '10', 1, 1000),
  ('PPR-7', 'RT-33', 31, 2, '2', 1, 2000);

INSERT INTO antrianapotik_t (norec, noantri, jenis, tglresep, noresep) VALUES
  ('AA-1', '12', 'B', '2024-05-20 10:00', 'R/2405/0030'),
  ('AA-2', '3', 'A', '2024-05-21 10:30', '');

-- Two drug forms of Sri's registration; none of Agus's.
INSERT INTO formulirobat_t (norec, norec_pd, alergi) VALUES ('FO-1', 'PD-30', 'Penisilin'), ('FO-2', 'PD-30', 'Tidak ada');
INSERT INTO formulirobatdetail_t (norec, formulirobatfk, produkfk, dosis, routefk, tglpelayanan, pegawaifarmasifk,
                                  perawatfk, ispagi, issiang, issore, ismalam) VALUES
  ('FOD-1', 'FO-1', 30, '500 mg', 1, '2024-05-20 14:30', 32, 33, 1, 1, 1, 1),
  ('FOD-2', 'FO-1', 31, '500 mg', NULL, '2024-05-21 02:30', NULL, NULL, 0, 0, 0, 0),
  ('FOD-3', 'FO-2', 34, '500 mg', 1, '2024-05-22 08:00', 32, 33, 1, NULL, NULL, NULL);
)sql";

} // namespace

// Filled once per suite and then read by every SetUp, so the SQL fixture runs once rather than
// before each test.
testsupport::DbValues PharmacyTest::values;

// Runs once, before the suite's first test and before any SetUp reads values.
void PharmacyTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

void PharmacyTest::SetUp() {
    REQUIRE_DATABASE();
    // Wrapping the call makes a fatal failure inside setUpEnvironment end SetUp here, so the test
    // body does not run on a half-built environment.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, kPrinters, {.applicationVersion = kVersion, .beginCall = true}));
    // The drawing printer's choice lasts a run: each test starts from the default.
    platform::printing::printer().reset();
}

void PharmacyTest::TearDown() {
    // Resetting again on the way out means a printer chosen in the last test of this suite cannot
    // reach fixtures whose own SetUp does not reset it.
    platform::printing::printer().reset();
    tearDownEnvironment();
}

// The check is EXPECT, not ASSERT, so the test goes on after a wrong count. With two or more jobs
// the first is returned.
const platform::printing::RecordedJob& PharmacyTest::onlyJob() {
    // A function-local static gives the empty case a default job whose reference stays valid after
    // return. A test with no job then fails on its field checks instead of reading an empty list.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

} // namespace pharmacytest
