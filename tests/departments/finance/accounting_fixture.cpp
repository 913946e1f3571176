/*
 * Provides the database rows, the per-test setup and the document readers the journal tests share.
 * The fixture SQL is loaded once per suite into values. Each test's SetUp builds its environment
 * from those values and kPrinters, and TearDown removes it again. A test prints through a window
 * and calls endRequest so deferred deletions run. It then reads the recorded jobs, using column
 * and rowsOf to turn a rendered document into texts and sorted to put expected rows in the order
 * rowsOf gives.
 */
#include "tests/departments/finance/accounting_fixture.h"

#include <QCoreApplication>

#include <algorithm>

namespace accountingtest {

namespace {

// One day, Monday 2 December 2024.
// PD-1 Ani   outpatient (last room 181, group 1): EKG with a discount, a type-97 line in a room without
//            its mapping, an administration fee, a consultation without a price; a bill of 5,000.
// PD-2 Budi  emergency (241, group 3, company PT Maju): two visits, one bill of 150,000 with two guarantor
// parts. PD-3 Cici  inpatient (161, BPJS): lines in Melati, a type-97 line, the administration fee booked in
// the clinic
//            at 23:59:30, a deposit, a discounted line; a bill of 800,000 stamped 23:59:30.
// PD-4 Dodi  outpatient (last room 181, visit in 182, group 6): a negative and a positive discount, a
//            type-97 line mapped for 182, a bill of 0 and one without a guarantor share.
// PD-5 Eko   outpatient (181, group 7): a bill of 60,000 and a cancelled one.
// PD-6 Fani  a last room without a department: a bill of 70,000.
// PD-7 Gita  outpatient on 3 December: a bill of 30,000.
// PD-8       inpatient (161) without a patient row: one line.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (161, 'Melati', 16), (181, 'Poli Dalam', 18),
  (182, 'Poli Gigi', 18), (241, 'IGD', 24), (190, 'Tanpa Departemen', NULL);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (4, 'BPJS PBI'),
  (5, 'Perusahaan'), (6, 'Perjanjian'), (7, 'Lain');
INSERT INTO jenisrekanan_m (id, jenisrekanan) VALUES (1, 'Perusahaan'), (2, 'Supplier');
INSERT INTO rekanan_m (id, namarekanan, objectjenisrekananfk) VALUES (1, 'PT Maju', 1), (2, 'PT Farma', 2);
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (10, 'Tindakan'), (97, 'Tindakan Ka Farmasi'), (20, 'Administrasi');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (100, 'Tindakan', 10),
  (970, 'Ka Farmasi', 97), (200, 'Administrasi', 20);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (501, 'EKG', 100), (502, 'Konsultasi', 100),
  (597, 'Visite Apoteker', 970), (402611, 'Deposit', 100), (10011571, 'Administrasi R. Jalan', 200),
  (10011572, 'Administrasi R. Inap', 200);
INSERT INTO mapjurnalmanual (id, objectruanganfk, jpid, kdperkiraan, namaperkiraan, jenis) VALUES
  (1, 181, 10, '41110010101001', 'Pendt. Tindakan Poli Dalam', 'Pendapatan'),
  (2, 999, 10, '41110010199001', 'Pendt. Tindakan Umum', 'Pendapatan'),
  (3, 161, 97, '49999999999999', 'Tidak dipakai', 'Pendapatan'),
  (4, 161, 10011572, '41120050101001', 'Pendt. Administrasi R. Inap', 'Pendapatan'),
  (5, 161, 10, '42120010101001', 'Potongan Melati', 'JurnalBalik'),
  (6, 181, 10, '42110010101001', 'Diskon Poli A', 'JurnalBalik'),
  (7, 161, 10, '41120010101001', 'Pendt. Tindakan R. Inap', 'Pendapatan'),
  (8, 182, 97, '49999999999998', 'Tidak dipakai', 'Pendapatan'),
  (9, 181, 10011571, '41110050101001', 'Pendt. Administrasi R. Jalan', 'Pendapatan'),
  (10, 181, NULL, '42110010101002', 'Diskon Poli B', 'JurnalBalik');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '0001', 'Ani'), (2, '0002', 'Budi'), (3, '0003', 'Cici'),
  (4, '0004', 'Dodi'), (5, '0005', 'Eko'), (6, '0006', 'Fani'), (7, '0007', 'Gita');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectrekananfk) VALUES
  ('PD-1', 'R01', '2024-12-02 08:00', 1, 181, 1, NULL),
  ('PD-2', 'R02', '2024-12-02 09:00', 2, 241, 3, 1),
  ('PD-3', 'R03', '2024-12-02 07:00', 3, 161, 2, NULL),
  ('PD-4', 'R04', '2024-12-02 10:00', 4, 181, 6, NULL),
  ('PD-5', 'R05', '2024-12-02 11:00', 5, 181, 7, NULL),
  ('PD-6', 'R06', '2024-12-02 12:00', 6, 190, 1, NULL),
  ('PD-7', 'R07', '2024-12-03 10:00', 7, 181, 5, NULL),
  ('PD-8', 'R08', '2024-12-02 13:00', NULL, 161, 1, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-1', 'PD-1', 181), ('APD-2', 'PD-2', 241), ('APD-2b', 'PD-2', 241), ('APD-3a', 'PD-3', 181),
  ('APD-3b', 'PD-3', 161), ('APD-4', 'PD-4', 182), ('APD-5', 'PD-5', 181), ('APD-6', 'PD-6', 190),
  ('APD-7', 'PD-7', 181), ('APD-8', 'PD-8', 161);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, jasa) VALUES
  ('PP-1a', 'APD-1', 501, '2024-12-02 09:00', 1, 100000, 10000, NULL),
  ('PP-1b', 'APD-1', 597, '2024-12-02 09:10', 1, 50000, NULL, NULL),
  ('PP-1c', 'APD-1', 10011571, '2024-12-02 09:20', 1, 15000, NULL, NULL),
  ('PP-1d', 'APD-1', 502, '2024-12-02 09:30', 1, NULL, NULL, NULL),
  ('PP-2a', 'APD-2', 501, '2024-12-02 10:00', 2, 200000, NULL, NULL),
  ('PP-3a', 'APD-3b', 501, '2024-12-02 08:30', 1, 300000, 0, 5000),
  ('PP-3b', 'APD-3b', 597, '2024-12-02 08:40', 1, 40000, NULL, NULL),
  ('PP-3c', 'APD-3a', 10011572, '2024-12-02 23:59:30', 1, 25000, NULL, NULL),
  ('PP-3d', 'APD-3b', 402611, '2024-12-02 09:00', 1, 500000, NULL, NULL),
  ('PP-3e', 'APD-3b', 501, '2024-12-02 12:00', 2, 100000, 20000, NULL),
  ('PP-4a', 'APD-4', 501, '2024-12-02 10:30', 1, 20000, -5000, NULL),
  ('PP-4b', 'APD-4', 501, '2024-12-02 10:40', 1, 30000, 3000, NULL),
  ('PP-4c', 'APD-4', 597, '2024-12-02 10:50', 1, 12000, NULL, NULL),
  ('PP-7', 'APD-7', 501, '2024-12-03 10:30', 1, 70000, NULL, NULL),
  ('PP-8', 'APD-8', 501, '2024-12-02 13:30', 1, 10000, NULL, NULL);

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, objectrekananfk,
                              namapasien_klien, tglstruk, totalharusdibayar, totalprekanan, statusenabled) VALUES
  ('SP-1', 'S01', 'PD-1', 1, 181, NULL, NULL, '2024-12-02 09:45', 5000, 5000, NULL),
  ('SP-2', 'S02', 'PD-2', 2, 241, NULL, NULL, '2024-12-02 11:00', 250000, 150000, NULL),
  ('SP-3', 'S03', 'PD-3', 3, 161, NULL, NULL, '2024-12-02 23:59:30', 900000, 800000, NULL),
  ('SP-4', 'S04', 'PD-4', 4, 182, NULL, NULL, '2024-12-02 12:00', 50000, 0, NULL),
  ('SP-4b', 'S04b', 'PD-4', 4, 182, NULL, NULL, '2024-12-02 12:30', 12000, NULL, NULL),
  ('SP-5', 'S05', 'PD-5', 5, 181, NULL, NULL, '2024-12-02 13:00', 60000, 60000, NULL),
  ('SP-5x', 'S05x', 'PD-5', 5, 181, NULL, NULL, '2024-12-02 13:10', 99999, 99999, true),
  ('SP-6', 'S06', 'PD-6', 6, 190, NULL, NULL, '2024-12-02 14:00', 70000, 70000, NULL),
  ('SP-7', 'S07', 'PD-7', 7, 181, NULL, NULL, '2024-12-03 11:00', 30000, 30000, NULL),
  ('SP-O1', 'OB2412001', NULL, NULL, 181, NULL, 'Pembeli Umum', '2024-12-02 15:00', 31000, NULL, NULL),
  ('SP-O2', 'RJ2412001', NULL, NULL, 181, NULL, 'Pembeli Resep', '2024-12-02 15:10', 5000, NULL, NULL),
  ('SP-R1', 'PB-001', NULL, NULL, 161, 2, NULL, '2024-12-02 16:00', 1200000, NULL, NULL);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, totalppenjamin) VALUES
  ('SPP-2a', 'SP-2', 100000), ('SPP-2b', 'SP-2', 50000);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargatambahan) VALUES
  ('SPD-O1', 'SP-O1', 597, 2, 15000, 1000), ('SPD-O2', 'SP-O2', 597, 1, 5000, NULL);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar) VALUES
  ('SBM-1', 'KW-001', NULL, '2024-12-02 17:00', 25000), ('SBM-2', 'KW-002', 'SP-2', '2024-12-02 17:10', 100000);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('SBMC-1', 'SBM-1', 1, 25000), ('SBMC-2', 'SBM-2', 1, 50000);

