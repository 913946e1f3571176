/*
 * Loads one SQL fixture of master data, registrations, services, receipts and cash-report rows
 * once per suite and prepares the environment each receipts test runs in. SetUpTestSuite keeps the
 * loaded values in a static member that every SetUp passes, with kPrinters, to setUpEnvironment,
 * and TearDown undoes that environment after each test. The remaining helpers read what a test
 * produced: onlyJob the single recorded print job, column and textOf the texts of a named object
 * in a rendered document, and endRequest the deletion of windows a finished call queued.
 */
#include "tests/departments/revenue_reports/receipts_fixture.h"

#include <QCoreApplication>

namespace receiptstest {

namespace {

// Receipts of December 2024 (Sri = employee 3 at login 30, Tono = 4 at 40):
// SBM-A  Sri, cash 210,000: PD-A (general) in rooms 180 and 181; bill number "NL-S1".
// SBM-B  Tono, 31 Dec 16:00, 60,000 cash + 40,000 card: PD-B (company), guarantor record.
// SBM-C  Sri, cash 95,000: PD-C (BPJS), a procedure and a chronic prescription.
// SBM-E  Tono, cash 47,000: PD-E (general), a prescription, a procedure and two sale lines.
// SBM-OB Sri, cash 30,000: an over-the-counter sale; SBM-NL Tono, card 20,000: laundry.
// PD-F, PD-G in care (from today); PD-H, PD-I, PD-J discharged with deposits; PD-M1..4 stamp duty.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (35, 'Intensif');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (160, 'Melati', 16), (180, 'Poli Dalam', 18),
  (181, 'Poli Anak', 18), (350, 'ICU', 35);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS'), (5, 'Perusahaan'), (6, NULL);
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas I');
INSERT INTO rekanan_m (id, namarekanan) VALUES (1, 'PT Maju');
INSERT INTO carabayar_m (id, carabayar) VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (25, 'Pendaftaran'), (26, 'Konsultasi'), (3, 'Tindakan'),
  (24, 'Farmasi'), (20, 'Laundry');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (250, 'Karcis', 25), (260, 'Konsul', 26),
  (30, 'Tindakan', 3), (240, 'Obat', 24), (200, 'Cuci', 20);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (2500, 'Karcis', 250),
  (2600, 'Konsul', 260), (3000, 'Tindakan', 30), (2400, 'Obat', 240), (2000, 'Cuci', 200);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (395, 'Karcis', 2500),
  (501, 'Konsultasi', 2600), (502, 'EKG', 3000), (601, 'Paracetamol', 2400), (701, 'Cuci Linen', 2000),
  (33625, 'Biaya Pendaftaran', 2500), (28343, 'Konsul Spesialis', 2600), (402611, 'Deposit', 3000);
INSERT INTO pegawai_m (id, namalengkap, namaexternal) VALUES (1, 'dr. Ana', 'Ana'), (3, 'Sri Wahyuni', 'Sri W.'),
  (4, 'Tono', 'Tono K.'), (9, NULL, NULL);
INSERT INTO loginuser_s (id, namauser, namaexternal, objectpegawaifk) VALUES (30, 'sri', 'kasir.sri', 3),
  (40, 'tono', 'kasir.tono', 4);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Ani'), (2, '0002', 'Badu'), (3, '0003', 'Cici'),
  (5, '0005', 'Eka'), (6, '0006', 'Fani'), (7, '0007', 'Gani'), (8, '0008', 'Hadi'), (9, '0009', 'Ika 100%'),
  (10, '0010', 'Joko'), (11, '0011', 'Meta');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk) VALUES
  ('PD-A', '2412000001', '2024-12-04 08:00', NULL, 1, 180, 1, 1, NULL, NULL),
  ('PD-B', '2412000002', '2024-12-31 15:00', NULL, 2, 160, 5, 1, NULL, NULL),
  ('PD-C', '2412000003', '2024-12-05 09:00', '2024-12-05 12:00', 3, 180, 2, 1, NULL, NULL),
  ('PD-E', '2412000005', '2024-12-06 09:00', NULL, 5, 181, 1, 1, NULL, NULL),
  ('PD-F', '2412000006', current_date - 3 + time '08:00', NULL, 6, 160, 1, 1, 1, NULL),
  ('PD-G', '2412000007', current_date::timestamp, NULL, 7, 350, 5, 1, NULL, 1),
  ('PD-H', '2412000008', '2024-12-02 09:00', '2024-12-08 10:00', 8, 160, 5, 1, 1, 1),
  ('PD-I', '2412000009', '2024-12-31 20:00', '2025-01-02 10:00', 9, 350, 1, 1, NULL, NULL),
  ('PD-J', '2411000010', '2024-11-30 09:00', '2024-12-03 10:00', 10, 160, 1, 1, NULL, NULL),
  ('PD-M1', '24110M0001', '2024-11-01 08:00', NULL, 11, 160, 1, 1, NULL, NULL),
  ('PD-M2', '24110M0002', '2024-11-01 09:00', NULL, 11, 160, 1, 1, NULL, NULL),
  ('PD-M3', '24110M0003', '2024-11-01 10:00', NULL, 11, 160, 1, 1, NULL, NULL),
  ('PD-M4', '24110M0004', '2024-11-01 11:00', NULL, 11, 160, 1, 1, NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('APD-A1', 'PD-A', 180, 1), ('APD-A2', 'PD-A', 181, 1), ('APD-B1', 'PD-B', 160, 1), ('APD-C1', 'PD-C', 180, 1),
  ('APD-E1', 'PD-E', 181, 1), ('APD-F1', 'PD-F', 160, 1), ('APD-G1', 'PD-G', 350, 1), ('APD-H1', 'PD-H', 160, 1),
  ('APD-I1', 'PD-I', 350, 1), ('APD-J1', 'PD-J', 160, 1), ('APD-M1', 'PD-M1', 160, 1), ('APD-M2', 'PD-M2', 160, 1),
  ('APD-M3', 'PD-M3', 160, 1), ('APD-M4', 'PD-M4', 160, 1);
INSERT INTO strukresep_t (norec, noresep, pasienfk) VALUES ('SR-C', 'R-C', 'APD-C1'), ('SR-E', 'R-E', 'APD-E1');

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, namapasien_klien, tglstruk, totalharusdibayar,
                              totalprekanan, nosbmlastfk) VALUES
  ('SP-A', 'NL-S1', 'PD-A', 1, NULL, '2024-12-04 10:00', 210000, NULL, 'SBM-A'),
  ('SP-B', 'S2', 'PD-B', 2, NULL, '2024-12-31 16:00', 200000, 150000, 'SBM-B'),
  ('SP-C', 'S3', 'PD-C', 3, NULL, '2024-12-05 11:00', 95000, NULL, 'SBM-C'),
  ('SP-E', 'S5', 'PD-E', 5, NULL, '2024-12-06 10:00', 47000, NULL, 'SBM-E'),
  ('SP-OB', 'OB-0001', NULL, NULL, 'Pembeli Umum', '2024-12-10 09:00', 30000, NULL, 'SBM-OB'),
  ('SP-NL', 'NL-0001', NULL, NULL, 'Ruang Melati', '2024-12-11 09:00', 20000, NULL, 'SBM-NL');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('SBM-A', 'K1', 'SP-A', '2024-12-04 10:00', 210000, 30),
  ('SBM-B', 'K2', 'SP-B', '2024-12-31 16:00', 100000, 40),
  ('SBM-C', 'K3', 'SP-C', '2024-12-05 11:00', 95000, 30),
  ('SBM-E', 'K5', 'SP-E', '2024-12-06 10:00', 47000, 40),
  ('SBM-OB', 'K6', 'SP-OB', '2024-12-10 09:00', 30000, 30),
  ('SBM-NL', 'K7', 'SP-NL', '2024-12-11 09:00', 20000, 40);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-A', 'SBM-A', 1, NULL), ('SBMC-B1', 'SBM-B', 1, 60000), ('SBMC-B2', 'SBM-B', 2, 40000),
  ('SBMC-C', 'SBM-C', 1, 95000), ('SBMC-E', 'SBM-E', 1, 47000), ('SBMC-OB', 'SBM-OB', 1, 30000),
  ('SBMC-NL', 'SBM-NL', 2, 20000);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin, totalharusdibayar, totalsudahdibayar,
                                      totalbiaya, noverifikasi) VALUES
  ('SPP-B', 'SP-B', 150000, 200000, 100000, 200000, 'V-1');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan) VALUES
  ('SPD-OB', 'SP-OB', 601, 3, 10000), ('SPD-NL', 'SP-NL', 701, 4, 5000),
  ('SPD-E1', 'SP-E', 601, 1, 5000), ('SPD-E2', 'SP-E', 701, 1, 3000);

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, harganetto, hargadiscount, jasa,
                               strukfk, strukresepfk, iskronis, aturanpakai) VALUES
  ('PP-A1', 'APD-A1', 395, 1, 50000, 50000, NULL, NULL, 'SP-A', NULL, NULL, NULL),
  ('PP-A2', 'APD-A2', 501, 1, 100000, 100000, 0, NULL, 'SP-A', NULL, NULL, NULL),
  ('PP-A3', 'APD-A1', 33625, 2, 10000, 10000, 0, NULL, 'SP-A', NULL, NULL, NULL),
  ('PP-A4', 'APD-A1', 28343, 1, 40000, 40000, 0, NULL, 'SP-A', NULL, NULL, NULL),
  ('PP-B1', 'APD-B1', 502, 2, 100000, 100000, 0, NULL, 'SP-B', NULL, NULL, NULL),
  ('PP-C1', 'APD-C1', 502, 1, 70000, 70000, 0, NULL, 'SP-C', NULL, NULL, NULL),
  ('PP-C2', 'APD-C1', 601, 1, 25000, 25000, 0, NULL, 'SP-C', 'SR-C', true, '1x1'),
  ('PP-E1', 'APD-E1', 601, 2, 15000, 15000, 0, 1000, 'SP-E', 'SR-E', false, '3x1'),
  ('PP-E2', 'APD-E1', 502, 1, 8000, 8000, 0, NULL, 'SP-E', NULL, NULL, NULL),
  ('PP-F1', 'APD-F1', 502, 1, 1200000, NULL, 10000, 0, NULL, NULL, NULL, NULL),
  ('PP-F2', 'APD-F1', 402611, 2, 250000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-G1', 'APD-G1', 502, 1, 400000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-H1', 'APD-H1', 402611, 1, 300000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-H2', 'APD-H1', 402611, 1, 200000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-H3', 'APD-H1', 502, 1, 90000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-I1', 'APD-I1', 402611, 1, 100000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-J1', 'APD-J1', 402611, 1, 50000, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-M1', 'APD-M1', 502, 1, 500000.99, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-M2', 'APD-M2', 502, 1, 500001, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-M3', 'APD-M3', 502, 1, 1000000.99, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PP-M4', 'APD-M4', 502, 1, 1000001, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO tempbukukasumum_t (norec, idbukukasumum, nobukti, tglpenerimaan, kdperkiraan, namaperkiraan,
                               kettransaksi, debit, kredit, saldo, saldoawal, saldoakhir) VALUES
  ('BKU-2', 7, 'BKM-002', '2024-12-02', '1101', 'Kas', 'Setoran kasir', 500000, 0, 1400000, 1000000, 1400000),
  ('BKU-1', 7, 'BKM-001', '2024-12-01', '1101', 'Kas', 'Penerimaan pasien', 600000, 0, 1600000, 1000000, 1400000),
  ('BKU-3', 7, 'BKK-001', '2024-12-02', '5101', 'Belanja', 'Pembelian ATK', 0, 700000, 900000, 1000000, 1400000),
  ('BKU-9', 8, 'BKM-900', '2024-12-03', '1101', 'Kas', 'Lain', 1, 0, 1, 0, 1);
INSERT INTO temp_ba_kasbank_t (norec, idtempberita, jenis, penerimaan, pengeluaran, jumlah, saldoawal, saldoakhir)
VALUES
  ('BA-1', 5, 'kas', 1000000, 250000, 1750000, 1000000, 1750000),
  ('BA-2', 5, 'bank', 2500000.5, NULL, 3500000.5, 1000000, 3500000.5),
  ('BA-3', 5, 'bank', 9, 9, 9, 9, 9),
  ('BA-4', 6, 'kas', 300000, 0, 300000, 0, 300000),
  ('BA-5', 8, 'bank', 10000, 2000, 8000, 0, 8000);
INSERT INTO temp_lampiranba_kasbank_t (norec, idtemplampiran, pecahan100k, pecahan50k, pecahan20k, pecahan10k,
                                       pecahan5k, pecahan2k, pecahan1k, pecahan500, pecahan200, pecahan100,
                                       bribank, depositobank, terbilangbank) VALUES
  ('LA-1', 5, 1500000, 250000, 0, 0, 0, 0, 0, 0, 0, 0, 3500000.5, 0,
   'tiga juta lima ratus ribu rupiah');
INSERT INTO templaporanpasienpulang_t (norec, idlappulang, nosep, tglregistrasi, tglpulang, nodaftar, namapasien,
                                       namaruangan, kelompokpasien, namakelas, nobilling, totalresep, jumlahbiaya,
                                       jumlahdeposit, diskon, totalppenjamin, totalharusbayar, pendapatanlainlain,
                                       namarekanan, inap) VALUES
  ('LP-1', 3, 'SEP-001', '2024-12-01 08:00', '2024-12-03 10:00', '0008 / 2412000008', 'HADI', 'Melati',
   'Perusahaan', 'Kelas I', '2412000008', 10000, 590000, 500000, 0, 0, 90000, 0, 'PT Maju', 'Y'),
  ('LP-2', 3, 'SEP-002', '2024-12-02 08:00', '2024-12-04 10:00', '0003 / 2412000003', 'CICI', 'Poli Dalam', 'BPJS',
   NULL, '2412000003', 25000, 95000, 0, 0, 95000, 0, 0, NULL, 'N');
)sql";

} // namespace

