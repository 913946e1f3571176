/*
 * Provides the shared fixture for the cashier document tests. A SQL script of master rows,
 * registrations, bills, service lines, receipts and payouts is loaded once per suite into a static
 * set of values. Each test then builds its environment from those values and the printer set, and
 * tears it down afterwards. onlyJob gives a test the single recorded print job and flags any other
 * count. endRequest flushes deferred deletions so that objects released with deleteLater are gone
 * before the test asserts.
 */
#include "tests/departments/cashier/test_documents_fixture.h"

#include <QCoreApplication>

namespace cashierdocs {

namespace {

// Rows are chosen to reach edge cases. Patient 22 has no name or birth date, patient 23 no sex,
// and login 'tamu' no employee. PD-3 has no doctor, and PD-LAIN carries a kdprofile value unlike
// the others. PD-1's bill has equal and differently cased ambulance lines, and PD-SPB has
// duplicate consultations and drug lines of different quantities. The sales R1–R4 differ only in
// unit price (149.6, 250.5, 300, 7), and the KL receipts only in amount, with fractions 12.5 and
// 13.5. One SBK number spans two payout rows.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap) VALUES
  (10, 'dr. Andi Wijaya, Sp.PD'), (11, 'Rina Marlina'), (12, 'dr. Sari Utami');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (10, 'rina', 11), (11, 'tamu', NULL);
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I'), (2, 'Kelas II'), (3, 'VIP');
INSERT INTO kamar_m (id, namakamar) VALUES (1, 'Kamar 101');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (1, 'Datang Sendiri');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'PT Alat Medika Sejahtera'), (2, 'BPJS Kesehatan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (1, 'Jasa Medis'), (2, 'Ambulans'), (3, 'Obat');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (1, 'Konsultasi Dokter Spesialis', 1), (2, 'Tarif Ambulance Dalam Kota', 2), (3, 'TARIF AMBULAN luar kota', 2),
  (4, 'Ambulans Jenazah', 2), (5, 'Paracetamol 500 mg', 3), (6, 'Amoxicillin 500 mg', 3);
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (14, 'Farmasi');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (20, 'Melati', 16), (21, 'Poli Penyakit Dalam', 18), (22, 'Apotek Rawat Jalan', 14);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (20, 'Umum/Pribadi'), (21, 'BPJS');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, alamatrmh) VALUES
  (20, '00020001', 'Dewi Kartika', '1990-02-14', 2, 'Jl. Kenari 5'),
  (21, '00020002', 'Joko Susilo', '1975-07-01', 1, NULL),
  (22, '00020003', NULL, NULL, 1, NULL),
  (23, '00020004', 'Tono Hartono', '1988-09-09', NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (20, 20, 'Jl. Kenari 5'), (21, 20, 'Jl. Kenari 7 (kos)');

-- Registrations: an inpatient stay that is over, one still in care, one without a
-- doctor in charge, the deposit letter's, one of another hospital profile, the
-- payment order's and one of a patient without a sex entry.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk, kdprofile) VALUES
  ('PD-1', '2403000001', '2024-03-05 14:07', '2024-03-09 10:30', 20, 20, 21, 10, 2, 2, 34),
  ('PD-2', '2403000002', '2024-03-06 08:00', NULL, 21, 21, 20, 10, 1, NULL, 34),
  ('PD-3', '2403000003', '2024-03-06 09:00', '2024-03-06 12:00', 21, 21, 20, NULL, 1, NULL, 34),
  ('PD-DEP', '2402000010', '2024-02-01 09:00', NULL, 20, 20, 21, 10, 2, NULL, 34),
  ('PD-DEPX', '2402000011', '2024-02-02 09:00', NULL, 22, 20, 21, 10, 2, NULL, 34),
  ('PD-LAIN', '2403000004', '2024-03-07 10:00', NULL, 21, 21, 20, 10, 1, NULL, 7),
  ('PD-SPB', '2403000005', '2024-03-08 07:45', NULL, 21, 21, 20, 12, 1, NULL, 34),
  ('PD-TONO', '2403000006', '2024-03-08 08:00', NULL, 23, 21, 20, 12, 1, NULL, 34);

INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectasalrujukanfk, objectkelasfk,
                                      objectkamarfk) VALUES
  ('APD-1', 'PD-1', 20, 1, 2, 1), ('APD-LAIN', 'PD-LAIN', 21, NULL, NULL, NULL),
  ('APD-SPB', 'PD-SPB', 21, NULL, NULL, NULL), ('APD-TONO', 'PD-TONO', 21, NULL, NULL, NULL);

-- Bills: the payment order's, the co-payment proofs', and the sales.
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, namapasien_klien,
                              totalharusdibayar, tglfaktur, tglstruk, nostruk_intern, objectrekananfk) VALUES
  ('SP-SPB', 'SPB2403000001', 'PD-SPB', 21, 21, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SP-IUR', 'IB2403000001', 'PD-1', 20, 20, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SP-IUR2', 'IB2403000002', 'PD-TONO', 23, 21, NULL, NULL, NULL, NULL, NULL, NULL),
  ('SALE-OB', 'OB2403000007', NULL, NULL, 22, 'Pembeli Umum', NULL, '2024-03-11', '2024-03-10 10:00', 'INT-77', NULL),
  ('SALE-NL', 'NL2403000008', NULL, NULL, 22, 'CV Sehat', NULL, '2024-03-12', '2024-03-12 11:00', 'INT-78', NULL),
  ('SALE-R1', 'NL2403000101', NULL, NULL, 22, 'R1', NULL, NULL, NULL, 'R1', NULL),
  ('SALE-R2', 'NL2403000102', NULL, NULL, 22, 'R2', NULL, NULL, NULL, 'R2', NULL),
  ('SALE-R3', 'NL2403000103', NULL, NULL, 22, 'R3', NULL, NULL, NULL, 'R3', NULL),
  ('SALE-R4', 'NL2403000104', NULL, NULL, 22, 'R4', NULL, NULL, NULL, 'R4', NULL),
  ('SP-SBK', 'PB2403000001', NULL, NULL, NULL, NULL, NULL, NULL, '2024-03-01', NULL, 1),
  ('SP-SBK2', 'PB2403000002', NULL, NULL, NULL, NULL, NULL, NULL, '2024-03-02', NULL, NULL);

