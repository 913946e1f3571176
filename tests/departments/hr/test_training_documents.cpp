// The training date texts, and the letters and evaluation sheets of a few
// plans in the test database:
//
//  PL-1  14-16 Dec 2026, two participants (Ani with two job mappings), the
//        room head with two mappings, a speaker, an agenda of two items, a
//        speaker evaluation of two score rows and an organiser evaluation
//  PL-2  30 Jan-2 Feb 2026, no participants, agenda, speaker or evaluation
//  PL-3  disabled, with an evaluation
//  PL-4  5 Mar 2024, no speaker; evaluations of 5 Feb 2024 with null texts
//  PL-5  no dates and no name, one participant
#include "departments/hr/EvaluationSheets.h"
#include "departments/hr/TrainingLetters.h"
#include "departments/hr/TrainingTexts.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

#include <functional>

namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;
using testsupport::department::Texts;

// Checks the date texts the letters build, without the database: hr::periodText for a start and
// end, hr::dayAndDate for a weekday line, and hr::dateFromQuery for a date taken from a request.
TEST(TrainingTexts, PeriodOfATraining) {
    struct Case {
        QDate start, end;
        QString period;
    };
    // The period rules these rows pin down: an end equal to the start, or a missing end, gives the
    // start alone; the same month and year gives the start day, two spaces, "s.d." and the full
    // end date; a different month or year gives both full dates; a missing start gives an empty
    // text even with an end. Days print as two digits, as "05".
    const Case cases[] = {
        {{2024, 3, 5}, {2024, 3, 5}, "05 Maret 2024"},
        {{2024, 3, 5}, {}, "05 Maret 2024"},
        {{2026, 12, 14}, {2026, 12, 16}, "14  s.d. 16 Desember 2026"},
        {{2026, 1, 30}, {2026, 2, 2}, "30 Januari 2026 s.d. 02 Februari 2026"},
        {{2026, 3, 5}, {2026, 4, 5}, "05 Maret 2026 s.d. 05 April 2026"},
        {{2025, 12, 31}, {2026, 1, 2}, "31 Desember 2025 s.d. 02 Januari 2026"},
        {{}, {2026, 1, 2}, ""},
    };
    // The expected period is streamed with a failure so the failing row can be told apart.
    for (const Case& c : cases) EXPECT_EQ(hr::periodText(c.start, c.end), c.period) << c.period.toStdString();
    // A weekday text is the Indonesian day name and a comma, then the same full date form.
    EXPECT_EQ(hr::dayAndDate({2025, 8, 17}), "Minggu, 17 Agustus 2025");
    EXPECT_EQ(hr::dayAndDate({2024, 2, 5}), "Senin, 05 Februari 2024");
    // Request dates come as day-month-year joined by "-".
    EXPECT_EQ(hr::dateFromQuery("05-02-2024"), QDate(2024, 2, 5));
}

// Rows the letter and sheet tests read. Only enabled plans are found by number, so PL-3's
// evaluation rows never print. Employee 11's two job mappings appear in the invitation as
// "Perawat, Ketua Tim"; employee 13 heads room 30, the room of every plan that has one, and his
// two mappings are inserted out of id order, with the speaker letter expecting "Kepala Instalasi"
// from them.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectpendidikanterakhirfk) VALUES
  (11, 'Ns. Ani', '111', 1), (12, 'Budi', '222', 2), (13, 'dr. Kepala', '333', NULL);
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, objectpegawaikepalafk) VALUES (30, 'Diklat', 18, 13);
INSERT INTO jabatan_m (id, namajabatan) VALUES (1, 'Perawat'), (2, 'Ketua Tim'), (3, 'Kepala Instalasi'), (4, 'Dokter');
INSERT INTO mappegawaijabatantounitkerja_m (id, objectpegawaifk, objectjabatanfk) VALUES
  (1, 11, 1), (2, 11, 2), (3, 12, 1), (5, 13, 4), (4, 13, 3);
