/*
 * Seeds the test database for the recap and patient-bill tests and prepares each of their tests.
 * Five SQL scripts, masters first, are loaded once per suite after the base bill fixture's own
 * suite setup. The rows they hold are registrations in pasiendaftar_t, their visits, services and
 * service details, struck bills with guarantor shares, and temp_billing_t rows written directly
 * with their totals. Before each test, after the base fixture's per-test setup, the recap and
 * billing printer names are written to Setting.ini and the recorder is given its list of installed
 * printers.
 */
#include "tests/departments/billdetails/test_recap_fixture.h"

#include "service/settings/SavetoFile.h"

namespace recaptest {

namespace {

// Masters the shared fixture may hold too are added only when missing.
const char* kMasters = R"sql(
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS'), (4, 'Asuransi Lain')
ON CONFLICT DO NOTHING;
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (61, 'Perempuan', 'P'), (62, 'Laki-laki', 'L')
ON CONFLICT DO NOTHING;
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (61, 'Instalasi Rawat Inap'), (62, 'Instalasi Rawat Jalan'), (63, 'Instalasi Laboratorium');
-- Two enabled rooms share the name "Laboratorium"; "Anggrek" is no longer in use.
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, statusenabled) VALUES
  (611, 'Melati', 61, true), (612, 'Mawar', 61, true), (613, 'Laboratorium', 63, true),
  (614, 'Poli Penyakit Dalam', 62, true), (615, 'Anggrek', 61, false), (616, 'Laboratorium', 61, true);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (61, '00061001', 'Siti Aminah', '1970-05-01', 61), (62, '00061002', 'Agus Salim', '1982-11-20', 62);
-- Siti Aminah has two addresses: the first one is hers on the recap.
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES
  (611, 61, 'Jl. Kenanga No. 3, Lembah Hijau'), (612, 61, 'Jl. Mawar No. 9 (kos)');
INSERT INTO rekanan_m (id, namarekanan) VALUES
  (61, 'BPJS Kesehatan Cabang Lembah Hijau'), (62, 'PT Asuransi Sehat'), (63, 'Jasa Raharja');
INSERT INTO kelas_m (id, namakelas) VALUES (61, 'Kelas II');
INSERT INTO pegawai_m (id, namalengkap) VALUES (61, 'dr. Bambang Setiadi, Sp.PD'), (62, 'dr. Rina Kusuma');
INSERT INTO kamar_m (id, namakamar) VALUES (61, 'Melati 201');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (61, 'Tindakan'), (62, 'Obat'), (63, 'Deposit');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (61, 'Visite', 61), (62, 'Obat Oral', 62), (63, 'Deposit', 63);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (6101, 'Visite Dokter Spesialis', 61), (6102, 'Paracetamol 500 mg', 62), (6103, 'Kamar Kelas II', 61)
ON CONFLICT DO NOTHING;
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (402611, 'Deposit', 63)
ON CONFLICT (id) DO UPDATE SET objectdetailjenisprodukfk = 63;

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk) VALUES
  ('PD-R1', '2403100001', '2024-03-01 08:15', '2024-03-05 11:00', 61, 611, 2, 61, 61, 61),
  ('PD-R2', '2403100002', '2024-03-02 08:00', '2024-03-04 10:00', 62, 612, 4, 61, 61, 62),
  ('PD-K1', '2403100011', '2024-03-03 07:30', '2024-03-06 12:00', 61, 611, 4, 61, 61, 62),
  ('PD-S1', '2403100021', '2024-03-04 09:00', NULL, 62, 614, 1, 62, NULL, NULL),
  ('PD-S2', '2403100022', '2024-03-04 10:00', NULL, 62, 614, 1, 62, NULL, NULL),
  ('PD-S3', '2403100023', '2024-03-04 11:00', NULL, 62, 614, 4, 62, NULL, NULL),
  ('PD-B1', '2403100031', '2024-03-05 08:00', '2024-03-07 09:30', 61, 611, 2, 61, 61, 61),
  ('PD-B2', '2403100032', '2024-03-05 09:00', NULL, 62, 614, 1, 62, NULL, NULL),
  ('PD-B3', '2403100033', '2024-03-05 10:00', NULL, 62, 614, 1, NULL, NULL, NULL),
  ('PD-B4', '2403100034', '2024-03-05 11:00', NULL, 62, 614, 1, 62, NULL, NULL);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep) VALUES
  ('PA-R1', 'PD-R1', '0301R0010324V000123'), ('PA-K1', 'PD-K1', '0301R0010324V000456'),
  ('PA-S2', 'PD-S2', '0301R0010324V000999'), ('PA-S3', 'PD-S3', NULL);
)sql";

