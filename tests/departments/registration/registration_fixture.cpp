/*
 * Gives the registration document tests a shared database and a fresh environment per test. The
 * fixture SQL is loaded once per suite into the static `values`, and every test's SetUp hands
 * `values` to `setUpEnvironment` along with the printers. SetUp then points the user store at a
 * file in the test's `dir`, and TearDown undoes both steps in reverse order. Tests read the single
 * printed job through `onlyJob` and flush deferred deletions with `endRequest`. `decodeBarcodes`
 * forwards to the shared department helper.
 */
#include "tests/departments/registration/registration_fixture.h"

#include "service/settings/UserStore.h"

#include <QCoreApplication>

namespace registrationdocs {

namespace {

// The rows refer to each other by key: visits name a registration's `norec` (such as 'PD-1'),
// services name a visit's `norec` (such as 'APD-1'), and orders name an order `norec`. Renaming a
// key means changing every row that points at it. This is a raw string literal, so the
// multi-statement SQL reaches `loadFixture` unescaped, in one piece.
const char* kFixture = R"sql(
INSERT INTO profile_m (id, namalengkap) VALUES (7, 'RS Mitra Velmara'), (8, NULL);
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, kodeexternal, kdinternal) VALUES
  (1, 'Poli Umum', 18, 'UMU', 'INT-UMU'), (2, 'Melati', 16, NULL, NULL), (3, 'IGD', 24, 'IGD', NULL),
  (4, 'Poli Gigi', 18, 'GIG', NULL), (5, 'Radiologi', 18, NULL, NULL);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS'), (15, 'BPJS PBI');
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Sari Utami'), (2, 'Rina Kartika'), (3, NULL);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Kamar 101');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (1, 'Datang Sendiri');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'BPJS Kesehatan');
INSERT INTO produk_m (id, namaproduk) VALUES
  (402611, 'Deposit Pasien'), (10, 'Konsultasi Dokter Umum'), (11, 'Paracetamol 500 mg'), (12, 'Rontgen Thorax');

-- Budi has two address rows (the first by id prints), Siti none; Ani's record number is no number.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaayah) VALUES
  (1, '00012345', 'Budi Santoso', '1980-05-17', 1, 'Slamet'),
  (2, '00020002', 'Siti Aminah', NULL, 2, NULL),
  (3, 'A-77', 'Ani', '2001-02-03', 2, NULL),
  (4, '00040004', NULL, '1999-09-09', 1, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES
  (1, 1, 'Jl. Kenari 5', '0812-1111'), (2, 1, 'Jl. Kos 7', '0812-2222');

-- Budi: today's visit (reserved, numbered), an older outpatient visit, an
-- inpatient stay of profile 21 and a later one of another profile, and a
-- registration without a numbered visit. Siti: one outpatient visit at a
-- time with seconds, one emergency visit. Registration 2501000109 has no employee.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectruanganasalfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectdokterpemeriksafk, statusschedule,
                            statuspasien, kdprofile, objectrekananfk, objectkelasfk) VALUES
  ('PD-1', '2501000101', '2025-01-06 08:15:00', 1, 1, 1, 2, 1, 2, 'RSV-1', 'LAMA', 21, 1, 1),
  ('PD-OLD', '2412000050', '2024-12-10 09:00:00', 1, 1, 1, 1, 1, NULL, NULL, 'LAMA', 21, NULL, NULL),
  ('PD-RI', '2411000020', '2024-11-01 10:00:00', 1, 2, 2, 1, 1, NULL, NULL, 'LAMA', 21, NULL, 1),
  ('PD-RI7', '2411000030', '2024-11-20 10:00:00', 1, 2, 2, 1, 1, NULL, NULL, 'LAMA', 7, NULL, 1),
  ('PD-NOQ', '2501000104', '2025-01-07 10:00:00', 1, 1, 1, 1, 1, NULL, NULL, NULL, 21, NULL, NULL),
  ('PD-SEC', '2501000102', '2025-01-06 09:30:42', 2, 1, 1, 15, 1, NULL, NULL, 'BARU', 21, NULL, NULL),
  ('PD-IGD', '2501000103', '2025-01-08 23:10:00', 2, 3, 3, 1, NULL, NULL, NULL, 'LAMA', 21, NULL, NULL),
  ('PD-NOEMP', '2501000109', '2025-01-09 10:00:00', 4, 1, 1, 1, NULL, NULL, NULL, 'BARU', 21, NULL, NULL),
  ('PD-ANI', '2501000110', '2025-01-09 11:00:00', 3, 1, 1, 2, 1, NULL, NULL, 'BARU', 21, NULL, NULL);

INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi) VALUES
  ('APR-1', 'RSV-1', '2025-01-05 10:00:00');

INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkelasfk,
                                      objectasalrujukanfk, objectkamarfk, tglregistrasi, noantrian, nomasuk) VALUES
  ('APD-1', 'PD-1', 1, 1, 1, 1, 1, '2025-01-06 08:15:00', 7, 12),
  ('APD-1G', 'PD-1', 4, NULL, NULL, NULL, NULL, '2025-01-06 09:00:00', 3, NULL),
  ('APD-NOQ', 'PD-NOQ', 1, 1, NULL, NULL, NULL, '2025-01-07 10:00:00', 5, NULL),
  ('APD-SEC', 'PD-SEC', 1, 1, NULL, NULL, NULL, '2025-01-06 09:30:42', 45, 3),
  ('APD-IGD', 'PD-IGD', 3, NULL, NULL, NULL, NULL, '2025-01-08 23:10:00', 123, 1),
  ('APD-OLD', 'PD-OLD', 1, 1, NULL, NULL, NULL, '2024-12-10 09:00:00', 2, 1),
  ('APD-ANI', 'PD-ANI', 1, 1, NULL, NULL, NULL, '2025-01-09 11:00:00', 7, 4);

-- Budi's services today: a consultation, a prescription line, the deposit, and an X-ray in the dental room.
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual,
                               hargadiscount, strukresepfk) VALUES
  ('PP-1', 'APD-1', 10, '2025-01-06 08:30', 1, 50000, 50000, NULL, NULL),
  ('PP-2', 'APD-1', 11, '2025-01-06 08:40', 10, NULL, 500, NULL, 'SR-1'),
  ('PP-3', 'APD-1', 402611, '2025-01-06 08:20', 1, 1000000, 1000000, NULL, NULL),
  ('PP-4', 'APD-1G', 12, '2025-01-06 09:10', 1, 150000, 150000, 10000, NULL);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('PPP-1', 'PP-1', 1, 4), ('PPP-2', 'PP-4', 2, 1);

INSERT INTO asuransipasien_m (id, namapeserta, tgllahir, jenispeserta, kdprovider, nmprovider, objectkelasdijaminfk,
                              notelpmobile) VALUES
  (1, 'BUDI SANTOSO', '1980-05-17', 'PBI (APBN)', '0301R001', 'Puskesmas Velmara', 1, '0812-1111'),
  (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (1, 'J06.9', 'Acute upper respiratory infection');
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep, tanggalsep, nokepesertaan, norujukan,
                                 objectasuransipasienfk, diagnosisfk, ppkrujukan, catatan, polirujukankode,
                                 polirujukannama, penjaminlaka, prolanisprb, namadjpjpmelayanni) VALUES
  ('PA-1', 'PD-1', '0301R0010125V000001', '2025-01-06', '0001234567890', 'RJ-01', 1, 1, 'Puskesmas Velmara',
   'kontrol', NULL, NULL, '2', 'PRB', 'dr. Sari Utami'),
  ('PA-ANI', 'PD-ANI', NULL, NULL, '0001234567890', NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PA-SEC', 'PD-SEC', '0301R0010125V000002', NULL, NULL, NULL, 2, NULL, NULL, NULL, 'XYZ', NULL, '5', NULL,
   NULL),
  ('PA-IGD', 'PD-IGD', '0301R0010125V000003', '2025-01-08', NULL, NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL);

