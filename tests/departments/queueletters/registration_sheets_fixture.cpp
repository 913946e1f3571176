/*
 * Loads the registration-sheet fixture once per suite into the shared values. For each test it
 * builds the environment with the sheet printers of kPrinters and installs the letterhead with its
 * government name and address line. No clock, user store or printer reset is set up, so TearDown
 * only tears the environment down. Tests drive the windows through the header's call template,
 * which empties the recorder, begins a call, turns a thrown exception into a failed outcome and
 * runs deferred deletions. onlyJob then returns the single job of that call.
 */
#include "tests/departments/queueletters/registration_sheets_fixture.h"

#include "service/db/HospitalProfile.h"

namespace sheetstest {

namespace {

// Rooms map to departments: 1 to 18, 2 and 7 to 16, 3 to the laboratory, 4 to the emergency room,
// 5 to the theatre and 6 to perinatology. PD-1 therefore ends in Mawar after arriving from IGD.
// Login user 2 points at staff 3, whose name is NULL, and it writes logs LG-2 and LG-3. PD-1's
// visits are inserted at 14:05, 16:30 and 15:00, so ordering them by entry time puts the
// laboratory visit APD-1C between the other two rather than last. APD-2 has no entry time, and
// only product 10 has an order_lab row.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (3, 'Laboratorium'), (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat'), (25, 'Bedah Sentral'),
  (26, 'Perinatologi');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (1, 'Poli Umum', 18), (2, 'Mawar', 16), (3, 'Laboratorium Klinik', 3), (4, 'IGD', 24), (5, 'Kamar Operasi', 25),
  (6, 'Perina', 26), (7, 'Melati', 16);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Kamar 101');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS'), (9, NULL);
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Sari Utami'), (2, 'Rina Kartika'), (3, NULL), (4, 'dr. Bagus');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (1, 'rina', 2), (2, 'tanpa.nama', 3);
INSERT INTO agama_m (id, agama) VALUES (1, 'Islam');
INSERT INTO statusperkawinan_m (id, statusperkawinan) VALUES (1, 'Kawin');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1, 'Guru');
INSERT INTO pendidikan_m (id, pendidikan) VALUES (1, 'S1');
INSERT INTO golongandarah_m (id, golongandarah) VALUES (1, 'O');
INSERT INTO propinsi_m (id, namapropinsi) VALUES (1, 'Jawa Barat');
INSERT INTO kebangsaan_m (id, name) VALUES (1, 'WNI');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (1, 'Datang Sendiri');
INSERT INTO hubunganpesertaasuransi_m (id, hubunganpeserta) VALUES (1, 'Peserta');
INSERT INTO asuransipasien_m (id, namapeserta, objecthubunganpesertafk) VALUES (1, 'Budi Santoso', 1);
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'BPJS Kesehatan');
INSERT INTO produk_m (id, namaproduk) VALUES (10, 'Hematologi Lengkap'), (11, 'Gula Darah'), (12, 'Konsultasi');

-- Budi has every value and two addresses (the first prints); Siti has no
-- responsible person, only a BPJS number and no mother's name; Ani has no
-- sex, address, masters or insurance.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, tempatlahir, objectjeniskelaminfk, objectagamafk,
                      objectstatusperkawinanfk, objectpekerjaanfk, objectpendidikanfk, objectgolongandarahfk,
                      objectkebangsaanfk, nohp, noidentitas, noasuransilain, nobpjs, penanggungjawab,
                      hubungankeluargapj, alamatrmh, teleponpenanggungjawab, namaayah, namaibu, namasuamiistri,
                      dokterpengirim) VALUES
  (1, '00012345', 'Budi Santoso', '2000-01-15', 'Velmara', 1, 1, 1, 1, 1, 1, 1, '0812-555', '3204001', 'ASR-1',
   'BPJS-1', 'Siti Rahma', 'Istri', 'Jl. Kenari 5', '0813-777', 'Joko', 'Wati', 'Siti Rahma', 'dr. Luar'),
  (2, '00020002', 'Siti Aminah', '1990-06-01', NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   'BPJS-2', NULL, NULL, NULL, NULL, 'Ahmad', NULL, NULL, NULL),
  (3, '00030003', 'Ani', '2010-03-03', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten, namadesakelurahan, objectpropinsifk) VALUES
  (1, 1, 'Jl. Kenari 5', 'Sekar', 'Velmara', 'Wangi', 1), (2, 1, 'Jl. Kos 7', NULL, NULL, NULL, NULL),
  (3, 2, 'Jl. Mawar 2', NULL, NULL, NULL, NULL);