// The inpatient stay 2403100001: a visit on three days in Melati and once in
// Mawar, drugs from two dispensing points whose names share their first 10
// characters and from a third, an ambulance fare, and lines that never show.
// Two deposits, discounts of the medical fee and of another component, and
// guarantor shares on a bill in force and on a cancelled one.
const char* kInpatient = R"sql(
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-R1', 'PD-R1', 611), ('APD-R2', 'PD-R2', 612);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, hargajual) VALUES
  ('PP-R1', 'APD-R1', 6101, 150000), ('PP-R1D1', 'APD-R1', 402611, 1000000), ('PP-R1D2', 'APD-R1', 402611, 500000);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('PPD-R1a', 'PP-R1', 35, 20000), ('PPD-R1b', 'PP-R1', 36, 5000);

INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk, dokterpj, tglregistrasi,
    tglpulang, namarekanan, namakelaspd, namakamar, tipepasien, totalharusdibayar, totalprekanan, totalppenjamin,
    totalbiayatambahan, nobilling, tglstruk, nokwitansi,
    tglpelayanan, namaproduk, penulisresep, ruangantindakan, jumlah, total, norec_pp)
SELECT '2403100001', '00061001', 'Siti Aminah ( P )', 'Rawat Inap', 61, 'dr. Bambang Setiadi, Sp.PD',
       timestamp '2024-03-01 08:15', timestamp '2024-03-05 11:00', 'BPJS Kesehatan Cabang Lembah Hijau',
       'Kelas II', 'Melati 201', 'BPJS', 0, 0, 0, 0, 'B2403100001', timestamp '2024-03-05 11:00', NULL, l.*
FROM (VALUES
  (timestamp '2024-03-01 10:00', 'Visite Dokter Spesialis', NULL, 'Melati', 1, 150000, 'PP-R1'),
  ('2024-03-02 10:00', 'Visite Dokter Spesialis', NULL, 'Melati', 1, 150000, 'PP-R1'),
  ('2024-03-03 10:00', 'Visite Dokter Spesialis', NULL, 'Melati', 1, 150000, 'PP-R1'),
  ('2024-03-04 10:00', 'Visite Dokter Spesialis', NULL, 'Mawar', 1, 175000, 'PP-R1'),
  ('2024-03-01 12:00', 'Paracetamol 500 mg', 'dr. Rina Kusuma', 'Depo Farmasi Lantai 1', 10, 5000, 'PP-R1'),
  ('2024-03-02 12:00', 'Infus RL 500 ml', 'dr. Rina Kusuma', 'Depo Farmasi Lantai 2', 2, 40000, 'PP-R1'),
  ('2024-03-03 12:00', 'Kasa Steril', 'dr. Rina Kusuma', 'Apotek Melati', 5, 7500, 'PP-R1'),
  ('2024-03-05 09:00', 'Tarif Ambulan Dalam Kota', NULL, 'Melati', 1, 250000, 'PP-R1'),
  ('2024-03-05 10:00', 'Biaya Administrasi', NULL, 'Kasir', 1, 25000, 'PP-R1'),
  ('2024-03-05 10:00', 'Biaya Materai', NULL, 'Kasir', 1, 10000, 'PP-R1'),
  (NULL, 'Visite Dokter Spesialis', NULL, 'Melati', 1, 150000, 'PP-R1')
) AS l;

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, tglstruk, statusenabled) VALUES
  ('SP-R1', 'S2403100001', 'PD-R1', '2024-03-05 11:00', NULL),
  ('SP-R1X', 'S2403100002', 'PD-R1', '2024-03-05 10:00', false);