-- Orders to a support unit: one with services, one without, one of a registration without an employee.
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, tglorder, objectruanganfk, objectruangantujuanfk,
                          objectpegawaiorderfk) VALUES
  ('SO-1', 'OR2501000001', 'PD-1', '2025-01-06 08:45', 1, 5, 1),
  ('SO-2', 'OR2501000002', 'PD-1', '2025-01-06 08:50', 1, 5, 1),
  ('SO-3', 'OR2501000003', 'PD-NOEMP', '2025-01-09 10:10', 1, 5, 1);
INSERT INTO orderpelayanan_t (norec, noorderfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                              tglpelayanan) VALUES
  ('OP-1', 'SO-1', 12, 2, 150000, 5000, '2025-01-06 08:46'),
  ('OP-2', 'SO-1', 10, 1, NULL, NULL, '2025-01-06 08:47'),
  ('OP-3', 'SO-1', 402611, 1, 1000000, NULL, '2025-01-06 08:48'),
  ('OP-4', 'SO-3', 12, 1, 150000, NULL, '2025-01-09 10:11');

-- A discharged registration of Budi for the plain-text slip: two lines, the second by two officers.
INSERT INTO jenispetugaspelaksana_m (id, jenispetugaspe) VALUES (1, 'Perawat'), (4, 'Dokter');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, kdprofile) VALUES
  ('PD-DIS', '2412000060', '2024-12-20 08:00', '2024-12-20 12:00', 1, 1, 1, 21);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk) VALUES
  ('APD-DIS', 'PD-DIS', 1, 1);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('PP-D1', 'APD-DIS', 10, '2024-12-20 08:30', 1, 50000), ('PP-D2', 'APD-DIS', 12, '2024-12-20 09:00', 1, 150000);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('PPP-D1', 'PP-D1', 1, 4), ('PPP-D2', 'PP-D2', 1, 4), ('PPP-D3', 'PP-D2', 2, 1);
)sql";

} // namespace

// Static, so it is filled once by SetUpTestSuite and shared by every test of the suite. Each SetUp
// passes it to `setUpEnvironment`.
testsupport::DbValues DocumentTest::values;

// gtest calls this once before the suite's first test, so the fixture rows are inserted once
// rather than for every test.
void DocumentTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

void DocumentTest::SetUp() {
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE returns from SetUp when `setUpEnvironment` fails fatally, so the
    // user store below is then left unredirected.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
    // Each test reads and writes its own settings file under `dir`, so settings saved by one test
    // cannot reach another.
    service::settings::SetUserStoreFile(dir.filePath("VORTA.conf"));
}

void DocumentTest::TearDown() {
    // Clearing the path first undoes SetUp in reverse order, before the environment that owns
    // `dir` is torn down.
    service::settings::SetUserStoreFile({});
    tearDownEnvironment();
}

// EXPECT rather than ASSERT: a wrong job count is recorded as a failure, but the caller still gets
// a job to inspect. With zero jobs it gets the static empty `none`, so reading its fields never
// touches an empty list. With two or more jobs it gets the first one.
const platform::printing::RecordedJob& DocumentTest::onlyJob() {
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().first();
}

void DocumentTest::endRequest() {
    // A null receiver with DeferredDelete makes Qt run every pending deleteLater, so objects that
    // a request scheduled for deletion are destroyed before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace registrationdocs

#include "platform/document/DocumentPainter.h"

namespace registrationdocs {

// Lets the tests call the shared barcode decoder by this namespace's name, passing the document, a
// directory and the page index through unchanged.
QStringList decodeBarcodes(const platform::document::RenderedDocument& doc, const QString& dir, int page) {
    return testsupport::department::decodeBarcodes(doc, dir, page);
}

} // namespace registrationdocs