INSERT INTO pendidikan_m (id, pendidikan) VALUES (1, 'S1 Keperawatan'), (2, 'D3 Keperawatan');
INSERT INTO asalproduk_m (id, asalproduk) VALUES (1, 'Internal');
INSERT INTO narasumber_m (id, namalengkap) VALUES (1, 'Prof. Narasumber');
INSERT INTO strukplanning_t (norec, noplanning, statusenabled, namaplanning, tempat, keteranganlainnya,
                             tglsiklusawal, tglsiklusakhir, objectruanganfk, narasumberfk) VALUES
  ('SP-1', 'PL-1', true, 'Pelatihan Pertolongan Pertama', 'Aula', 'Membawa laptop', '2026-12-14 08:00', '2026-12-16 16:00', 30, 1),
  ('SP-2', 'PL-2', true, 'Pelatihan Gizi', 'Aula', NULL, '2026-01-30 08:00', '2026-02-02 16:00', 30, NULL),
  ('SP-3', 'PL-3', false, 'Pelatihan Lama', 'Aula', NULL, '2024-01-10', '2024-01-10', 30, 1),
  ('SP-4', 'PL-4', true, 'Pelatihan K3', 'Aula', NULL, '2024-03-05 08:00', '2024-03-05 16:00', 30, NULL),
  ('SP-5', 'PL-5', true, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO strukplanningdetail_t (norec, noplanningfk, pegawaifk, asalprodukfk) VALUES
  ('SPD-1', 'SP-1', 11, 1), ('SPD-2', 'SP-1', 12, 1), ('SPD-5', 'SP-5', 12, 1);
INSERT INTO strukagenda_t (norec, noplanningfk) VALUES ('SA-1', 'SP-1');
INSERT INTO strukagendadetail_t (norec, strukagendafk, tglpelatihan, sesikegiatan) VALUES
  ('SAD-1', 'SA-1', '2026-12-14 08:00', 'Pembukaan'), ('SAD-2', 'SA-1', '2026-12-14 09:00', 'Materi 1');
INSERT INTO evaluasinarasumber_t (norec, noplanningfk, tglevaluasi, materi, saran, totalnilai) VALUES
  ('EN-1', 'SP-1', '2025-08-17 10:00', 'P3K', 'Lanjutkan', 90), ('EN-3', 'SP-3', '2024-01-10', 'Lama', 'x', 50),
  ('EN-4', 'SP-4', '2024-02-05 10:00', 'K3', NULL, 80);
INSERT INTO evaluasinarasumberdetail_t (norec, evaluasinarasumberfk, penguasaanmateri, kerjasamaantartimpengajar) VALUES
  ('END-1', 'EN-1', 4, 3), ('END-2', 'EN-1', 3, 2), ('END-3', 'EN-3', 1, 1), ('END-4', 'EN-4', 2, 2);
INSERT INTO evaluasipenyelenggara_t (norec, noplanningfk, tglevaluasi, materi, saran, totalnilai) VALUES
  ('EP-1', 'SP-1', '2025-08-17 10:00', 'P3K', NULL, 70), ('EP-4', 'SP-4', '2024-02-05', NULL, NULL, NULL);
INSERT INTO evaluasipenyelenggaradetail_t (norec, evaluasipenyelenggarafk, efektivitaspenyelenggaraan, kebersihantoilet) VALUES
  ('EPD-1', 'EP-1', 4, 3), ('EPD-4', 'EP-4', 2, 1);
)sql";

// Database fixture for the training tests: the rows load once for the suite, and each test then
// builds an environment in which the printer setting PasienDaftar names "Pasien-Daftar", the
// printer runCases expects on every delivered job.
class TrainingDocuments : public testsupport::department::DepartmentTest {
protected:
    // Runs once before the suite's first test, so the fixture SQL is not reloaded for each test.
    static void SetUpTestSuite() { values = testsupport::department::loadFixture(kFixture); }
    void SetUp() override {
        REQUIRE_DATABASE();
        // ASSERT_NO_FATAL_FAILURE ends SetUp, and so the test, when setUpEnvironment hits a fatal
        // failure, rather than running on a half-built environment.
        ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, {{"PasienDaftar", "Pasien-Daftar"}}, {.beginCall = true}));
    }
    // Removes each test's environment after it, while values keeps the loaded fixture for later
    // tests.
    void TearDown() override { tearDownEnvironment(); }

    static testsupport::DbValues values;
};

testsupport::DbValues TrainingDocuments::values;

using Print = std::function<void(QString&, QString&)>;
// Wraps Cetak on a window type's default instance in one callable type, so cases for different
// windows fit in one vector. The parameters are non-const references, so the caller's own strings
// are what reach Cetak.
template <class Window> Print cetak() {
    return [](QString& view, QString& plan) { defaultInstance<Window>().Cetak(view, plan); };
}

// One print request and what it should give: an empty texts map means no document is expected,
// which runCases checks as a no-data outcome.
struct DocumentCase {
    const char* what;
    Print print;
    QString plan;
    Texts texts;                        // of a delivered document
    std::map<QString, QStringList> rows; // texts of a field on every row
};