INSERT INTO strukpelayananpenjamindetail_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin) VALUES
  ('SPPD-R1a', 'SP-R1', 61, 1000000), ('SPPD-R1b', 'SP-R1', 63, 250000), ('SPPD-R1X', 'SP-R1X', 62, 999999);

-- 2403100002: a guarantor pays 250000; no drugs, no receivables.
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, tipepasien, totalharusdibayar, totalprekanan,
    tglpelayanan, namaproduk, ruangantindakan, jumlah, total, norec_pp)
VALUES ('2403100002', '00061002', 'Agus Salim ( L )', 'Rawat Inap', 'Asuransi', 30000, 250000,
        '2024-03-02 10:00', 'Kamar Kelas II', 'Mawar', 2, 280000, 'PP-R2');

-- 2403100003 and 2403100004: one line each, a total with a half.
INSERT INTO temp_billing_t (noregistrasi, tglpelayanan, namaproduk, ruangantindakan, jumlah, total, totalprekanan)
VALUES ('2403100003', '2024-03-03 10:00', 'Tindakan Kecil', 'Mawar', 1, 2.5, 0),
       ('2403100004', '2024-03-03 10:00', 'Tindakan Kecil', 'Mawar', 1, 3.5, 0);
)sql";

// The recap by cost component 2403100011.
const char* kComponentRows = R"sql(
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('APD-K1', 'PD-K1', 611);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, hargajual) VALUES
  ('PP-K1', 'APD-K1', 6101, 150000), ('PP-K2', 'APD-K1', 6101, 150000), ('PP-K3', 'APD-K1', 6101, 150000),
  ('PP-K4', 'APD-K1', 6101, 175000), ('PP-K5', 'APD-K1', 6101, 90000), ('PP-K6', 'APD-K1', 6101, 60000),
  ('PP-K7', 'APD-K1', 6102, 5000), ('PP-K8', 'APD-K1', 6101, 40000), ('PP-K9', 'APD-K1', 6101, 20000),
  ('PP-KD', 'APD-K1', 402611, 750000);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, harganetto) VALUES
  ('KD1a', 'PP-K1', 92, 5000), ('KD1b', 'PP-K1', 92, 5000), ('KD1c', 'PP-K1', 94, 100000),
  ('KD2a', 'PP-K2', 92, 10000), ('KD2c', 'PP-K2', 94, 100000),
  ('KD3a', 'PP-K3', 92, 10000), ('KD3c', 'PP-K3', 94, 100000), ('KD3d', 'PP-K3', 35, 40000),
  ('KD6a', 'PP-K6', 92, 10000), ('KD6b', 'PP-K6', 93, 20000), ('KD6c', 'PP-K6', 94, 30000);

INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk, dokterpj, tglregistrasi,
    tglpulang, tglmasukranap, namarekanan, namakelaspd, namakamar, tipepasien, totalharusdibayar, totalprekanan,
    totalppenjamin, totalbiayatambahan, nobilling, kembalian,
    tglpelayanan, namaproduk, dokter, penulisresep, ruangantindakan, namakelas, jumlah, hargajual, diskon, total,
    norec_pp)
SELECT '2403100011', '00061001', 'Siti Aminah ( P )', 'Rawat Inap', 61, 'dr. Bambang Setiadi, Sp.PD',
       timestamp '2024-03-03 07:30', timestamp '2024-03-06 12:00', timestamp '2024-03-03 09:00', 'PT Asuransi Sehat',
       'Kelas II', NULL, 'Asuransi', 0, 0, 0, 0, 'B2403100011', 0, l.*
