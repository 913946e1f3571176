/*
 * Seeds the database once per suite for the fee-for-service report tests, and gives each test its
 * environment and helpers that read a report preview. SetUpTestSuite runs the SQL script below and
 * keeps what loadFixture returns in the static values. Each SetUp passes those values, a
 * print-queue mapping and an application version to setUpEnvironment, and TearDown undoes that
 * work. After a window call, lines and column walk the first report's rows in order, and reason
 * tells why the latest call delivered nothing. closePreviews removes every report window, so the
 * next call's preview is the last one found.
 */
#include "tests/departments/ffs_reports/test_ffs_fixture.h"

#include "departments/report_window/CallOutcome.h"
#include "platform/report/Report.h"

namespace ffstest {

// Filled by SetUpTestSuite and read by every SetUp, so all tests of a suite share the data of a
// single fixture load.
testsupport::DbValues FfsTest::values;

namespace {

// Codes run through the whole script. Registration PD-xx becomes visit APD-xx: 'APD' ||
// substr('PD-L1', 3) gives 'APD-L1'. The service becomes PP-<code>, its staff row PPP-<code> and
// its detail line PPD-<code>-<component>. Staging table ffs_s fans each row out into one service,
// one staff row and one component-35 line. The extra components, discounts, staff and the theatre
// price UPDATE come after, and each must stay after the insert whose rows it changes. Boundary
// seconds come in pairs: L01/L02 at 06:59:00 and 06:59:30, and L03/L04 at 15:29:59 and 15:30:00.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (3, 'Instalasi Laboratorium'), (16, 'Instalasi Rawat Inap'), (18, 'Instalasi Rawat Jalan'),
  (24, 'Instalasi Gawat Darurat'), (25, 'Instalasi Bedah Sentral'), (26, 'Instalasi Perinatologi'),
  (27, 'Instalasi Radiologi')
ON CONFLICT DO NOTHING;
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (1401, 'Laboratorium Klinik', 3), (1402, 'Melati', 16), (1403, 'Perinatologi', 26), (1404, 'IGD', 24),
  (1405, 'Kamar Operasi', 25), (1406, 'Poli Penyakit Dalam', 18), (491, 'Rerivazu Jantung', 18),
  (512, 'Rerivazu Kulit', 18), (35, 'Radiologi', 27);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES
  (1, 'Umum/Pribadi'), (2, 'BPJS'), (3, 'Asuransi Lain'), (5, 'Perusahaan')
ON CONFLICT DO NOTHING;
INSERT INTO kelas_m (id, namakelas) VALUES (1401, 'Kelas I');
INSERT INTO jabatan_m (id, namajabatan) VALUES
  (82, 'Direktur'), (155, 'Kepala Bidang Keuangan'), (437, 'Kepala Instalasi Bedah Sentral'),
  (500, 'Staf Verifikasi'), (436, 'Kepala Instalasi Rawat Jalan'), (823, 'Kepala Instalasi Radiologi');
INSERT INTO pegawai_m (id, namalengkap, objecttypepegawaifk, objectjabatanstrukturalfk, objectjabatanlamarfk, nippns) VALUES
  (1401, 'dr. Ani Wijaya, Sp.PK', 1, NULL, NULL, NULL),
  (1402, 'dr. Budi Santoso, Sp.B', 2, NULL, NULL, NULL),
  (1403, 'dr. Citra Lestari', NULL, NULL, NULL, NULL),
  (1410, 'dr. Hendra Gunawan, M.Kes', NULL, 82, NULL, '197001011998031001'),
  (1411, 'Rina Marlina, S.E.', NULL, 155, NULL, '198002022005012002'),
  (1412, 'dr. Yudi Pratama, Sp.An', NULL, 437, NULL, '197503032003121003'),
  (1413, 'Dewi Anggraini, A.Md', NULL, 500, 438, '198804042010012004'),
  (1404, 'dr. Sinta Maharani, Sp.An', 1, NULL, NULL, NULL),
  (1405, 'Agus Salim, S.Kep', 2, NULL, NULL, NULL),
  (1414, 'dr. Maya Puspita, Sp.PD', NULL, 436, NULL, '197610102002122010'),
  (1415, 'dr. Lukman Hakim, Sp.Rad', NULL, 823, NULL, '197811112006041011'),
  (255, 'dr. Rahmat Hidayat, Sp.THT', NULL, NULL, NULL, '197209092000031009');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (1450, 'Tindakan'), (100, 'Visite'), (1460, 'Laboratorium'),
  (97, 'Obat')
ON CONFLICT DO NOTHING;
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (1401, 'Hematologi', 1460), (1402, 'Tindakan IGD', 1450), (1403, 'Visite Dokter', 100),
  (1404, 'Tindakan Perawatan', 1450), (1405, 'Operasi', 1450), (1406, 'Konsultasi', 1450), (1407, 'Obat Injeksi', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (1401, 'Darah Lengkap', 1401), (400, 'Jasa Dokter Jaga IGD', 1402), (1402, 'Visite Dokter Spesialis', 1403),
  (1403, 'Perawatan Luka', 1404), (1404, 'Operasi Sedang', 1405), (1405, 'Konsultasi Spesialis', 1406),
  (1406, 'Injeksi Antibiotik', 1407), (1407, 'Tindakan Tanpa Jenis', NULL), (1408, 'Foto Thorax', 1404)
ON CONFLICT DO NOTHING;
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1401, '00140001', 'Sari Dewi'), (1402, '00140002', 'Joko Susilo');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk) VALUES
  ('PD-L1', '2403140001', '2024-03-04 06:00', 1401, 1401, 1, NULL),
  ('PD-L2', '2403140002', '2024-03-10 08:00', 1402, 1401, 2, NULL),
  ('PD-LX', '2403140003', '2024-03-09 11:00', 1402, 1406, 1, NULL),
  ('PD-L3', '1805300001', '2018-05-30 14:00', 1402, 1401, 5, NULL),
  ('PD-R1', '2403140011', '2024-03-01 09:00', 1401, 1402, 2, 1401),
  ('PD-R2', '2403140012', '2024-03-04 09:00', 1402, 1403, 1, NULL),
  ('PD-G1', '2403140021', '2024-03-06 15:29:00', 1401, 1404, 1, NULL),
  ('PD-G2', '2403140022', '2024-03-06 15:30:00', 1401, 1404, 1, NULL),
  ('PD-G3', '2403140023', '2024-03-08 15:30:00', 1401, 1404, 1, NULL),
  ('PD-G4', '2403140024', '2024-03-08 16:00:00', 1401, 1404, 1, NULL),
  ('PD-G5', '2403140025', '2024-03-04 06:59:00', 1401, 1404, 1, NULL),
  ('PD-G6', '2403140026', '2024-03-04 07:00:00', 1401, 1404, 1, NULL),
  ('PD-G7', '2403140027', '2024-03-09 12:00:00', 1402, 1404, 2, NULL),
  ('PD-G8', '2403140028', '2024-03-07 10:00:00', 1402, 1404, 5, NULL),
  ('PD-G9', '2403140029', '2024-03-09 13:00:00', 1402, 1404, 1, NULL),
  ('PD-B1', '2403140031', '2024-03-05 09:00', 1401, 1405, 3, NULL),
  ('PD-B2', '1805300002', '2018-05-30 09:00', 1402, 1405, 5, NULL),
  ('PD-J1', '2403140041', '2024-03-04 08:00', 1401, 1406, 1, NULL),
  ('PD-E1', '2403140051', '2024-03-06 08:00', 1402, 491, 5, NULL),
  ('PD-E2', '2403140052', '2024-03-09 08:00', 1401, 512, 2, NULL),
  ('PD-X1', '2403140061', '2024-03-09 08:00', 1401, 1406, 1, NULL),
  ('PD-X2', '2403140062', '2024-03-10 08:00', 1402, 1402, 2, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
SELECT 'APD' || substr(norec, 3), norec, objectruanganlastfk FROM pasiendaftar_t WHERE norec LIKE 'PD-%';
-- The X-rays are taken in room 35; the registrations last stood in a clinic and a ward.
UPDATE antrianpasiendiperiksa_t SET objectruanganfk = 35 WHERE norec IN ('APD-X1', 'APD-X2');

-- code, visit, service time, product, doctor, officer role, quantity, selling price, unit price
CREATE TEMPORARY TABLE ffs_s (code text, apd text, t timestamp, produk integer, dokter integer, peran integer,
                              jumlah numeric, jual numeric, satuan numeric);
INSERT INTO ffs_s VALUES
  ('L01', 'APD-L1', '2024-03-04 06:59:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L02', 'APD-L1', '2024-03-04 06:59:30', 1401, 1401, 4, 1, 120000, 100000),
  ('L03', 'APD-L1', '2024-03-04 15:29:59', 1401, 1401, 4, 1, 120000, 100000),
  ('L04', 'APD-L1', '2024-03-04 15:30:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L05', 'APD-L1', '2024-03-04 23:59:30', 1401, 1401, 4, 1, 120000, 100000),
  ('L06', 'APD-L1', '2024-03-08 15:30:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L07', 'APD-L1', '2024-03-08 16:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L08', 'APD-L1', '2024-03-09 10:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L09', 'APD-L1', '2024-03-06 10:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L10', 'APD-L1', '2024-03-05 20:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L11', 'APD-L2', '2024-03-10 09:00:00', 1401, 1402, 4, 1, 120000, 100000),
  ('L12', 'APD-L1', '2024-03-07 10:00:00', 1401, 1402, 4, 1, 120000, 100000),
  ('L13', 'APD-L1', '2024-03-11 00:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L14', 'APD-L1', '2024-03-09 11:00:00', 1401, 1401, 2, 1, 120000, 100000),
  ('L15', 'APD-LX', '2024-03-09 12:00:00', 1401, 1401, 4, 1, 120000, 100000),
  ('L16', 'APD-L3', '2018-05-30 14:30:00', 1401, 1401, 4, 1, 120000, 100000),
  ('R1', 'APD-R1', '2024-03-06 10:00', 1402, 1401, 4, 2, 150000, 140000),
  ('R2', 'APD-R1', '2024-03-09 10:00', 1402, 1401, 4, 2, 150000, 140000),
  ('R3', 'APD-R1', '2024-03-09 11:00', 1403, 1401, 4, 2, 150000, 140000),
  ('R4', 'APD-R2', '2024-03-05 14:00', 1403, 1402, 4, 2, 150000, 140000),
  ('R5', 'APD-R1', '2024-03-10 08:00', 1402, 1402, 4, 1, 150000, 140000),
  ('G1', 'APD-G1', '2024-03-06 15:35', 400, 1401, 4, 1, 75000, 75000),
  ('G2', 'APD-G2', '2024-03-06 15:35', 400, 1401, 4, 1, 75000, 75000),
  ('G3', 'APD-G3', '2024-03-08 15:35', 400, 1401, 4, 1, 75000, 75000),
  ('G4', 'APD-G4', '2024-03-08 16:05', 400, 1401, 4, 1, 75000, 75000),
  ('G5', 'APD-G5', '2024-03-04 07:05', 400, 1401, 4, 1, 75000, 75000),
  ('G6', 'APD-G6', '2024-03-04 07:05', 400, 1401, 4, 1, 75000, 75000),
  ('G7', 'APD-G7', '2024-03-09 12:05', 400, 1402, 4, 2, 75000, 75000),
  ('G8', 'APD-G8', '2024-03-07 10:05', 400, 1402, 4, 1, 75000, 75000),
  ('G9', 'APD-G9', '2024-03-09 13:05', 1401, 1402, 4, 1, 75000, 75000),
  ('B1', 'APD-B1', '2024-03-05 20:00', 1404, 1401, 4, 1, 500000, 500000),
  ('B2', 'APD-B1', '2024-03-05 10:00', 1404, 1401, 4, 1, 500000, 500000),
  ('B3', 'APD-B2', '2018-05-30 14:30', 1404, 1401, 4, 1, 500000, 500000),
  ('J01', 'APD-J1', '2024-03-09 10:00', 1405, 1401, 4, 1, 200000, 180000),
  ('J02', 'APD-J1', '2024-03-05 18:00', 1405, 1401, 4, 1, 200000, 180000),
  ('J03', 'APD-J1', '2024-03-06 10:00', 1405, 1402, 4, 2, 200000, 180000),
  ('J04', 'APD-J1', '2024-03-10 10:00', 1406, 1401, 4, 1, 200000, 180000),
  ('J05', 'APD-J1', '2024-03-10 11:00', 1407, 1401, 4, 1, 200000, 180000),
  ('J06', 'APD-J1', '2024-03-10 12:00', 1405, 1401, 4, 1, 200000, 180000),
  ('E01', 'APD-E1', '2024-03-06 16:00', 1405, 1401, 4, 1, 350000, 300000),
  ('E02', 'APD-E1', '2024-03-06 10:00', 1405, 1402, 4, 1, 350000, 300000),
  ('E03', 'APD-E2', '2024-03-09 10:00', 1405, 1402, 4, 1, 350000, 300000),
  ('X01', 'APD-X1', '2024-03-09 11:00', 1408, 1401, 4, 1, 180000, 150000),
  ('X02', 'APD-X2', '2024-03-10 12:00', 1408, 1401, 4, 1, 180000, 150000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
SELECT 'PP-' || code, apd, produk, t, jumlah, jual FROM ffs_s;
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
SELECT 'PPP-' || code, 'PP-' || code, dokter, peran FROM ffs_s;
-- Each service's medical fee (35); L10, R1 and B1 have further components.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount)
SELECT 'PPD-' || code || '-35', 'PP-' || code, produk, 35, t, jual, satuan, NULL FROM ffs_s;
UPDATE pelayananpasiendetail_t SET hargadiscount = 10000 WHERE norec = 'PPD-L10-35';
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount) VALUES
  ('PPD-L10-30', 'PP-L10', 1401, 30, '2024-03-05 20:00', 60000, 50000, 0),
  ('PPD-L10-25', 'PP-L10', 1401, 25, '2024-03-05 20:00', 25000, 20000, 0),
  ('PPD-R1-30', 'PP-R1', 1402, 30, '2024-03-06 10:00', 40000, 40000, 0),
  ('PPD-B1-21', 'PP-B1', 1404, 21, '2024-03-05 20:00', 300000, 300000, 0),
  ('PPD-B1-22', 'PP-B1', 1404, 22, '2024-03-05 20:00', 200000, 200000, 0),
  ('PPD-J01-30', 'PP-J01', 1405, 30, '2024-03-09 10:00', 50000, 50000, 0),
  ('PPD-X01-30', 'PP-X01', 1408, 30, '2024-03-09 11:00', 90000, 80000, 0),
  ('PPD-X01-25', 'PP-X01', 1408, 25, '2024-03-09 11:00', 30000, 20000, 5000);
UPDATE pelayananpasiendetail_t SET hargadiscount = 20000 WHERE norec = 'PPD-J03-35';
-- J06 has two doctors in charge; B1 an anaesthetist (6) and an assistant (13) besides its operator.
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('PPP-J06-2', 'PP-J06', 1402, 4), ('PPP-B1-6', 'PP-B1', 1404, 6), ('PPP-B1-13', 'PP-B1', 1405, 13);
UPDATE pelayananpasiendetail_t SET hargajual = 400000 WHERE norec IN ('PPD-B1-35', 'PPD-B2-35', 'PPD-B3-35');
DROP TABLE ffs_s;
)sql";

} // namespace