// Runs each case as its own request and checks the outcome and the recorded print jobs; the
// recorder is the fixture's, passed in because runCases is a free function.
void runCases(TrainingDocuments& test, platform::printing::JobRecorder& recorder, const std::vector<DocumentCase>& cases) {
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.plan.toStdString());
        // Cleared per case so the one-job check sees only this case's job.
        recorder.clear();
        // View "false" asks for printing, so a delivered document becomes a recorded job; other
        // views preview instead, as the last test shows. The plan is copied because the callable
        // takes a non-const reference.
        QString view = "false", plan = c.plan;
        report_window::beginCall();
        c.print(view, plan);
        // Runs pending deleteLater deletions now, so windows the print scheduled for deletion are
        // gone before the outcome and jobs are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A case with no expected texts must fail with the no-data reason and leave no job.
        if (c.texts.empty()) {
            EXPECT_FALSE(lastOutcome().delivered);
            EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        // A failed ASSERT here returns from runCases, so the remaining cases of that list do not
        // run; the outcome's reason is shown with the failure.
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, "Pasien-Daftar");
        const auto& doc = recorder.jobs().front().document;
        testsupport::department::expectTexts(doc, c.texts);
        // Compares a field's texts across all rows in order; an empty list expects no text for
        // that field on any row.
        for (const auto& [field, texts] : c.rows) EXPECT_EQ(doc.textsOf(field), texts) << field.toStdString();
    }
    (void)test;
}

TEST_F(TrainingDocuments, TheFourLetters) {
    // Letter dates are today's date in words, so the expected text is worked out at run time.
    const QString today = hr::dateInWords(QDate::currentDate());
    // PL-2, with no participants, gives no invitation or duty letter, yet the speaker and mc
    // letters still print: the first with an empty speaker, the second with one empty session row.
    // The duty and speaker letters print the plan name in upper case, and each participant's jobs
    // are joined with ", ".
    const std::vector<DocumentCase> cases = {
        {"invitation", cetak<frmUndanganPesertaPelatihan>(), "PL-1",
         {{"txtTglSurat1", today}, {"txtTglSurat2", today}, {"txtHari", "Senin,"}, {"txtTanggal", "14 Desember 2026"},
          {"fldtglsiklusawal3", "14-12-2026"}, {"fldtglsiklusakhir", "16-12-2026"},
          {"fldnamaplanning", "Pelatihan Pertolongan Pertama"}, {"txtKosong1", "  "}},
         {{"fldnamalengkap", {"Ns. Ani", "Budi"}}, {"fldnamajabatan", {"Perawat, Ketua Tim", "Perawat"}}}},
        {"invitation", cetak<frmUndanganPesertaPelatihan>(), "PL-2", {}, {}},
        {"duty", cetak<frmSuratTugas>(), "PL-1",
         {{"txtTglSurat", today}, {"txtPeriode1", "14  s.d. 16 Desember 2026"},
          {"txtPeriode2", "14  s.d. 16 Desember 2026"}, {"txtNamaPlanning", "PELATIHAN PERTOLONGAN PERTAMA"},
          {"fldnamaplanning", "PELATIHAN PERTOLONGAN PERTAMA"}, {"txtKosong2", "  "}},
         {{"fldnamalengkap", {"Ns. Ani", "Budi"}}, {"fldpendidikan", {"S1 Keperawatan", "D3 Keperawatan"}}}},
        {"duty", cetak<frmSuratTugas>(), "PL-2", {}, {}},
        // null dates and name print empty
        {"duty", cetak<frmSuratTugas>(), "PL-5", {{"txtPeriode1", ""}, {"txtNamaPlanning", ""}},
         {{"fldnamalengkap", {"Budi"}}}},
        {"speaker", cetak<frmSuratPermohonanNarasumber>(), "PL-1",
         {{"txtPeriode1", "14  s.d. 16 Desember 2026"}, {"txtHariTerakhir", "16 Desember 2026"},
          {"fldnarasumber", "Prof. Narasumber"}, {"fldketeranganlainnya", "Membawa laptop"},
          {"fldjabataninstalasi", "Kepala Instalasi"}, {"fldkepalainstalasi", "dr. Kepala"}, {"fldnipkpi", "333"}},
         {{"fldkepalainstalasi", {"dr. Kepala"}}}},
        {"speaker", cetak<frmSuratPermohonanNarasumber>(), "PL-2",
         {{"txtPeriode2", "30 Januari 2026 s.d. 02 Februari 2026"}, {"txtNamaPlanning", "PELATIHAN GIZI"},
          {"fldnarasumber", ""}},
         {}},
        {"speaker", cetak<frmSuratPermohonanNarasumber>(), "PL-5", {{"txtHariTerakhir", ""}}, {}},
        {"mc", cetak<frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber>(), "PL-1",
         {{"txtHariTanggal", "Senin, 14 Desember 2026"}, {"txtPeriode", "14  s.d. 16 Desember 2026"}},
         {{"fldsesikegiatan", {"Pembukaan", "Materi 1"}}, {"fldnorec", {"SA-1", "SA-1"}},
          {"fldkepalainstalasi", {"dr. Kepala"}}}},
        {"mc", cetak<frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber>(), "PL-2",
         {{"txtHariTanggal", "Jumat, 30 Januari 2026"}}, {{"fldsesikegiatan", {""}}}},
        {"mc", cetak<frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber>(), "PL-4",
         {{"txtPeriode", "05 Maret 2024"}}, {}},
        // no enabled plan of that number
        {"invitation", cetak<frmUndanganPesertaPelatihan>(), "PL-3", {}, {}},
        {"speaker", cetak<frmSuratPermohonanNarasumber>(), "PL-9", {}, {}},
        {"mc", cetak<frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber>(), "PL-9", {}, {}},
    };
    runCases(*this, recorder, cases);
}