// Static, so the fixture is loaded once per suite rather than once per test and every SetUp reuses
// the same values.
testsupport::DbValues ReceiptsTest::values;

// Runs once before the suite's first test. In the fixture PD-H's two deposit lines, 300,000 +
// 200,000, match LP-1's deposit of 500,000, and with its 90,000 service they make LP-1's cost of
// 590,000; LP-2's guarantor share equals its whole 95,000 cost. PD-F and PD-G are registered
// relative to current_date, so they stay undischarged whenever the suite runs. The BKU rows are
// inserted out of number order, and LA-1's bank figure of 3,500,000.5 equals BA-2's total.
void ReceiptsTest::SetUpTestSuite() {
    // The fixture's totals agree across tables: SBM-A's 210,000 is 50,000 + 100,000 + 2 × 10,000 +
    // 40,000 from PP-A1..A4; SBM-C's 95,000 is 70,000 + 25,000; SP-E's 47,000 is 2 × 15,000 +
    // 8,000 in services, 5,000 + 3,000 in sale lines and PP-E1's jasa of 1,000; SBM-B's 100,000 is
    // cash 60,000 plus card 40,000, half of SP-B's 200,000 of which 150,000 is the guarantor's
    // share. SBM-OB is 3 × 10,000 and SBM-NL 4 × 5,000.
    values = testsupport::department::loadFixture(kFixture);
}