INSERT INTO chartofaccount_m (id, noaccount, namaaccount) VALUES (1, '1101', 'Kas'), (2, '4101', 'Pendapatan Tindakan'),
  (3, '1144', 'Piutang Perusahaan'), (4, '4102', 'Pendapatan Obat'), (5, '2101', 'Hutang Dagang');
INSERT INTO postingjurnaltransaksi_t (norec, nojurnal, nojurnal_intern, norecrelated, namaproduktransaksi,
                                      deskripsiproduktransaksi) VALUES
  ('PJ-S1', 'JU-001', '2412PN-00001', 'PP-1a', 'Tindakan EKG', 'Pendapatan harian'),
  ('PJ-S2', 'JU-001', '2412PN-00001', 'PP-2a', 'Tindakan EKG', 'Pendapatan harian'),
  ('PJ-O1', 'JU-001', '2412PN-00001', 'SPD-O1', 'Penjualan bebas', 'Pendapatan harian'),
  ('PJ-O2', 'JU-001', '2412PN-00001', 'SPD-O2', 'Penjualan resep', 'Pendapatan harian'),
  ('PJ-N1', 'JU-002', '2412PN-00003', 'PP-1a', 'Diskon EKG', 'Non tunai'),
  ('PJ-N2', 'JU-002', '2412PN-00003', 'SP-2', 'Piutang PT Maju', 'Non tunai'),
  ('PJ-N2b', 'JU-002', '2412PN-00003', 'SP-3', 'Piutang BPJS', 'Non tunai'),
  ('PJ-N3', 'JU-002', '2412PN-00003', 'SBMC-1', 'Pembayaran', 'Non tunai'),
  ('PJ-K1', 'JU-003', '2412KS-00001', 'SBMC-1', 'Penerimaan kas', 'Kas'),
  ('PJ-K2', 'JU-003', '2412KS-00001', 'SBMC-2', 'Penerimaan kas', 'Kas'),
  ('PJ-R1', 'JU-004', '2412RS-00001', 'SP-R1', 'Pembelian obat', 'Hutang');