-- Registrations: Budi's inpatient stay from the emergency room (two visits
-- and a laboratory visit), a cancelled one, a discharged perinatology stay, a
-- disabled theatre stay and one without a visit; Siti's inpatient stay
-- without class or doctor from an outpatient clinic and a clinic visit at
-- 23:59:30 and a clinic visit without a patient group; Ani's clinic visit
-- without a patient group.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk, objectpegawaifk, objectruanganasalfk,
                            objectrekananfk, objectdokterpemeriksafk, statusenabled) VALUES
  ('PD-1', '2311000101', '2023-11-20 14:05', NULL, 1, 2, 2, 1, 1, 4, 1, 4, true),
  ('PD-2', '2311000102', '2023-11-21 09:00', NULL, 2, 7, 1, NULL, NULL, 1, NULL, NULL, true),
  ('PD-3', '2311000103', '2023-11-21 10:00', NULL, 3, 1, NULL, NULL, NULL, NULL, NULL, NULL, true),
  ('PD-4', '2311000104', '2023-11-20 10:00', NULL, 1, 2, 1, NULL, NULL, NULL, NULL, NULL, true),
  ('PD-5', '2311000105', '2023-11-19 08:00', '2023-11-19 12:00', 1, 6, 1, NULL, NULL, NULL, NULL, NULL, true),
  ('PD-6', '2311000106', '2023-11-18 08:00', NULL, 1, 5, 1, NULL, NULL, NULL, NULL, NULL, false),
  ('PD-7', '2311000107', '2023-11-17 08:00', NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, true),
  ('PD-8', '2311000108', '2023-11-21 23:59:30', NULL, 2, 1, 1, NULL, NULL, NULL, NULL, NULL, true),
  ('PD-9', '2311000109', '2023-11-21 11:00', NULL, 2, 1, NULL, NULL, NULL, NULL, NULL, NULL, true);
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('BR-1', 'PD-4');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectkamarfk,
                                      objectpegawaifk, objectasalrujukanfk, tglregistrasi, tglmasuk,
                                      statuskunjungan) VALUES
  ('APD-1A', 'PD-1', 1, NULL, NULL, 4, 1, '2023-11-20 14:05', '2023-11-20 14:05', 'BARU'),
  ('APD-1B', 'PD-1', 2, 1, 1, 1, NULL, '2023-11-20 16:30', '2023-11-20 16:30', 'LAMA'),
  ('APD-1C', 'PD-1', 3, NULL, NULL, NULL, NULL, '2023-11-20 15:00', '2023-11-20 15:00', NULL),
  ('APD-2', 'PD-2', 7, NULL, NULL, NULL, NULL, '2023-11-21 09:00', NULL, NULL),
  ('APD-2C', 'PD-2', 3, NULL, NULL, NULL, NULL, '2023-11-21 09:30', '2023-11-21 09:30', NULL),
  ('APD-3', 'PD-3', 1, NULL, NULL, NULL, NULL, '2023-11-21 10:00', '2023-11-21 10:00', NULL),
  ('APD-4', 'PD-4', 1, NULL, NULL, NULL, NULL, '2023-11-20 10:00', '2023-11-20 10:00', NULL),
  ('APD-5', 'PD-5', 6, NULL, NULL, NULL, NULL, '2023-11-19 08:00', '2023-11-19 08:00', NULL),
  ('APD-6', 'PD-6', 5, NULL, NULL, NULL, NULL, '2023-11-18 08:00', '2023-11-18 08:00', NULL),
  ('APD-8', 'PD-8', 1, NULL, NULL, NULL, NULL, '2023-11-21 23:59:30', '2023-11-21 23:59:30', NULL),
  ('APD-9', 'PD-9', 1, NULL, NULL, NULL, NULL, '2023-11-21 11:00', '2023-11-21 11:00', NULL);
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, keterangan) VALUES
  ('DD-1', 'APD-1B', 'Demam'), ('DD-2', 'APD-1B', 'Tifoid');