FROM (VALUES
  (timestamp '2024-03-03 10:00', 'Visite Dokter Spesialis', 'dr. Bambang Setiadi, Sp.PD', NULL, 'Melati',
   'Kelas II', 1, 150000, 0, 150000, 'PP-K1'),
  ('2024-03-04 10:00', 'Visite Dokter Spesialis', 'dr. Bambang Setiadi, Sp.PD', NULL, 'Melati', 'Kelas II', 1,
   150000, 5000, 145000, 'PP-K2'),
  ('2024-03-05 10:00', 'Visite Dokter Spesialis', 'dr. Bambang Setiadi, Sp.PD', NULL, 'Melati', 'Kelas II', 1,
   150000, 0, 150000, 'PP-K3'),
  ('2024-03-05 16:00', 'Visite Dokter Spesialis', 'dr. Bambang Setiadi, Sp.PD', NULL, 'Melati', 'Kelas II', 1,
   175000, 0, 175000, 'PP-K4'),
  ('2024-03-03 11:00', 'Pemeriksaan Darah Lengkap', '-', NULL, 'Laboratorium', 'Kelas II', 1, 90000, 0, 90000,
   'PP-K5'),
  ('2024-03-04 11:00', 'Rontgen Thorax', '-', NULL, 'Poli Penyakit Dalam', 'Kelas II', 1, 60000, 0, 60000,
   'PP-K6'),
  ('2024-03-03 12:00', 'Paracetamol 500 mg', '-', 'dr. Rina Kusuma', 'Melati', 'Kelas II', 10, 500, 0, 5000,
   'PP-K7'),
  ('2024-03-04 12:00', 'Konsultasi Gizi', NULL, NULL, 'Anggrek', 'Kelas II', 1, 40000, 0, 40000, 'PP-K8'),
  ('2024-03-05 12:00', 'Biaya Materai', '-', NULL, 'Melati', 'Kelas II', 1, 10000, 0, 10000, 'PP-K9'),
  (NULL, 'Visite Dokter Spesialis', 'dr. Bambang Setiadi, Sp.PD', NULL, 'Melati', 'Kelas II', 1, 150000, 0, 150000,
   'PP-K1')
) AS l;

-- Totals of one line: 567 and -250.
INSERT INTO temp_billing_t (noregistrasi, tglpelayanan, namaproduk, dokter, ruangantindakan, jumlah, hargajual,
    total, norec_pp)
VALUES ('2403100012', '2024-03-03 10:00', 'Tindakan Kecil', '-', 'Mawar', 1, 567, 567, 'PP-T1'),
       ('2403100013', '2024-03-03 10:00', 'Koreksi Tagihan', '-', 'Mawar', 1, -250, -250, 'PP-T2');
)sql";

// The service cost recap and the billing recap.
const char* kRecaps = R"sql(
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('APD-S1', 'PD-S1', 614);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, hargajual) VALUES
  ('PP-S1', 'APD-S1', 6101, 100000), ('PP-S1D', 'APD-S1', 402611, 200000);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('SD1', 'PP-S1', 35, 10000), ('SD2', 'PP-S1', 36, 4000), ('SD3', 'PP-S1', NULL, 777), ('SD4', 'PP-S1D', 35, 999);

INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, tipepasien, dokterpj, tglregistrasi,
    totalprekanan, totalharusdibayar, "user", tglpelayanan, namaproduk, dokter, jenisproduk, namakelas,
    ruangantindakan, jumlah, hargajual, diskon, total, norec_pp)
SELECT '2403100021', '00061002', 'Agus Salim ( L )', 'Poli Penyakit Dalam', 'Umum', 'dr. Rina Kusuma',
       timestamp '2024-03-04 09:00', 0, 386000, 'kasir.dewi', l.*
FROM (VALUES
  (timestamp '2024-03-04 09:30', 'Konsultasi Dokter Spesialis', 'dr. Rina Kusuma', 'Tindakan', 'Kelas II',
   'Poli Penyakit Dalam', 1, 100000, 0, 100000, 'PP-S1'),
  ('2024-03-04 10:00', 'Biaya Administrasi', '-', 'Administrasi', '-', 'Kasir', 1, 25000, 0, 25000, 'PP-S1'),
  ('2024-03-04 10:00', 'Biaya Materai', '-', 'Administrasi', '-', 'Kasir', 1, 10000, 0, 10000, 'PP-S1'),
  ('2024-03-04 11:00', 'TARIF AMBULAN Luar Kota', '-', 'Ambulans', '-', 'IGD', 1, 250000, 0, 250000, 'PP-S1'),
  (NULL, 'Konsultasi Ulang', '-', 'Tindakan', '-', 'Poli Penyakit Dalam', 1, 50000, 0, 50000, 'PP-S1')
) AS l;