INSERT INTO strukresep_t (norec, noresep, ruanganfk) VALUES ('SR-1', 'R2403000001', 22);

-- Service lines. PD-1: a consultation with its doctor, drugs without one, and
-- ambulance lines (two equal ones, one in capitals, one that is no tariff).
-- PD-SPB: two equal consultations, two drug lines of different quantities, a
-- prescription. PD-LAIN: an ambulance line of another profile.
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargasatuan,
                               hargadiscount, jasa, isobat, strukfk, strukresepfk) VALUES
  ('PP-1', 'APD-1', 1, '2024-03-05 15:00', 1, 150000, NULL, NULL, NULL, false, NULL, NULL),
  ('PP-2', 'APD-1', 5, '2024-03-05 16:00', 2, 5000, 5000, 500, 1000, true, NULL, NULL),
  ('PP-3', 'APD-1', 2, '2024-03-09 09:00', 1, 300000, 300000, 0, NULL, false, NULL, NULL),
  ('PP-4', 'APD-1', 2, '2024-03-09 09:30', 1, 300000, 300000, 0, NULL, false, NULL, NULL),
  ('PP-5', 'APD-1', 3, '2024-03-09 10:00', 1, 750000, 750000, 0, NULL, false, NULL, NULL),
  ('PP-6', 'APD-1', 4, '2024-03-09 10:10', 1, 500000, 500000, 0, NULL, false, NULL, NULL),
  ('PP-LAIN', 'APD-LAIN', 2, '2024-03-07 11:00', 1, 300000, 300000, 0, NULL, false, NULL, NULL),
  ('PP-A', 'APD-SPB', 1, '2024-03-08 08:00', 1, 100000, 100000, NULL, NULL, false, 'SP-SPB', NULL),
  ('PP-B', 'APD-SPB', 1, '2024-03-08 08:10', 1, 100000, 100000, NULL, NULL, false, 'SP-SPB', NULL),
  ('PP-C', 'APD-SPB', 5, '2024-03-08 08:20', 2, 5000, 5000, NULL, NULL, true, 'SP-SPB', NULL),
  ('PP-D', 'APD-SPB', 6, '2024-03-08 08:30', 3, 2000, 2000, 500, 100, true, 'SP-SPB', NULL),
  ('PP-E', 'APD-SPB', 5, '2024-03-08 09:00', 10, 500, 500, NULL, NULL, true, NULL, 'SR-1'),
  ('PP-TONO', 'APD-TONO', 1, '2024-03-08 08:30', 1, 100000, 100000, NULL, NULL, false, NULL, NULL);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('PPP-1', 'PP-1', 12, 4), ('PPP-2', 'PP-2', 11, 2);

INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, qtyoranglast) VALUES
  ('SPD-1', 'SALE-OB', 5, 2, 1000, NULL, NULL, NULL),
  ('SPD-2', 'SALE-OB', 6, 1, 3000, NULL, 500, NULL),
  ('SPD-3', 'SALE-NL', 5, 1, 1000, NULL, NULL, NULL),
  ('SPD-4', 'SALE-NL', 6, 1, 2000, NULL, NULL, NULL),
  ('SPD-R1', 'SALE-R1', 5, 1, 149.6, NULL, NULL, NULL),
  ('SPD-R2', 'SALE-R2', 5, 1, 250.5, NULL, NULL, NULL),
  ('SPD-R3', 'SALE-R3', 5, 1, 300, NULL, NULL, NULL),
  ('SPD-R4', 'SALE-R4', 5, 1, 7, NULL, NULL, NULL);

-- Guarantor details of the co-payment proofs.
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk) VALUES ('SPP-1', 'SP-IUR'), ('SPP-2', 'SP-IUR2');
INSERT INTO strukpelayananpenjamindetail_t (norec, strukpelayananpenjaminfk, kelasawalfk, kelastujuanfk,
                                            totaltagihankelasawal, totaltagihankelastujuan, totalppenjamin,
                                            totalharusdibayar, totaltagihan) VALUES
  ('SPPD-1', 'SPP-1', 2, 3, 1000000, 1750000, 1000000, 750000, 1750000),
  ('SPPD-2', 'SPP-2', 1, NULL, 800000, NULL, 800000, NULL, 800000);

-- Payments behind the service receipts: the first has its prepared lines.
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, totaluang, totalkembalian,
                                    objectpegawaipenerimafk) VALUES
  ('SBM-KL1', 'KL2403000001', NULL, '2024-03-09 11:00', 250, 500, 250, 10),
  ('SBM-300', 'KL2403000002', NULL, '2024-03-09 11:05', 300, 300, NULL, 10),
  ('SBM-201', 'KL2403000003', NULL, '2024-03-09 11:10', 201, NULL, NULL, 10),
  ('SBM-5', 'KL2403000004', NULL, '2024-03-09 11:15', 5, NULL, NULL, 10),
  ('SBM-12.5', 'KL2403000005', NULL, '2024-03-09 11:20', 12.5, NULL, NULL, 10),
  ('SBM-13.5', 'KL2403000006', NULL, '2024-03-09 11:25', 13.5, NULL, NULL, 10),
  ('SBM-TAMU', 'KL2403000007', NULL, '2024-03-09 11:30', 1000, NULL, NULL, 11);