INSERT INTO logginguser_t (norec, noreff, jenislog, objectloginuserfk, tanggal) VALUES
  ('LG-1', 'PD-1', 'Pendaftaran Pasien', 1, '2023-11-20 14:06'),
  ('LG-2', 'PD-1', 'Ubah Data', 2, '2023-11-20 15:00'),
  ('LG-3', 'PD-3', 'Pendaftaran Pasien', 2, '2023-11-21 10:01');
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, objectasuransipasienfk) VALUES ('PA-1', 'PD-1', 1);

-- Laboratory services: Budi's visit has a sent test with a discount, a test
-- without a discount and a line of another profile; Siti's a free test;
-- Budi's clinic visit a service outside the laboratory.
INSERT INTO strukorder_t (norec, noorder, keteranganlainnya) VALUES ('SO-1', 'LAB-001', 'Puasa');
INSERT INTO order_lab (no_lab, kode_test) VALUES ('LAB-001', '10');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargadiscount,
                               kdprofile, strukorderfk) VALUES
  ('PP-1', 'APD-1C', 10, '2023-11-20 15:00:07', 1, 150000, 10000, 34, 'SO-1'),
  ('PP-2', 'APD-1C', 11, '2023-11-20 15:10', 2, 25000, NULL, 34, 'SO-1'),
  ('PP-3', 'APD-1C', 11, '2023-11-20 15:20', 1, 99000, 0, 21, NULL),
  ('PP-4', 'APD-2C', 11, '2023-11-21 09:30', 1, 0, 0, 34, NULL),
  ('PP-5', 'APD-1A', 12, '2023-11-20 14:10', 1, 50000, 0, 34, NULL);
)sql";

} // namespace

// Shared by every test of the suite and filled once by SetUpTestSuite before any SetUp runs.
testsupport::DbValues SheetsTest::values;

void SheetsTest::SetUpTestSuite() {
    // The fixture is loaded only this once; SetUp reuses the values instead of reloading the SQL.
    values = testsupport::department::loadFixture(kFixture);
}

void SheetsTest::SetUp() {
    REQUIRE_DATABASE();
    // Unlike the queue fixture, no options are passed here, so beginCall is not requested. A fatal
    // failure in setUpEnvironment makes SetUp return before the letterhead is set.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters));
    // Uses the same letterhead lines as the queue-letter tests: velmaraProfile with its government
    // name and address line replaced, then installed as the hospital profile.
    service::db::ProfileRecord profile = testsupport::department::velmaraProfile();
    profile.GovernmentName = "PEMERINTAH KABUPATEN VELMARA";
    profile.AddressLine = "Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101";
    service::db::SetHospitalProfile(profile);
}

void SheetsTest::TearDown() {
    // Only the environment is torn down, since SetUp changes no clock, user store or printer of
    // its own.
    tearDownEnvironment();
}

const platform::printing::RecordedJob& SheetsTest::onlyJob() {
    // A static empty job is returned when the call sent none, which keeps the returned reference
    // valid after the non-fatal EXPECT_EQ.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    // With several jobs, the first one is returned after the mismatch is recorded; call empties
    // the recorder, so only jobs of the latest call count here.
    return recorder.jobs().isEmpty() ? none : recorder.jobs().first();
}

} // namespace sheetstest
