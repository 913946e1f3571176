/*
 * Builds the shared database and print environment for the revenue report tests. The SQL fixture
 * is loaded once per suite into the static values, and each test's SetUp hands those values, the
 * report printers and the application version to setUpEnvironment; TearDown undoes it. The
 * fixture's bills SP-C and SP-X are the only ones with statusenabled true, PD-C's second line and
 * both PD-D lines carry no bill, and PD-E has one receipt with a cash and a card row. After a
 * report call, onlyJob, endRequest and column read back what was printed.
 */
#include "tests/departments/revenue_reports/revenue_fixture.h"

#include <QCoreApplication>

namespace revenuetest {

namespace {

// December 2024: the 4th is a Wednesday, the 6th a Friday, the 7th a Saturday.
// PD-A  Wed 08:00, general, two visits (doctors 1 and 2) on one cash bill paid to Sri.
// PD-B  Sat 10:00, BPJS, card bill paid to Tono, guarantor share 200,000, and a cancelled bill.
// PD-C  Wed 13:00, insurer group 3: a cancelled bill, and an unbilled line.
// PD-D  Wed 07:00:00, company group 5: a type-97 line and an administration fee, unbilled.
// PD-E  Fri 12:59:59, general, a bill paid to Sri in cash and by card.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (17, 'ICU'), (18, 'Rawat Jalan'),
  (26, 'Eksekutif');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (160, 'Melati', 16), (170, 'ICU Dewasa', 17),
  (180, 'Poli Penyakit Dalam', 18), (260, 'Paviliun Eksekutif', 26);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'),
  (4, 'BPJS PBI'), (5, 'Perusahaan');
INSERT INTO carabayar_m (id, carabayar) VALUES (1, 'Tunai'), (2, 'Kartu Debit');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (25, 'Pendaftaran'), (26, 'Konsultasi'), (1, 'Tindakan'),
  (30, 'Obat');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (250, 'Karcis', 25), (260, 'Konsul', 26),
  (10, 'Tindakan', 1), (97, 'Tidak dilaporkan', 1), (300, 'Obat', 30);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (2500, 'Karcis', 250),
  (2600, 'Konsul', 260), (1000, 'Tindakan', 10), (9700, 'Lain', 97), (1296, 'Administrasi', 10), (3000, 'Obat', 300);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (395, 'Karcis', 2500),
  (10013116, 'Embos Kartu', 2500), (501, 'Konsultasi Spesialis', 2600), (502, 'EKG', 1000), (503, 'Lain-lain', 9700),
  (504, 'Materai', 1296), (505, 'Paracetamol', 3000);
INSERT INTO jabatan_m (id, namajabatan) VALUES (82, 'Direktur'), (155, 'Kabid Keuangan'), (436, 'Ka. IRJ');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (1, 'dr. Ana', NULL, NULL), (2, 'dr. Budi', NULL, NULL), (3, 'Sri Wahyuni', NULL, NULL),
  (4, 'Tono', NULL, NULL), (6, 'Dewi Keuangan', '19750101', 155), (7, 'dr. Rini IRJ', '19800202', 436),
  (255, 'dr. Eko Eksekutif', NULL, NULL);
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (30, 'sri', 3), (40, 'tono', 4);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Ani'), (2, '0002', 'Badu'), (3, '0003', 'Cici'),
  (4, '0004', 'Dodi'), (5, '0005', 'Eka');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, statuspasien) VALUES
  ('PD-A', '2412000001', '2024-12-04 08:00', 1, 180, 1, 'BARU'),
  ('PD-B', '2412000002', '2024-12-07 10:00', 2, 160, 2, 'LAMA'),
  ('PD-C', '2412000003', '2024-12-04 13:00', 3, 260, 3, 'LAMA'),
  ('PD-D', '2412000004', '2024-12-04 07:00', 4, 160, 5, 'BARU'),
  ('PD-E', '2412000005', '2024-12-06 12:59:59', 5, 180, 1, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi) VALUES
  ('APD-A1', 'PD-A', 180, 1, '2024-12-04 08:00'), ('APD-A2', 'PD-A', 180, 2, '2024-12-04 09:00'),
  ('APD-B1', 'PD-B', 160, 2, '2024-12-07 10:00'), ('APD-C1', 'PD-C', 260, 1, '2024-12-04 13:00'),
  ('APD-D1', 'PD-D', 170, 1, '2024-12-04 07:00'), ('APD-E1', 'PD-E', 180, 2, '2024-12-06 12:59:59');

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan,
                              nosbmlastfk, statusenabled) VALUES
  ('SP-A', 'S1', 'PD-A', 1, '2024-12-04 10:00', 300000, NULL, 'SBM-A', NULL),
  ('SP-B', 'S2', 'PD-B', 2, '2024-12-07 11:00', 0, 200000, 'SBM-B', NULL),
  ('SP-C', 'S3', 'PD-C', 3, '2024-12-04 14:00', 100000, NULL, 'SBM-C', true),
  ('SP-E', 'S5', 'PD-E', 5, '2024-12-06 13:30', 100000, NULL, 'SBM-E', NULL),
  ('SP-X', 'S6', 'PD-B', 2, '2024-12-07 12:00', 70000, NULL, NULL, true);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk,
                                    objectruanganfk) VALUES
  ('SBM-A', 'K1', 'SP-A', '2024-12-04 10:00', 300000, 30, 180),
  ('SBM-B', 'K2', 'SP-B', '2024-12-07 11:00', 0, 40, 160),
  ('SBM-C', 'K3', 'SP-C', '2024-12-04 14:00', 100000, 30, 180),
  ('SBM-E', 'K5', 'SP-E', '2024-12-06 13:30', 100000, 30, 180);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk) VALUES
  ('SBMC-A', 'SBM-A', 1), ('SBMC-B', 'SBM-B', 2), ('SBMC-C', 'SBM-C', 1), ('SBMC-E1', 'SBM-E', 1),
  ('SBMC-E2', 'SBM-E', 2);

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,
                               strukfk) VALUES
  ('PP-A1', 'APD-A1', 395, '2024-12-04 08:05', 1, 50000, NULL, 'SP-A'),
  ('PP-A2', 'APD-A1', 501, '2024-12-04 08:30', 1, 100000, NULL, 'SP-A'),
  ('PP-A3', 'APD-A2', 502, '2024-12-04 09:30', 1, 150000, 10000, 'SP-A'),
  ('PP-B1', 'APD-B1', 502, '2024-12-07 10:30', 2, 100000, NULL, 'SP-B'),
  ('PP-C1', 'APD-C1', 501, '2024-12-04 13:30', 1, 100000, NULL, 'SP-C'),
  ('PP-C2', 'APD-C1', 502, '2024-12-04 00:00', 1, 50000, NULL, NULL),
  ('PP-D1', 'APD-D1', 503, '2024-12-04 07:30', 1, 30000, NULL, NULL),
  ('PP-D2', 'APD-D1', 504, '2024-12-31 23:59:59', 1, 6000, NULL, NULL),
  ('PP-E1', 'APD-E1', 501, '2024-12-06 13:00', 1, 100000, NULL, 'SP-E'),
  ('PP-B2', 'APD-B1', 502, '2024-12-07 11:30', 1, 70000, NULL, 'SP-X');
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah,
                                     strukfk) VALUES
  ('PPD-A2a', 'PP-A2', 35, 80000, NULL, 1, 'SP-A'), ('PPD-A2b', 'PP-A2', 25, 20000, NULL, 1, 'SP-A'),
  ('PPD-A3a', 'PP-A3', 35, 100000, NULL, 1, 'SP-A'), ('PPD-A3b', 'PP-A3', 25, 50000, NULL, 1, 'SP-A'),
  ('PPD-B1a', 'PP-B1', 35, 60000, NULL, 2, 'SP-B'), ('PPD-B1b', 'PP-B1', 25, 40000, NULL, 2, 'SP-B'),
  ('PPD-C1a', 'PP-C1', 35, 100000, NULL, 1, 'SP-C'),
  ('PPD-C2a', 'PP-C2', 35, 40000, NULL, 1, NULL),
  ('PPD-D1a', 'PP-D1', 35, 30000, NULL, 1, NULL),
  ('PPD-E1a', 'PP-E1', 35, 100000, 20000, 1, 'SP-E'),
  ('PPD-B2a', 'PP-B2', 35, 70000, NULL, 1, 'SP-X');
)sql";

} // namespace