// With no evaluation row (PL-2) the speaker sheet still prints, with total "0" and "-" texts,
// while a row whose suggestion is null prints an empty text; the organiser sheet prints empty
// texts in both cases. The disabled PL-3 gives no sheet of either kind, and the unknown PL-9 gives
// no speaker sheet.
TEST_F(TrainingDocuments, TheEvaluationSheets) {
    const std::vector<DocumentCase> cases = {
        {"speaker", cetak<frmEvaluasiNarasumber>(), "PL-1",
         {{"txtTanggal", "Minggu, 17 Agustus 2025"}, {"txtTotal", "90"}, {"txtSaran", "Lanjutkan"},
          {"txtNarasumber", "Prof. Narasumber"}},
         {{"fldpenguasaanmateri", {"4", "3"}}, {"fldkerjasamaantartimpengajar", {"3", "2"}}}},
        // no speaker and no suggestions: the sheet prints with empty texts
        {"speaker", cetak<frmEvaluasiNarasumber>(), "PL-4",
         {{"txtTanggal", "Senin, 05 Februari 2024"}, {"txtTotal", "80"}, {"txtSaran", ""}, {"txtNarasumber", ""}},
         {{"fldpenguasaanmateri", {"2"}}}},
        {"speaker", cetak<frmEvaluasiNarasumber>(), "PL-2",
         {{"txtTanggal", ""}, {"txtTotal", "0"}, {"txtSaran", "-"}, {"txtNarasumber", "-"}},
         {{"fldpenguasaanmateri", {}}}},
        {"speaker", cetak<frmEvaluasiNarasumber>(), "PL-3", {}, {}},
        {"speaker", cetak<frmEvaluasiNarasumber>(), "PL-9", {}, {}},
        {"organiser", cetak<frmEvaluasiPenyelenggara>(), "PL-1",
         {{"txtTanggal", "Minggu, 17 Agustus 2025"}, {"txtTotal", "70"}, {"txtMateri", "P3K"}},
         {{"fldefektivitaspenyelenggaraan", {"4"}}, {"fldkebersihantoilet", {"3"}}}},
        {"organiser", cetak<frmEvaluasiPenyelenggara>(), "PL-4",
         {{"txtTanggal", "Senin, 05 Februari 2024"}, {"txtTotal", ""}, {"txtMateri", ""}}, {}},
        {"organiser", cetak<frmEvaluasiPenyelenggara>(), "PL-2",
         {{"txtTanggal", ""}, {"txtTotal", ""}, {"txtMateri", ""}}, {{"fldkebersihan", {}}}},
        {"organiser", cetak<frmEvaluasiPenyelenggara>(), "PL-3", {}, {}},
    };
    runCases(*this, recorder, cases);
}

// Only the exact view text "false" prints: "true", other casings and an empty string all count as
// previews, which still report delivery but record no job.
TEST_F(TrainingDocuments, OnlyFalsePrintsAnyOtherViewPreviews) {
    for (const QString& v : {QString("true"), QString("False"), QString("FALSE"), QString()}) {
        SCOPED_TRACE(v.toStdString());
        QString view = v, plan = "PL-1";
        // Each iteration is its own request, as in runCases.
        report_window::beginCall();
        defaultInstance<frmSuratTugas>().Cetak(view, plan);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(lastOutcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmSuratTugas>().size(), 4) << "each request keeps a preview of its own";
}

} // namespace
