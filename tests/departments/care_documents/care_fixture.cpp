/*
 * Loads one SQL fixture into the test database per suite and gives each mortuary, medical-record
 * and patient-safety test a fresh print environment. SetUpTestSuite runs the fixture once and
 * keeps the returned values in a static field. Each SetUp passes those values and the printer
 * table from the header to the environment. TearDown undoes that setup. During a test, each
 * printed document reaches the job recorder; onlyJob reads the single job back, and endRequest
 * flushes the objects a request queued for deletion.
 */
#include "tests/departments/care_documents/care_fixture.h"

#include <QCoreApplication>

namespace caredocs {

namespace {

// The rows carry the edge cases the tests check. Sex ids 11 and 12 duplicate 1 and 2 in upper
// case. Staff 2 has no NIP. The patient groups include a trailing-space and a lower-case variant.
// Patient 3 has no birth date and no sex. Patient 2's first address is disabled. PD-6 points at
// cause 9, which the cause master lacks. Request letters use sex ids 1, 2 and 3, and id 3 has no
// sex row. Incident LI-5 uses room 99 and sex 99, which no master row holds. Only PD-2, PD-5 and
// PD-6 in inpatient rooms have no discharge time.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (1, 'dr. Sari Utami', '197001012000031001'), (2, 'Rina Marlina', NULL), (3, 'Agus Salim', '198101052009011004');
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES
  (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P'), (11, 'LAKI-LAKI', 'L'), (12, 'PEREMPUAN', 'P');
INSERT INTO hubungankeluarga_m (id, hubungankeluarga) VALUES (1, 'Anak');
INSERT INTO jabatan_m (id, namajabatan) VALUES (1, 'Perawat Pelaksana');
INSERT INTO agama_m (id, agama) VALUES (1, 'Islam');
INSERT INTO kebangsaan_m (id, name) VALUES (1, 'WNI');
INSERT INTO penyebabkematian_m (id, penyebabkematian) VALUES (1, 'Penyakit'), (4, 'Lain-lain');
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (10, 'Anggrek', 16), (11, 'Melati', 16), (12, 'Poli Penyakit Dalam', 18), (13, 'Kenanga', 16);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I'), (2, 'Kelas II');
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES
  (1, 'Umum/Pribadi'), (2, 'BPJS'), (3, 'BPJS Non PBI '), (4, 'BPJS Non PBI'), (5, 'Jamkesda'), (6, 'BPJS PBI'),
  (7, 'bpjs'), (8, 'Asuransi lain');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, nosuratkematian, objectagamafk,
                      objectkebangsaanfk, noidentitas, paspor, nobpjs) VALUES
  (1, '00000001', 'Hartono Wijaya', '1950-05-17', 1, 'SKM/001', 1, 1, NULL, NULL, '0001'),
  (2, '00000002', 'Siti Rahayu', '1972-09-03', 2, NULL, NULL, NULL, 'KTP-2', NULL, NULL),
  (3, '00000003', 'Joko Prasetyo', NULL, NULL, NULL, NULL, NULL, NULL, 'P-3', NULL),
  (4, '00000004', 'Dewi Kartika', '1990-02-14', 2, NULL, NULL, NULL, 'KTP-4', 'P-4', NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, statusenabled) VALUES
  (1, 1, 'Jl. Flamboyan 12', true), (2, 1, 'Jl. Kenanga 3', true),
  (3, 2, 'Jl. Melati 1', false), (4, 2, 'Perum Asri C-7', true), (5, 2, 'Jl. Mawar 9', true);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, tglmeninggal,
                            objectpenyebabkematianfk, keteranganpenyebabkematian, objectdokterpemeriksafk) VALUES
  ('PD-1', '2401000001', '2023-07-22 09:00', '2024-01-10 15:00', 1, 11, 2, 1, 1, '2024-01-10 14:30:05', 1, NULL, 1),
  ('PD-2', '2401000002', '2024-01-02 08:00', NULL, 3, 10, 1, 1, 1, NULL, NULL, NULL, NULL),
  ('PD-3', '2401000003', '2024-01-03 08:00', '2024-01-11 10:00', 2, 12, 1, 1, NULL, '2024-01-11 09:15', 4,
   'Gagal napas', NULL),
  ('PD-4', '2401000004', '2024-01-04 08:00', NULL, 2, 12, 1, 1, NULL, '2024-01-12 06:00', 4, NULL, NULL),
  ('PD-5', '2401000005', '2024-01-05 08:00', NULL, 4, 10, 1, 1, 1, NULL, NULL, NULL, NULL),
  ('PD-6', '2401000006', '2024-01-06 08:00', NULL, 1, 10, 1, NULL, 2, '2024-01-13 00:05', 9, NULL, NULL),
  ('PD-7', '2401000007', '2024-02-01 08:00', NULL, 2, 12, 1, 1, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kamar_m (id, namakamar, objectruanganfk, objectkelasfk, qtybed) VALUES
  (1, 'A1', 10, 1, 4), (2, 'A2', 10, 1, 2), (3, 'K1', 13, 2, 6), (4, 'P1', 12, 1, 9);

INSERT INTO suratpelimpahanjenazah_t (norec, pasiendaftarfk, petugasruanganfk, petugasjenazahfk, jabatanfk, umur,
                                      penanggungjawab, noidentitas, objecthubungankeluargafk) VALUES
  ('SL-1', 'PD-1', 2, 3, 1, '39', 'Andi Wijaya', NULL, 1),
  ('SL-4', 'PD-4', NULL, NULL, NULL, NULL, NULL, 'KTP-9', NULL);
INSERT INTO suratpermohonanjenazah_t (norec, pasiendaftarfk, nosurat, penanggungjawab, objectjeniskelaminfk,
                                      objecthubungankeluargafk, alamat, petugassatu, petugasdua, covid, noncovid,
                                      pemulasaraanjenazah, pengkafanan, plastisisasi, kantongjenazah, petijenazah,
                                      disinfektanjenazah, pelayanankerohanian, transportasiambulan,
                                      disinfektanambulan) VALUES
  ('SP-1', 'PD-1', 'SPJ/001', 'Andi Wijaya', 1, 1, 'Jl. Flamboyan 12', 2, 3, true, false, NULL, false, true, true,
   true, true, true, true, false),
  ('SP-2', 'PD-3', 'SPJ/002', 'Rina', 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  ('SP-3', 'PD-3', 'SPJ/003', 'Budi', 3, NULL, NULL, NULL, NULL, false, false, false, false, false, false, false,
   false, false, false, false),
  ('SP-4', 'PD-3', NULL, 'Budi', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL),
  ('SP-5', 'PD-3', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL);

-- Resumes: patient 2 has two enabled outpatient resumes, a disabled one and an
-- inpatient one; patient 1 the inpatient resumes.
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk) VALUES
  ('APD-RJ1', 'PD-7', 12, NULL), ('APD-RJ2', 'PD-3', 12, NULL), ('APD-RI', 'PD-6', 10, 2), ('APD-RI2', 'PD-2', NULL, NULL);
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (1, 'I10', 'Hipertensi'), (2, 'I50.0', 'Gagal jantung');
INSERT INTO resumemedis_t (norec, noregistrasifk, keteranganlainnya, tglresume, pegawaifk, diagnosisawal, icd,
                           statusenabled, kddiagnosismasuk, kddiagnosisawal, kddiagnosistambahan,
                           kddiagnosistambahan4, pemeriksaanfisik, kondisiwaktukeluar, pengobatandilanjutkan,
                           ringkasanriwayatpenyakit) VALUES
  ('RJ-1', 'APD-RJ1', 'RawatJalan', '2024-02-01 14:30', 1, 'Hipertensi', 'I10', true, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  ('RJ-2', 'APD-RJ2', 'RawatJalan', '2024-01-03 09:05', NULL, 'Batuk', NULL, true, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  ('RJ-3', 'APD-RJ2', 'RawatJalan', '2024-01-03 10:00', 1, 'Dibatalkan', NULL, false, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL),
  ('RI-2', 'APD-RJ1', 'RawatInap', NULL, NULL, 'Rawat', NULL, true, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('RI-1', 'APD-RI', 'RawatInap', NULL, NULL, NULL, NULL, true, 1, NULL, 99, 2, 'Loboratorium', 'sembuh', NULL,
   'Sesak napas'),
  ('RI-0', 'APD-RI', 'RawatInap', NULL, NULL, NULL, NULL, true, NULL, NULL, NULL, NULL, 'CT Scan/MRI/USG',
   'Pindah RS Lain', 'Klinik Sehat', NULL),
  ('RI-3', 'APD-RI2', 'RawatInap', NULL, NULL, NULL, NULL, true, NULL, NULL, NULL, NULL, NULL, NULL, 'Poliklinik',
   NULL);
INSERT INTO resumemedisdetail_t (norec, resumefk, namaobat, jumlah) VALUES
  ('RD-1', 'RI-1', 'Furosemid', '6'), ('RD-2', 'RI-1', 'Captopril', '9'), ('RD-3', 'RI-1', 'Aspirin', '10'),
  ('RD-4', 'RI-1', 'Simvastatin', '30');

-- Incidents: kinds 2 and 10; a report of 29 Feb 2024 with two equal worksheets,
-- one of 3 Feb 2019, one with two different regradings, one without a
-- worksheet and one in the outpatient room.
INSERT INTO jeniskeselamatan_m (id, jeniskeselamatan, nourut) VALUES (2, 'KTD', 2), (10, 'Lainnya', 10);
INSERT INTO insidenkeselamatan_m (id, jeniskesalamatanfk, namakeselamatan, nourut) VALUES
  (1, 2, 'Pasien jatuh', 1), (2, 10, 'Salah obat', 2), (3, 2, 'Salah identitas', 3);
INSERT INTO laporaninsideninternal_t (norec, noregistrasifk, insidenkeselamatanfk, tglinsiden, insiden, namapasien,
                                      nocm, tglahir, tglmasuk, ruanganfk, jeniskelaminfk, penanggungbiayapasienfk,
                                      umur, kronologisinsiden, jenisinsiden, pelaporinsiden, insidenpenyangkut,
                                      tempatinsiden, jiwa, unitterkait, akibatinsiden, penanganan, dilakukanoleh,
                                      kejadiansama, langkahpenanganan, pembuatlaporan, penerimalaporan, tgllapor,
                                      tglterima, grading) VALUES
  ('LI-1', 'PD-5', 1, '2024-02-29 10:00', 'Pasien jatuh', 'Dewi Kartika', '00000004', '1990-02-14',
   '2024-02-28 14:30:05', 10, 11, 2, '2', 'Turun sendiri', '02', '1', '1', 'Kamar A1', '3', 'Rawat Inap', '4',
   'Kompres', '3', '2', 'Pagar tempat tidur', 'Rina Marlina', 'Komite Mutu', '2024-02-29', '2024-03-01', '2'),
  ('LI-2', 'PD-5', 1, '2019-02-03 08:00', 'Jatuh lama', NULL, NULL, NULL, NULL, 10, 12, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('LI-3', 'PD-2', 2, '2024-02-10 23:30', 'Obat tertukar', NULL, NULL, NULL, NULL, 10, 11, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('LI-4', 'PD-7', 1, '2024-02-15 09:00', 'Tanpa investigasi', NULL, NULL, NULL, NULL, 12, 11, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('LI-5', 'PD-7', 1, '2024-02-20 12:00', 'Terpeleset', NULL, NULL, NULL, NULL, 99, 99, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO lembarkerjainvestigasi_t (norec, laporaninsidenfk, regrading) VALUES
  ('LK-1a', 'LI-1', 'Hijau'), ('LK-1b', 'LI-1', 'Hijau'), ('LK-2', 'LI-2', 'Biru'), ('LK-3a', 'LI-3', 'Biru'),
  ('LK-3b', 'LI-3', 'Merah'), ('LK-5', 'LI-5', 'Kuning');
)sql";

} // namespace

// Filled once per suite by SetUpTestSuite and read by every SetUp, so the fixture is not reloaded
// for each test.
testsupport::DbValues CareTest::values;

void CareTest::SetUpTestSuite() {
    // Runs before the suite's first test; the values it returns are what each test's environment
    // is built from.
    values = testsupport::department::loadFixture(kFixture);
}

void CareTest::SetUp() {
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE stops SetUp when setUpEnvironment hit a fatal failure, so no test
    // body runs on a half-built environment. kPrinters maps each report name to the printer name
    // the tests expect on the recorded jobs.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
}

void CareTest::TearDown() {
    // Pairs with setUpEnvironment in SetUp, so the next test starts from the same state.
    tearDownEnvironment();
}

const platform::printing::RecordedJob& CareTest::onlyJob() {
    // A static default job gives a valid reference to return when nothing was printed, and it
    // lives as long as the program.
    static const platform::printing::RecordedJob none;
    // EXPECT_EQ does not abort the test, so the method goes on. With no job it returns the empty
    // default, so callers read an empty document rather than indexing an empty list. With two or
    // more jobs it returns the first one.
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

void CareTest::endRequest() {
    // The tests run no event loop, so objects a request released with deleteLater would stay alive
    // into later requests. Sending the posted DeferredDelete events deletes them now, once per
    // simulated request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace caredocs
