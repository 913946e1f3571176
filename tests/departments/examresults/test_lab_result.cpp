// The laboratory examination result (reached only by its print method): the
// items of the chosen lines in examination order, the range marks, the age
// groups the age number selects, the staff, the period and its duration.
#include "common/error/ComError.h"
#include "departments/examresults/frmExpertiseLaboratorium.h"
#include "tests/departments/examresults/exam_fixture.h"

namespace examtest {
namespace {

class LabResult : public ExamTest {
protected:
    report_window::CallOutcome print(QString lines, QString age = QStringLiteral("44"),
                                     QString sex = QStringLiteral("2"),
                                     QString view = QStringLiteral("false"),
                                     QString visit = QStringLiteral("APD-L")) {
        recorder.clear();
        report_window::beginCall();
        QString user = QStringLiteral("ignored");
        report_window::defaultInstance<frmExpertiseLaboratorium>().Cetak(visit, sex, age, user, view, lines);
        endRequest();
        return report_window::lastOutcome();
    }
};

TEST_F(LabResult, ItemsOfBothLinesInExaminationOrderWithTheirRangeMarks) {
    ASSERT_TRUE(print("'PP-DL','PP-GD'").delivered);
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Radiologi-A4");
    const auto& doc = job.document;
    // Glucose first by its examination order; the platelets have no normal
    // value for women and give no line; 16 is the range's upper end.
    EXPECT_EQ(doc.textsOf("fldDetailPemeriksaan"),
              QStringList({"Glukosa Puasa", "Hemoglobin", "Leukosit", "Golongan"}));
    EXPECT_EQ(doc.textsOf("fldHasil"), QStringList({"", "* 16", "12500", "Negatif"}));
    EXPECT_EQ(doc.textsOf("fldNilaiNormal"), QStringList({"70 - 110", "12 - 16", "4000 - 10000", "Negatif"}));
    EXPECT_EQ(doc.textsOf("fldSatuan"), QStringList({"mg/dL", "g/dL", "/uL", ""}));
    EXPECT_EQ(doc.textsOf("fldMemoHasil"), QStringList({"", "", "Leukositosis", ""}));
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Gula Darah", "Darah Lengkap"}));
    expectTexts(doc, {
                         {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                         {"txtAlamatRs", kAddressLine + " , Velmara,"},
                         {"txtKontakRs", "Website www.velmara.example, Email. info@velmara.example"},
                         {"txtNoCm", "00010001"},
                         {"txtNoRegistrasi", "2405000001"},
                         {"txtNamaPasien", "Dewi Anggraini"},
                         {"txtAlamat", "Jl. Satu No. 1"},
                         {"txtJenisKelamin", "Perempuan"},
                         {"txtNoOrder", "LAB0000001"},
                         {"txtUmur", "44 Thn 1 Bln 8 Hr"}, // to the registration, not to today
                         {"txtTglRegistrasi", "20-05-2024"},
                         {"txtTglLahir", "12-04-1980"},
                         {"txtPemesan", "Sari Petugas Order"}, // no orderer: the order officer
                         {"txtKelompokPasien", "BPJS"},
                         {"txtKelompokPasienRekanan", "BPJS"},
                         {"txtDokterPeriksa", "dr. Mira Registrasi"},
                         {"fldTglVerif", "20-05-2024"},
                     });
    // The first row has no result yet: the period runs to now.
    EXPECT_TRUE(
        doc.textOf("txtPeriode").startsWith("Tanggal Mulai  : 20/05/2024 08:00:00 - Tanggal Selesai  : "))
        << doc.textOf("txtPeriode").toStdString();
}

TEST_F(LabResult, ThePeriodOnTheTwentyFourHourClock) {
    ASSERT_TRUE(print("'PP-DL'").delivered);
    EXPECT_EQ(onlyJob().document.textOf("txtPeriode"),
              "Tanggal Mulai  : 20/05/2024 08:00:00 - Tanggal Selesai  : 20/05/2024 10:30:00 -  Durasi :  00 "
              "02:30:00");
}

TEST_F(LabResult, TheAgeNumberChoosesTheAgeGroups) {
    // An empty age counts as 0: the children's normal value of haemoglobin.
    ASSERT_TRUE(print("'PP-DL'", "").delivered);
    EXPECT_EQ(onlyJob().document.textsOf("fldNilaiNormal"), QStringList({"11 - 15"}));
    EXPECT_EQ(onlyJob().document.textsOf("fldHasil"), QStringList({"16"}));
    // Nothing for men in glucose, a visit the line is not of, no line.
    for (const auto& [lines, sex, visit] : std::vector<std::tuple<QString, QString, QString>>{
             {"'PP-GD'", "1", "APD-L"}, {"'PP-DL'", "2", "APD-R"}, {"", "2", "APD-L"}}) {
        const report_window::CallOutcome outcome = print(lines, "44", sex, "false", visit);
        EXPECT_FALSE(outcome.delivered) << lines.toStdString();
        EXPECT_EQ(outcome.reason, "Data tidak ditemukan");
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(LabResult, OtherViewsPreview) {
    ASSERT_TRUE(print("'PP-DL'", "44", "2", "False").delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmExpertiseLaboratorium>().size(), 1);
}

TEST(LabResultParts, AgeNumbers) {
    const std::vector<std::pair<QString, int>> cases = {{"", 0},    {"44", 44}, {" 7 ", 7},      {"2.5", 2},
                                                        {"3.5", 4}, {"-1", -1}, {"32767", 32767}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(frmExpertiseLaboratorium::ageNumber(text), number) << text.toStdString();
    for (const QString text : {"abc", "4 tahun", "32768", "-32769"})
        EXPECT_THROW(frmExpertiseLaboratorium::ageNumber(text), common::ComError) << text.toStdString();
}

TEST(LabResultParts, Durations) {
    const QDateTime start(QDate(2024, 5, 20), QTime(8, 0));
    const std::vector<std::pair<QDateTime, QString>> cases = {
        {QDateTime(QDate(2024, 5, 20), QTime(10, 30)), "00 02:30:00"},
        {QDateTime(QDate(2024, 5, 23), QTime(9, 0)), "03 01:00:00"},
        {QDateTime(QDate(2024, 6, 1), QTime(8, 0, 59, 900)), "12 00:00:59"},
        {QDateTime(QDate(2024, 5, 20), QTime(7, 0)), "-00 01:00:00"},
    };
    for (const auto& [end, text] : cases)
        EXPECT_EQ(frmExpertiseLaboratorium::duration(start, end), text) << text.toStdString();
}

} // namespace
} // namespace examtest