INSERT INTO temp_billing_t (noregistrasi, tglpelayanan, namaproduk, jumlah, hargajual, total, totalprekanan)
VALUES ('2403100022', '2024-03-04 10:00', 'Konsultasi', 1, 1000, 1000, 0),
       ('2403100023', '2024-03-04 11:00', 'Konsultasi', 1, 1000, 1000, 0),
       ('2403100024', '2024-03-04 12:00', 'Tindakan Kecil', 1, 2500.5, 2500.5, 0);
)sql";

// The patient bill: two visits of 2403100031 (one in a ward room with its
// doctor, one at the laboratory), a service with a discount, one without, a
// deposit and an undated service.
const char* kPatientBills = R"sql(
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkamarfk) VALUES
  ('APD-B1a', 'PD-B1', 611, 62, 61), ('APD-B1b', 'PD-B1', 613, NULL, NULL),
  ('APD-B3', 'PD-B3', 614, NULL, NULL), ('APD-B4', 'PD-B4', 614, 62, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('PP-B1', 'APD-B1a', 6101, '2024-03-05 10:00', 2, 15000, 2500),
  ('PP-B2', 'APD-B1b', 6102, '2024-03-05 11:00', 10, 500, NULL),
  ('PP-B3', 'APD-B1a', 402611, '2024-03-05 08:30', 1, 300000, NULL),
  ('PP-B4', 'APD-B1a', 6103, NULL, 1, 250000, 0),
  ('PP-B31', 'APD-B3', 6101, '2024-03-05 10:30', 1, 0, NULL),
  ('PP-B41', 'APD-B4', 6101, '2024-03-05 11:30', 1, 10000, 12000);
)sql";

} // namespace

// The base suite setup comes first so the shared fixture is already loaded. Product 402611 is then
// upserted rather than skipped, which forces it onto detail 63 even when it already exists. All
// deposit lines use it (PP-R1D1, PP-R1D2, PP-KD, PP-S1D, PP-B3), so they fall under the kind
// "Deposit", which is how the patient bill comes to list a Deposit kind.
void RecapTest::SetUpTestSuite() {
    // Any rows the base suite loads are in place before the scripts below run, which is why
    // several master inserts in kMasters tolerate conflicts.
    BillTest::SetUpTestSuite();
    // Masters run first because the later scripts refer to their ids, such as patients 61 and 62,
    // rooms 611 to 616 and products 6101 to 6103. The transaction scripts add to the same tables,
    // such as antrianpasiendiperiksa_t, pelayananpasien_t and pelayananpasiendetail_t. Each script
    // uses its own norec prefix (R and K, S, B) so their keys do not collide. By the patient
    // bill's rule jumlah x (hargajual - discount), 2403100033 comes to 1 x (0 - 0) = 0 and
    // 2403100034 to 1 x (10,000 - 12,000) = -2,000. 2403100032 has no visit at all.
    for (const char* sql : {kMasters, kInpatient, kComponentRows, kRecaps, kPatientBills})
        testsupport::department::loadFixture(sql);
}

// Runs before every test of the suite, after the base fixture's per-test setup, so the printer
// settings written here are the last ones in Setting.ini when a test starts.
void RecapTest::SetUp() {
    BillTest::SetUp();
    // Nothing below runs for a test that the base setup skipped or failed fatally, so such a test
    // leaves Setting.ini and the recorder's printer list as the base setup left them.
    if (IsSkipped() || HasFatalFailure()) return;
    // Stores kRekapPrinter under the Printer section's RincianBiayaRekap key, the printer
    // configured for the recap bills.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "RincianBiayaRekap", kRekapPrinter);
    // Stores kBillingPrinter under the Billing key; the patient bill test expects its single print
    // job to go to this printer.
    service::settings::WriteIniDrive("Setting.ini", "Printer", "Billing", kBillingPrinter);
    // The installed list names the base fixture's bill and drug bill printers as well as the two
    // written above, plus "PDF", so each configured name is among the printers the recorder
    // reports.
    recorder.setInstalledPrinters(
        {"PDF", billtest::kBillPrinter, billtest::kDrugBillPrinter, kRekapPrinter, kBillingPrinter});
}

} // namespace recaptest
