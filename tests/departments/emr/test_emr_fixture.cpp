/*
 * Shared fixture for the EMR window tests. The SQL seed is loaded once per suite into a static
 * DbValues. Each test then builds the department environment from those values and a printer per
 * EMR key, with a call already started. instance() writes a fresh header row plus item and value
 * rows for each case. A print is bracketed by begin(), which clears the recorder and starts a
 * call, and endRequest(), which flushes deferred deletes; onlyJob() then reads the single job
 * recorded.
 */
#include "tests/departments/emr/test_emr_fixture.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace emrtest {

namespace {

// Seed run once per suite by loadFixture. Patient 64 is disabled right after its insert. Patient
// 62 has two registrations a year apart and no address row. Patient 63 has a null sex and two
// address rows, the first with a null district. Only registration PD-61 has an
// antrianpasiendiperiksa_t row, and that row is the one that carries a class.
const char* kFixture = R"sql(
INSERT INTO pegawai_m (id, namalengkap, nip) VALUES
  (17, 'dr. Lina Marlina', '198503122010012003'), (18, 'Bidan Ani', NULL), (19, 'dr. Umar Said', '197701012005011001');
INSERT INTO ruangan_m (id, namaruangan) VALUES (31, 'Ruang Bersalin Mawar'), (32, 'Ruang Operasi');
INSERT INTO kelas_m (id, namakelas) VALUES (31, 'Kelas II');
INSERT INTO suku_m (id, suku) VALUES (1, 'Sunda');
INSERT INTO agama_m (id, agama) VALUES (1, 'Islam');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, nobpjs, objectsukufk, objectagamafk) VALUES
  (61, '00960001', 'Ratna Sari Dewi', '1980-03-05', 2, '0001112223334', 1, 1),
  (62, '00960002', 'Budi', '1990-03-10', 1, NULL, NULL, NULL),
  (63, '00960003', 'Tanpa Jenis', '1975-12-31', NULL, NULL, NULL, NULL),
  (64, '00960004', 'Pasien Nonaktif', '1970-01-01', 1, NULL, NULL, NULL);
UPDATE pasien_m SET statusenabled = false WHERE id = 64;
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (61, 61, 'Jl. Melati 12', 'Sukajadi', 'Kota Velmara'),
  (63, 63, 'Jl. Kenanga 3', NULL, 'Kota Velmara'),
  (64, 63, 'Jl. Kenanga 5 (kos)', 'Coblong', 'Kota Velmara');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectdokterpemeriksafk) VALUES
  ('PD-61', '2403960001', '2024-03-04 09:30', '2024-03-08 10:00', 61, 31, 17),
  ('PD-62', '2405960002', '2024-05-15 09:30', NULL, 62, 32, 19),
  ('PD-62B', '2505960003', '2025-05-15 10:00', NULL, 62, 32, 19),
  ('PD-63', '2406960004', '2024-06-10 08:00', NULL, 63, 32, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk) VALUES
  ('APD-61', 'PD-61', 31, 31);
)sql";

} // namespace

// Built once at static initialisation, with twelve keys. Each key maps to itself prefixed with
// "P-", so a recorded job's printer names the key it came from, e.g. EMR-TidakanInfus gives
// P-EMR-TidakanInfus.
const testsupport::department::Printers kPrinters = [] {
    testsupport::department::Printers printers;
    for (const char* key : {"EMR-TidakanAnastesiUmum", "EMR-TidakanFiksasi", "EMR-TidakanInjeksi",
                            "EMR-TidakanECT", "EMR-SuratPernyataanPenolakan", "EMR-PemberianInformasi",
                            "EMR-SuratBarangMilikPasien", "EMR-KebutuhanRencanaPulang", "EMR-TidakanInfus",
                            "EMR-TidakanKateter", "EMR-AssemenAwalMedisRawatInap", "EMR-CatatanEdukasi"})
        printers[QString::fromLatin1(key)] = QStringLiteral("P-") + QString::fromLatin1(key);
    return printers;
}();