INSERT INTO postingjurnaltransaksid_t (norec, norecrelated, objectaccountfk, hargasatuand, hargasatuank) VALUES
  ('D-S1a', 'PJ-S1', 1, 90000, 0), ('D-S1b', 'PJ-S1', 2, 0, 90000),
  ('D-S2a', 'PJ-S2', 1, 400000, 0), ('D-S2b', 'PJ-S2', 2, 0, 400000),
  ('D-O1a', 'PJ-O1', 1, 30000, 0), ('D-O1b', 'PJ-O1', 4, 0, 30000),
  ('D-O2b', 'PJ-O2', 4, 0, 5000),
  ('D-N1', 'PJ-N1', 2, 0, 10000),
  ('D-N2', 'PJ-N2', 3, 150000, 0), ('D-N2b', 'PJ-N2b', 3, 800000, 0),
  ('D-N3', 'PJ-N3', 1, 25000, 0),
  ('D-K1', 'PJ-K1', 1, 25000, 0), ('D-K2', 'PJ-K2', 1, 50000, 0),
  ('D-R1', 'PJ-R1', 5, 1200000, 0);
)sql";

} // namespace

// Shared by every test of the suite: written once in SetUpTestSuite, then only read by each SetUp.
testsupport::DbValues AccountingTest::values;