void ReceiptsTest::SetUp() {
    // Checked before any environment is built.
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE turns a fatal failure inside setUpEnvironment into one in SetUp,
    // which makes SetUp return so the test body does not run on a partial environment.
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
}

void ReceiptsTest::TearDown() {
    // Undoes setUpEnvironment for the next test; the loaded values stay for the rest of the suite.
    tearDownEnvironment();
}

const platform::printing::RecordedJob& ReceiptsTest::onlyJob() {
    // A default-constructed job, returned when nothing was recorded so callers can still read
    // fields of the result.
    static const platform::printing::RecordedJob none;
    // A non-fatal check: with zero or several jobs the test fails but goes on, and with several
    // the first job is returned.
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

void ReceiptsTest::endRequest() {
    // Sends only posted DeferredDelete events, destroying the windows queued with deleteLater by
    // the call just finished.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects, page by page and item by item, the text of every item whose name matches, so an object
// repeated on several pages or rows yields one entry per occurrence in document order, and an
// absent object yields an empty list.
QStringList ReceiptsTest::column(const platform::document::RenderedDocument& doc, const QString& object) {
    QStringList texts;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (item.name == object) texts << item.text;
    return texts;
}

QString ReceiptsTest::textOf(const platform::document::RenderedDocument& doc, const QString& object) {
    const QStringList texts = column(doc, object);
    // At most one occurrence is expected; several fail the check and the first is returned, while
    // none gives an empty QString.
    EXPECT_LE(texts.size(), 1) << object.toStdString();
    return texts.isEmpty() ? QString() : texts.front();
}

} // namespace receiptstest
