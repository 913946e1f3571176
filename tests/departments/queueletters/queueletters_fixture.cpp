/*
 * Builds the queue-letter test world. The SQL fixture is loaded once per suite into the shared
 * values. Each test's SetUp hands those values to setUpEnvironment with the kPrinters map, points
 * the user store at a file under dir, installs the letterhead, resets the printer and pins the
 * ticket clock to kNow. TearDown undoes the clock, the printer and the user store before it tears
 * the environment down. Between calls a test uses nextCall to empty the recorder and start a fresh
 * outcome, onlyJob to read the single job a call sent, and endRequest to run the deletions a
 * finished request deferred.
 */
#include "tests/departments/queueletters/queueletters_fixture.h"

#include "departments/queueletters/QueueTicket.h"
#include "platform/printing/Printer.h"
#include "service/db/HospitalProfile.h"
#include "service/settings/UserStore.h"

#include <QCoreApplication>

namespace queueletterstest {

namespace {

// The rows are built around edge cases that the tests look up by key. Room 2 exists but its name
// is NULL (A-NAMELESS), while room 99 and staff 99 have no rows at all (A-GONE, PP-5). SK-NODOC
// has no doctor, and patient 4, behind SK-NOSEX, has no sex row. The C entries straddle kNow's
// date: the range from 5 March 00:00 up to but not including 6 March 00:00 holds C-7, C-8 and
// C-10, but not C-9 or C-11.
const char* kFixture = R"sql(
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES
  (1, 'LAKI-LAKI', 'L'), (2, 'Perempuan', 'P'), (3, 'Tidak diketahui', '-');
INSERT INTO ruangan_m (id, namaruangan) VALUES (1, 'Poli Umum'), (2, NULL), (3, 'Poli Anak');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1, 'Wiraswasta');
INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (1, 'dr. Sari Utami', '198001012005012001'), (2, 'dr. Bagus Pratama', NULL), (3, 'Rina Kartika', NULL);
INSERT INTO butawarna_m (id, butawarna) VALUES (1, 'Tidak Buta Warna');

-- Queue entries of 5 March 2024: the numbers under A; the letter C of the
-- waiting count (itself, one called, one of the day before, one at
-- 23:59:30, one of the next midnight, one of letter B); the kiosk's
-- categories, an entry without a room, one whose room is gone and one
-- without a time.
INSERT INTO antrianpasienregistrasi_t (norec, noantrian, jenis, objectruanganfk, statuspanggil, tanggalreservasi) VALUES
  ('Q-7', 7, 'A', 1, '1', '2024-03-05 08:00'),
  ('Q-42', 42, 'A', 1, '1', '2024-03-05 08:10'),
  ('Q-123', 123, 'A', 1, '1', '2024-03-05 08:20'),
  ('Q-1234', 1234, 'A', 1, '1', '2024-03-05 08:30'),
  ('Q-NULL', NULL, 'A', 1, '1', '2024-03-05 08:40'),
  ('C-7', 7, 'C', 3, '0', '2024-03-05 09:00'),
  ('C-8', 8, 'C', 3, '1', '2024-03-05 09:05'),
  ('C-9', 9, 'C', 3, '0', '2024-03-04 11:00'),
  ('C-10', 10, 'C', 3, '0', '2024-03-05 23:59:30'),
  ('C-11', 11, 'C', 3, '0', '2024-03-06 00:00'),
  ('B-12', 12, 'B', 1, '0', '2024-03-05 14:07:33'),
  ('D-3', 3, 'D', 1, '0', '2024-03-05 10:00'),
  ('E-5', 5, 'E', 1, '0', '2024-03-05 10:00'),
  ('A-NOROOM', 50, 'A', NULL, '0', '2024-03-05 11:00'),
  ('A-GONE', 51, 'A', 99, '0', '2024-03-05 11:05'),
  ('A-NAMELESS', 52, 'A', 2, '0', '2024-03-05 11:10'),
  ('B-NOTIME', 13, 'B', 1, '0', NULL);

-- Budi has every master and two address rows (the first prints); Siti has
-- no birth date, occupation or address, her sex in mixed case; Ani's sex is
-- neither; Tono has no sex at all.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, objectpekerjaanfk, tempatlahir, namakeluarga) VALUES
  (1, '00012345', 'Budi Santoso', '1980-05-17', 1, 1, 'Velmara', 'Santoso'),
  (2, '00020002', 'Siti Aminah', NULL, 2, NULL, NULL, NULL),
  (3, '00030003', 'Ani', '2001-02-03', 3, NULL, 'Sekar', NULL),
  (4, '00040004', NULL, '1999-09-09', NULL, NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Kenari 5'), (2, 1, 'Jl. Kos 7'), (3, 3, 'Jl. Mawar 2'),
  (4, 4, 'Jl. Melati 9');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk) VALUES
  ('PD-1', '2311000101', '2023-11-15 14:00', 1),
  ('PD-2', '2311000102', '2023-11-16 09:00', 2),
  ('PD-3', '2311000103', '2023-11-17 09:00', 3),
  ('PD-4', '2311000104', '2023-11-18 09:00', 4);