INSERT INTO temp_kwitansilayanan_t (norec, nosbmfk, noregistrasi, tglregistrasi, nocm, namapasien, tgllahir,
                                    tglkelahiran, jk, alamatlengkap, kelompokpasien, namapenjamin, asalrujukan,
                                    ruanganperiksa, ruangakhir, namakamar, dpjp, namadokter, tglpelayanan,
                                    detailjenisproduk, namaproduk, jumlah, hargasatuan, diskon, total) VALUES
  ('TK-1', 'SBM-KL1', '2403000001', '2024-03-05 14:07', '00020001', 'Dewi Kartika', '1990-02-14', '14-02-1990',
   'P', 'Jl. Kenari 5', 'BPJS', 'BPJS Kesehatan', 'Datang Sendiri', 'Poli Penyakit Dalam', 'Melati', NULL,
   'dr. Andi Wijaya, Sp.PD', 'dr. Sari Utami', '2024-03-05 15:00', 'Jasa Medis', 'Konsultasi Dokter Spesialis',
   1, 150, 0, 150),
  ('TK-2', 'SBM-KL1', '2403000001', '2024-03-05 14:07', NULL, 'Dewi Kartika', '1990-02-14', '14-02-1990',
   'P', 'Jl. Kenari 5', 'BPJS', 'BPJS Kesehatan', 'Datang Sendiri', 'Poli Penyakit Dalam', 'Melati', NULL,
   'dr. Andi Wijaya, Sp.PD', NULL, '2024-03-05 16:00', 'Obat', 'Paracetamol 500 mg', 2, 50, 0, 100);

-- Money paid out: one SBK in two rows, one with a fraction, one whose struk has no partner.
INSERT INTO strukbuktipengeluaran_t (norec, nosbk, nostrukfk, tglsbk, totaldibayar, keterangan,
                                     objectpegawaipembayarfk) VALUES
  ('SBK-1a', 'SBK2403001', 'SP-SBK', '2024-03-01 09:00', 1000000, 'pembelian alat', 10),
  ('SBK-1b', 'SBK2403001', 'SP-SBK', '2024-03-01 09:05', 500000, 'pelunasan alat', 10),
  ('SBK-2', 'SBK2403002', 'SP-SBK', '2024-03-02 09:00', 1500.75, 'pembelian alat', 10),
  ('SBK-3', 'SBK2403003', 'SP-SBK2', '2024-03-03 09:00', 250000, 'servis mesin', 11);
)sql";

} // namespace

// Static so the values loaded once in SetUpTestSuite are shared by every test of the suite.
// GoogleTest runs SetUpTestSuite before the first SetUp reads them.
testsupport::DbValues DocumentTest::values;

void DocumentTest::SetUpTestSuite() {
    // Executes kFixture once per suite and keeps what loadFixture returns for every test's
    // environment.
    values = testsupport::department::loadFixture(kFixture);
}

void DocumentTest::SetUp() {
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE makes a fatal failure inside setUpEnvironment stop SetUp here, and
    // GoogleTest then skips the test body. The options pass kVersion and start a call as part of
    // setup.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, kPrinters, {.applicationVersion = kVersion, .beginCall = true}));
}

void DocumentTest::TearDown() {
    // Runs after every test, including failed ones, undoing what setUpEnvironment built.
    tearDownEnvironment();
}

// Records a non-fatal failure unless exactly one job was recorded, then returns the first job.
// With no jobs it returns an empty static job, so callers can still read its fields without
// indexing an empty list. With two jobs the test fails, but the first is still returned.
const platform::printing::RecordedJob& DocumentTest::onlyJob() {
    // Function-local static, so the returned reference stays valid after the call returns.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

void DocumentTest::endRequest() {
    // A null receiver with QEvent::DeferredDelete processes the pending deleteLater requests of
    // every object in this thread. Otherwise these are carried out only when control returns to an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace cashierdocs