void AccountingTest::SetUpTestSuite() {
    // Runs once per suite, not per test, so every test starts from the same loaded values. The
    // tests expect line totals of jumlah × (hargajual − hargadiscount). For example, PP-1a gives 1
    // × (100,000 − 10,000) = 90,000, PP-4a gives 1 × (20,000 − (−5,000)) = 25,000, and PP-3e gives
    // 2 × (100,000 − 20,000) = 160,000.
    values = testsupport::department::loadFixture(kFixture);
}

void AccountingTest::SetUp() {
    // Placed first so the database check comes before any environment setup.
    REQUIRE_DATABASE();
    // A fatal failure inside setUpEnvironment becomes a fatal failure of SetUp, and Google Test
    // then skips the test body rather than run it on a half-built environment.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, kPrinters, {.applicationVersion = {}, .beginCall = true}));
}

void AccountingTest::TearDown() {
    // Undoes setUpEnvironment. Google Test calls TearDown after every test, even one whose SetUp
    // failed.
    tearDownEnvironment();
}

// Checks for exactly one recorded job, but as an EXPECT it lets the test go on; with several jobs
// it returns the first.
const platform::printing::RecordedJob& AccountingTest::onlyJob() {
    // Static, so the returned reference stays valid when no job was recorded; callers then read an
    // empty job instead of indexing an empty list.
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

void AccountingTest::endRequest() {
    // Delivers only the DeferredDelete events, for all objects, so objects the request queued with
    // deleteLater are destroyed now rather than at some later event-loop pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks pages in order and each page's items in order, keeping the text of every item with that
// name. A list object thus yields one entry per printed row across all pages; an unknown name
// yields an empty list.
QStringList AccountingTest::column(const platform::document::RenderedDocument& doc, const QString& object) {
    QStringList texts;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (item.name == object) texts << item.text;
    return texts;
}

// Zips several columns row by row. The first object's column sets the row count. A shorter column
// contributes "?" so misalignment shows, and cells past the first column's length are dropped.
// objects must not be empty, since columns.front() is read. Example: fldnoregistrasi [R01, R02]
// with fldtotal [90,000.00] gives "R01|90,000.00" and "R02|?".
QStringList AccountingTest::rowsOf(const platform::document::RenderedDocument& doc,
                                   const QStringList& objects) {
    std::vector<QStringList> columns;
    for (const QString& object : objects)
        columns.push_back(column(doc, object));
    QStringList rows;
    for (qsizetype i = 0; i < columns.front().size(); ++i) {
        QStringList cells;
        for (const QStringList& c : columns)
            cells << (i < c.size() ? c.at(i) : QStringLiteral("?"));
        rows << cells.join(QLatin1Char('|'));
    }
    // Sorting discards the document's row order, so tests compare sets of rows; expected lists go
    // through sorted to match.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Takes the list by value and sorts that copy with the same std::sort as rowsOf, so both sides
// share one ordering.
QStringList AccountingTest::sorted(QStringList rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace accountingtest