-- Letters: a full one of each kind, one with every value missing, drug
-- tests of each result, sick-leave letters for the sex marks, a short
-- number, a doctor without a staff number and a letter without a doctor.
INSERT INTO suratketerangan_t (norec, nosurat, pasiendaftarfk, dokterfk, tglsurat, kesimpulan, keterangan, keperluansurat,
                               beratbadan, tinggibadan, lamaistrahat, tglawal, tglakhir, ismorphine, isamphetamine,
                               ismariyuana, ismetamphetemaine, iscocaine, isbenzodizepin, butawarnafk, idkeluhan, keluhan,
                               keluhanlainnya, hasilpemeriksaan) VALUES
  ('SK-FULL', 'SK0123/RS/2023', 'PD-1', 1, '2023-11-15 14:35', 'Sehat', 'Tidak ada kelainan', 'Melamar pekerjaan',
   65.5, 170, '3', '2023-11-15', '2023-11-17', true, false, NULL, false, false, false, 1, 4, 'Nyeri dada',
   'Sesak', 'Perlu kontrol'),
  ('SK-NULLS', NULL, 'PD-2', 2, '2023-11-16 20:05', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SK-ANI', 'SK', 'PD-3', 2, '2023-11-17 08:05', NULL, NULL, NULL, NULL, NULL, '12', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SK-NODOC', 'SK0999', 'PD-1', NULL, '2023-11-15 10:00', NULL, NULL, NULL, NULL, NULL, '2', NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SK-NOSEX', 'SK0888', 'PD-4', 1, '2023-11-18 10:00', NULL, NULL, NULL, NULL, NULL, '2', NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- A birth on 5 January 2024 at 19:30 with every value, and one without the
-- father and the employee.
INSERT INTO aktekelahiran_t (norec, noakte, normbayi, jeniskelaminbayi, tgllahirbayi, beratbayi, panjangbayi,
                             kelahiranke, jeniskelahiran, namaibu, normibu, tgllahiribu, pekerjaanibu, ktpibu, namaayah,
                             tgllahirayah, pekerjaanayah, ktpayah, alamat, kelurahan, kecamatan, kabupaten, propinsi,
                             objectpegawaifk) VALUES
  ('AK-1', '474/001/2024', '00050005', 'Laki-laki', '2024-01-05 19:30', '3200', '49', '2', 'Spontan', 'Siti Aminah',
   '00020002', '1995-08-12', 'Guru', '3204123', 'Joko Susilo', '1990-02-28', 'Petani', '3204456', 'Jl. Kenari 5',
   'Wangi', 'Sekar', 'Velmara', 'Jawa Barat', 3),
  ('AK-2', '474/002/2024', '00060006', 'Perempuan', '2024-02-10 07:05', '2900', '47', '1', 'Sectio', 'Ani',
   '00030003', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Appointments: Budi's, one entered later with an earlier date, one without
-- an entry time; Siti's without family name; one whose doctor is gone.
INSERT INTO pasienperjanjian_t (norec, noperjanjian, objectpasienfk, objectdokterfk, objectruanganfk, tglinput,
                                tglperjanjian, keterangan) VALUES
  ('PP-1', 'PJ-0001', 1, 1, 1, '2024-03-01 09:15', '2024-03-20 08:30', 'Puasa sebelum periksa'),
  ('PP-2', 'PJ-0002', 1, 2, 3, '2024-03-04 10:45', '2024-03-12 13:00', NULL),
  ('PP-3', 'PJ-0003', 1, 1, 1, NULL, '2024-04-01 08:00', 'Tanpa jam input'),
  ('PP-4', 'PJ-0004', 2, 1, 1, '2024-03-02 11:00', '2024-03-21 09:00', NULL),
  ('PP-5', 'PJ-0005', 2, 99, 1, '2024-03-03 11:00', '2024-03-22 09:00', NULL);
)sql";

} // namespace

// Shared by every test of the suite; it stays empty until SetUpTestSuite fills it, which gtest
// runs before the first SetUp.
testsupport::DbValues QueueLetterTest::values;

void QueueLetterTest::SetUpTestSuite() {
    // The SQL is loaded only once here; each SetUp passes these same values on to
    // setUpEnvironment.
    values = testsupport::department::loadFixture(kFixture);
}

void QueueLetterTest::SetUp() {
    REQUIRE_DATABASE();
    testsupport::department::Options options;
    options.beginCall = true;
    // ASSERT_NO_FATAL_FAILURE makes SetUp return here when setUpEnvironment fails fatally, so the
    // user store, letterhead and clock below are never applied to a broken environment.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, options));
    // The user store is pointed at a file under dir; TearDown points it back to an empty path.
    service::settings::SetUserStoreFile(dir.filePath("VORTA.conf"));
    service::db::ProfileRecord profile = testsupport::department::velmaraProfile();
    // The government name and address line replace those of velmaraProfile before the profile is
    // installed as the hospital's.
    profile.GovernmentName = "PEMERINTAH KABUPATEN VELMARA";
    profile.AddressLine = "Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101";
    service::db::SetHospitalProfile(profile);
    // The shared printer is reset here and again in TearDown, so each test starts from a reset
    // printer and leaves one behind.
    platform::printing::printer().reset();
    // Tickets read their time from this clock, so they carry kNow (5 March 2024, 14:07), the day
    // the queue rows belong to, whatever the machine's date is.
    queueletters::setTicketClock([] { return kNow; });
}

void QueueLetterTest::TearDown() {
    // An empty function removes the fixed clock again; the steps run in the reverse order of
    // SetUp, with the environment torn down last.
    queueletters::setTicketClock({});
    platform::printing::printer().reset();
    service::settings::SetUserStoreFile({});
    tearDownEnvironment();
}

void QueueLetterTest::nextCall() {
    // The recorder is emptied before beginCall, so its jobs are only those of the coming call;
    // onlyJob and the tests' size checks depend on this.
    recorder.clear();
    report_window::beginCall();
}

const platform::printing::RecordedJob& QueueLetterTest::onlyJob() {
    // Returned when no job was sent, so the reference stays valid. EXPECT_EQ is non-fatal, so with
    // two or more jobs the test is marked failed but still gets the first job.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().first();
}

void QueueLetterTest::endRequest() {
    // Objects that called deleteLater are destroyed here, as they would be once control returned
    // to the event loop after a request; nullptr takes posted events for every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace queueletterstest