// Static so the fixture loaded in SetUpTestSuite is reused by every test's SetUp instead of being
// reseeded per test.
testsupport::DbValues EmrTest::values;
// Shared by every test of the suite and never reset here, so each norec made by instance() differs
// from the ones before it.
int EmrTest::next = 0;

void EmrTest::SetUpTestSuite() {
    values = testsupport::department::loadFixture(kFixture);
}

// REQUIRE_DATABASE comes first so a run without a database stops before the environment is built;
// beginCall = true makes a call already open when the test body starts.
void EmrTest::SetUp() {
    REQUIRE_DATABASE();
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
}

void EmrTest::TearDown() {
    tearDownEnvironment();
}

// Value rows link to the header through "N" + norec (the noemr), not through the norec itself.
// Example: the third instance of form 227 gets norec T-227-3 and noemr NT-227-3, and its value
// rows are T-227-3-001, T-227-3-002 and so on.
QString EmrTest::instance(long long form, const QString& nocm, const std::vector<Value>& rows,
                          const QString& registration) {
    const QString norec = QStringLiteral("T-%1-%2").arg(form).arg(++next);
    QSqlDatabase db = testsupport::connect();
    // Failures use EXPECT rather than ASSERT, so the remaining statements still run and each
    // failing one is reported with its SQL.
    auto run = [&](const QString& sql, const QVariantList& params) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& p : params)
            q.addBindValue(p);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << " in " << sql.toStdString();
    };
    // A null registration is bound as a null QVariant, so noregistrasifk is stored as NULL rather
    // than as an empty string.
    run("INSERT INTO emrpasien_t (norec, noemr, nocm, tglemr, noregistrasifk) VALUES (?, ?, ?, now(), ?)",
        {norec, QStringLiteral("N") + norec, nocm,
         registration.isNull() ? QVariant() : QVariant(registration)});
    int k = 0;
    for (const Value& v : rows) {
        // A form of 0 means the instance's own form; a nonzero form lets a case place an item's
        // value under another form.
        const long long f = v.form ? v.form : form;
        // DO NOTHING on conflict lets many instances and items share one form row.
        run("INSERT INTO emr_t (id, caption) VALUES (?, 'form') ON CONFLICT DO NOTHING", {f});
        // The item is upserted, so a later case may give the same item id another type or order
        // number; a null nourut is bound as a typed int null.
        run("INSERT INTO emrd_t (id, caption, type, nourut) VALUES (?, 'item', ?, ?) "
            "ON CONFLICT (id) DO UPDATE SET type = EXCLUDED.type, nourut = EXCLUDED.nourut",
            {v.item, v.type, v.nourut.isNull() ? QVariant(QMetaType::fromType<int>()) : v.nourut});
        // The per-instance counter k is zero-padded to three digits, so the value norecs sort in
        // insertion order: 001, 002, and so on.
        run("INSERT INTO emrpasiend_t (norec, emrpasienfk, emrdfk, emrfk, value) VALUES (?, ?, ?, ?, ?)",
            {QStringLiteral("%1-%2").arg(norec).arg(++k, 3, 10, QLatin1Char('0')),
             QStringLiteral("N") + norec, v.item, f,
             v.value.isNull() ? QVariant(QMetaType::fromType<QString>()) : v.value});
    }
    return norec;
}

// The count is checked with EXPECT. When there is no job, a static default job is returned so
// callers can still read its fields without indexing an empty list.
const platform::printing::RecordedJob& EmrTest::onlyJob() {
    static const platform::printing::RecordedJob none;
    EXPECT_EQ(recorder.jobs().size(), 1);
    return recorder.jobs().isEmpty() ? none : recorder.jobs().front();
}

void EmrTest::endRequest() {
    // Delivers pending deleteLater calls, so windows released after a print are destroyed just as
    // at the end of a request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clearing first makes the recorder hold only the jobs of the call that follows.
void EmrTest::begin() {
    recorder.clear();
    report_window::beginCall();
}

} // namespace emrtest