// Static, so the rows loaded once in SetUpTestSuite reach every test's SetUp; a derived suite can
// call SetUpTestSuite and then load extra rows on top.
testsupport::DbValues RevenueTest::values;

// Runs once before the suite's first test, so all tests of the suite share the same rows and must
// not rely on changes made by another test.
void RevenueTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

// ASSERT_NO_FATAL_FAILURE ends SetUp when setUpEnvironment records a fatal failure, and Google
// Test then skips the test body, so no test runs against a half-built environment.
void RevenueTest::SetUp() {
    REQUIRE_DATABASE();
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, kPrinters, {.applicationVersion = kVersion, .beginCall = true}));
}

// Must pair with setUpEnvironment in SetUp, so the next test starts from a fresh environment with
// no recorded jobs.
void RevenueTest::TearDown() {
    tearDownEnvironment();
}

// The static empty job lets callers read printer and document even when nothing was printed.
// EXPECT_EQ is non-fatal, so with zero jobs the test is marked failed and gets the empty job, and
// with two jobs it is marked failed but still gets the first.
const platform::printing::RecordedJob& RevenueTest::onlyJob() {
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

// A null receiver with QEvent::DeferredDelete makes Qt run the pending deleteLater deletions of
// every object now, as they would run once a request ends; the report calls in the tests depend on
// this.
void RevenueTest::endRequest() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks the pages in order and each page's items in order, so a list object that repeats per row
// gives one entry per row in print order; an object that never appears gives an empty list.
QStringList RevenueTest::column(const platform::document::RenderedDocument& doc, const QString& object) {
    QStringList texts;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (item.name == object) texts << item.text;
    return texts;
}

} // namespace revenuetest