// gtest calls this once before the suite's first test. Because values is static, every test works
// on the rows of this one load rather than a fresh copy.
void FfsTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

// The database requirement is checked before any environment is built.
void FfsTest::SetUp() {
    REQUIRE_DATABASE();
    // ASSERT_NO_FATAL_FAILURE makes a fatal failure inside setUpEnvironment end SetUp, so gtest
    // skips the test body instead of running it half set up. kPrinter is mapped to a queue of the
    // same name.
    ASSERT_NO_FATAL_FAILURE(
        setUpEnvironment(values, {{kPrinter, kPrinter}}, {.applicationVersion = QStringLiteral("versi 2.4.1")}));
}

// Undoes setUpEnvironment after each test, whether the test passed or failed.
void FfsTest::TearDown() {
    tearDownEnvironment();
}

// Closes every report preview and then flushes deferred deletions. A window whose close scheduled
// a deleteLater is therefore gone before the next case looks for previews, rather than lingering
// until the event loop next runs.
void FfsTest::closePreviews() {
    // topLevelWidgets returns a list copy, so closing windows inside the loop does not disturb the
    // iteration. The dynamic_cast keeps other top-level windows open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<report_window::ReportForm*>(widget)) widget->close();
    // A null receiver delivers the posted events of all objects, limited here to DeferredDelete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds one string per row of the first report, in row order. Each string holds the row's
// tglregistrasi to the second, its harihari label, namaproduk, and the chosen amount column
// printed with no decimals. For example, a Tuesday 20:00 row with total 90000.0 becomes "...
// 20:00:00 Selasa Darah Lengkap 90000", while 0.4 would print as "0". A row whose amount does not
// convert to a number reads as 0.
QStringList FfsTest::lines(const report_window::ReportForm* window, const QString& amount) {
    QStringList out;
    // A null window, or one without a first report, yields an empty list instead of being
    // dereferenced.
    if (!window || !window->reportAt(0)) return out;
    const platform::report::RowSet& rows = window->reportAt(0)->Database().rows();
    for (int r = 0; r < rows.size(); ++r)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(rows.value(r, "tglregistrasi").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                        rows.value(r, "harihari").toString(), rows.value(r, "namaproduk").toString(),
                        QString::number(rows.value(r, amount).toDouble(), 'f', 0));
    return out;
}

// Same walk over the first report's rows as lines, taking one named column as text. It serves the
// checks that lines leaves out: doctor order, class labels, quantities and kpid.
QStringList FfsTest::column(const report_window::ReportForm* window, const QString& name) {
    QStringList out;
    if (!window || !window->reportAt(0)) return out;
    const platform::report::RowSet& rows = window->reportAt(0)->Database().rows();
    for (int r = 0; r < rows.size(); ++r)
        out << rows.value(r, name).toString();
    return out;
}

// Reads the outcome of the latest call, which call resets through beginCall before invoking the
// window. A delivered call gives an empty string, so its text is never compared as a refusal.
QString FfsTest::reason() {
    const report_window::CallOutcome outcome = report_window::lastOutcome();
    return outcome.delivered ? QString() : outcome.reason;
}

} // namespace feeforservicetest
