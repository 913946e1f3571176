/*
 * Fills the test database once per suite and gives each test the sheet printers, a user store file
 * inside the test's own directory and an already opened call. Tests then alternate nextCall, a
 * print method, endRequest and a look at outcome() and onlyJob(). Clearing the recorder in
 * nextCall is what lets onlyJob count just the last call's jobs. The user store is pointed at the
 * test directory in SetUp and released in TearDown, before the environment itself is torn down.
 */
#include "tests/departments/registration/sheets_fixture.h"

#include "service/settings/UserStore.h"

#include <QCoreApplication>

namespace registrationsheets {

namespace {

// Each row is shaped for a case the sheets must handle. Sex 3 has the report display 'p'. IGD has
// no kdinternal. Siti's registration also has a later ward visit (APD-5). PP-1 has two role-4
// staff, PPP-9 and PPP-1, and two component-94 rows, PPD-1 and PPD-9. PP-2 has only a selling
// price, PP-5 has a null quantity, and PP-6 is priced at 1000.50. The deposit product 402611 also
// carries its own component row (PPD-7) with a large price.
const char* kFixture = R"sql(
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES
  (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P'), (3, 'Tidak diketahui', 'p');
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat'), (35, 'ICU');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, kdinternal) VALUES
  (1, 'Poli Umum', 18, 'UMU'), (2, 'Melati', 16, 'MEL'), (3, 'IGD', 24, NULL);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (1, 'dr. Sari Utami', '198001012005012001'), (2, 'Rina Kartika', NULL), (3, 'dr. Bagus Pratama', NULL),
  (4, 'dr. Andi Wijaya', NULL);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Kamar 101');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (1, 'Datang Sendiri');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'BPJS Kesehatan');
INSERT INTO produk_m (id, namaproduk) VALUES
  (402611, 'Deposit Pasien'), (10, 'Konsultasi Dokter'), (12, 'Rontgen Thorax'), (20, 'Appendektomi');
INSERT INTO agama_m (id, agama) VALUES (1, 'Islam');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1, 'Wiraswasta');
INSERT INTO kebangsaan_m (id, name) VALUES (1, 'WNI');
INSERT INTO statusperkawinan_m (id, statusperkawinan) VALUES (1, 'Kawin');
INSERT INTO pendidikan_m (id, pendidikan) VALUES (1, 'SMA');
INSERT INTO tempattidur_m (id, nomorbed) VALUES (1, 3);
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (1, 'J06.9', 'ISPA'), (2, 'K35', 'Appendisitis akut');

-- Budi has every master and two address rows (the first by id prints); Siti
-- has no birth date, father, master or address; Ani's sex is neither 1 nor 2.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaayah, namakeluarga, tempatlahir,
                      objectagamafk, objectpekerjaanfk, objectkebangsaanfk, objectstatusperkawinanfk,
                      objectpendidikanfk, notelepon, nohp, nobpjs, noasuransilain) VALUES
  (1, '12345678', 'Budi Santoso', '1990-11-05', 1, 'Slamet', 'Santoso', 'Velmara', 1, 1, 1, 1, 1, '022-555', '0812-1111',
   '0001234', NULL),
  (2, '123456', 'Siti Aminah', NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, '1234567890', 'Ani', '2001-02-03', 3, 'Joko', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kotakabupaten, kecamatan, namadesakelurahan) VALUES
  (1, 1, 'Jl. Kenari 5', 'Velmara', 'Sekar', 'Wangi'), (2, 1, 'Jl. Kos 7', NULL, NULL, NULL);

-- Budi: an inpatient stay at 14:30 with an earlier outpatient visit; Siti:
-- an outpatient registration with a later ward visit; Ani: a ward stay.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk,
                            objectpegawaifk, objectkelasfk, objectrekananfk) VALUES
  ('PD-1', '2501000201', '2025-01-06 14:30', 1, 2, 2, 1, 1, 1),
  ('PD-2', '2501000202', '2025-01-07 08:05', 2, 1, 1, NULL, NULL, NULL),
  ('PD-3', '2501000203', '2025-01-08 10:00', 3, 2, 1, 3, 1, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkelasfk,
                                      objectkamarfk, objectasalrujukanfk, nobed, objectruanganasalfk, tglmasuk,
                                      tglregistrasi) VALUES
  ('APD-1', 'PD-1', 2, 3, 1, 1, 1, 1, 3, '2025-01-06 15:00', '2025-01-06 14:30'),
  ('APD-2', 'PD-1', 1, 4, NULL, NULL, NULL, NULL, NULL, NULL, '2025-01-05 09:00'),
  ('APD-3', 'PD-2', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2025-01-07 08:05'),
  ('APD-5', 'PD-2', 2, NULL, 1, NULL, NULL, NULL, 1, '2025-01-07 12:00', '2025-01-07 12:00'),
  ('APD-4', 'PD-3', 2, 3, 1, NULL, NULL, NULL, NULL, '2025-01-08 10:00', '2025-01-08 10:00');

-- The operation (two role-4 staff: the lowest norec names it), a consultation
-- priced only by its selling price, the deposit, an X-ray in the clinic, and
-- a line without a quantity; Ani's ward stay one line of half a rupiah.
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual,
                               hargadiscount, jasa) VALUES
  ('PP-1', 'APD-1', 20, '2025-01-06 16:00', 2, 100000, 110000, 5000, NULL),
  ('PP-2', 'APD-1', 10, '2025-01-06 15:30', 1, NULL, 50000, NULL, NULL),
  ('PP-3', 'APD-1', 402611, '2025-01-06 15:10', 1, 1000000, 1000000, NULL, NULL),
  ('PP-4', 'APD-2', 12, '2025-01-05 09:30', 3, 150000, 150000, 1000, NULL),
  ('PP-5', 'APD-2', 10, '2025-01-05 09:40', NULL, 9000, 9000, NULL, 5000),
  ('PP-6', 'APD-4', 10, '2025-01-08 10:30', 1, 1000.50, 1000.50, NULL, NULL);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('PPP-9', 'PP-1', 4, 4), ('PPP-1', 'PP-1', 1, 4), ('PPP-3', 'PP-4', 2, 1);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah) VALUES
  ('PPD-1', 'PP-1', 94, 70000, 2000, 2), ('PPD-9', 'PP-1', 94, 99999, NULL, 2),
  ('PPD-2', 'PP-1', 38, 20000, NULL, 2), ('PPD-3', 'PP-1', 35, 30000, NULL, 2), ('PPD-4', 'PP-1', 21, 15000.5, NULL, 1),
  ('PPD-5', 'PP-2', 94, NULL, NULL, 1),
  ('PPD-6', 'PP-4', 38, 1000, NULL, 3),
  ('PPD-7', 'PP-3', 38, 999999, NULL, 1);
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, objectdiagnosafk, objectjenisdiagnosafk) VALUES
  ('DDP-1', 'APD-1', 2, 1), ('DDP-2', 'APD-1', 1, 2);
)sql";

} // namespace

// Loaded once by SetUpTestSuite and handed to every test's environment, so all tests in the suite
// see the same fixture values.
testsupport::DbValues SheetTest::values;

void SheetTest::SetUpTestSuite() {
    // Runs once per suite: the whole script is loaded a single time rather than before each test.
    values = testsupport::department::loadFixture(kFixture);
}

void SheetTest::SetUp() {
    // Checked before anything is built, so the environment, printers and user store are only set
    // up when the database requirement holds.
    REQUIRE_DATABASE();
    // beginCall is set so a test's first print call needs no nextCall. Fatal failures inside
    // setUpEnvironment abort SetUp here instead of letting the test body run on a half-built
    // environment.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
    // The user store file lives in this test's directory, so settings written by one test never
    // reach another.
    service::settings::SetUserStoreFile(dir.filePath("VORTA.conf"));
}

void SheetTest::TearDown() {
    // Released before tearDownEnvironment, so the store no longer points into this test's
    // directory once that directory is handled.
    service::settings::SetUserStoreFile({});
    tearDownEnvironment();
}

void SheetTest::nextCall() {
    // Emptying the recorder first means onlyJob and jobs() afterwards see only what the coming
    // call sends. beginCall then resets the outcome the router reads.
    recorder.clear();
    report_window::beginCall();
}

const platform::printing::RecordedJob& SheetTest::onlyJob() {
    // Returned when nothing was recorded, so callers read empty fields instead of dereferencing an
    // empty list. The EXPECT_EQ has already marked the test failed in that case.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    // With two or more jobs, the first is returned after the failed expectation, so the test can
    // go on checking it.
    return recorder.jobs().isEmpty() ? none : recorder.jobs().first();
}

void SheetTest::endRequest() {
    // Delivers only the DeferredDelete events posted so far, so objects released with deleteLater
    // during the call are destroyed as they would be when a request ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace registrationsheets
