// The result documents against the test database: the blood-collection note,
// the radiology findings letter in its two layouts, the cytology and
// histopathology results and the specimen label with its two Code 39 symbols.
#include "departments/examresults/frmExpertiseLaboratoriumHistopatologi.h"
#include "departments/examresults/frmExpertiseLaboratoriumNonPapSmear.h"
#include "departments/examresults/frmExpertiseRadiologi.h"
#include "departments/examresults/frmNotaPengambilanDarah.h"
#include "tests/departments/examresults/exam_fixture.h"
#include "tests/support/department/PrintDate.h"

#include <QStandardPaths>

namespace examtest {
namespace {

using report_window::defaultInstance;

// The line break the documents put between lines of text, used to build expected texts.
const QString kCrLf = QStringLiteral("\r\n");
// The reason every call reports when its key selects nothing to print.
const QString kNoData = QStringLiteral("Data tidak ditemukan");

// --- blood-collection note ------------------------------------------------------------

class BloodNote : public ExamTest {
protected:
    // The recorder is cleared before each call so onlyJob() and jobs().isEmpty() see this call
    // alone; previews are not cleared, so they add up across calls within one test, as
    // OnlyFalsePrintsAtOnce counts four.
    report_window::CallOutcome print(QString key, QString view = QStringLiteral("false")) {
        recorder.clear();
        report_window::beginCall();
        defaultInstance<frmNotaPengambilanDarah>().Cetak(key, view);
        endRequest();
        return report_window::lastOutcome();
    }
};

TEST_F(BloodNote, WhatWasCollectedByProductOrByGroupAndKind) {
    struct Case {
        QString key;
        Texts texts;
    };
    // PDR-1 names no product, so the text is built from its group and kind followed by the count;
    // the later cases list only the items they are about.
    const std::vector<Case> cases = {
        {"PDR-1",
         {{"txtProduk", "A (PRC) Jumlah 2 Colf"},
          {"txtTanggal", "20/05/2024 14:45:10"},
          {"txtNoCm", "00010001"},
          {"txtNamaPasien", "Dewi Anggraini"},
          {"txtRuangan", "Poli Paru"},
          {"txtPengambilDarah", "Budi Santoso"},
          {"txtPetugas", "Ani Analis"},
          {"txtPetugasPmi", "Sri Handayani"},
          {"txtPemerintahan", kGovernment},
          {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
          {"txtAlamatRs", kAddressLine}}},
        // A product wins over the group and kind it also names.
        {"PDR-2",
         {{"txtProduk", "PRC Leukodepleted Jumlah 1 Colf"},
          {"txtTanggal", "21/05/2024 16:05:00"},
          {"txtPetugasPmi", ""}}},
        // No kind: what was collected stays empty, the rest prints.
        {"PDR-3",
         {{"txtProduk", ""},
          {"txtPetugas", ""},
          {"txtPetugasPmi", "Sri Handayani"},
          {"txtNamaPasien", "Dewi Anggraini"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const report_window::CallOutcome outcome = print(c.key);
        EXPECT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        const auto& job = onlyJob();
        // Every case prints directly (view "false") to the same printer, whichever way the product
        // text was built.
        EXPECT_EQ(job.printer, "Nota-Darah");
        expectTexts(job.document, c.texts);
    }
}

TEST_F(BloodNote, ADisabledOrUnknownRecordPrintsNothing) {
    // A disabled record, an unknown key and an empty key: each reports no data and produces no
    // job, preview or print.
    for (const QString key : {"PDR-4", "PDR-9", ""}) {
        SCOPED_TRACE(key.toStdString());
        const report_window::CallOutcome outcome = print(key);
        EXPECT_FALSE(outcome.delivered);
        EXPECT_EQ(outcome.reason, kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(BloodNote, OnlyFalsePrintsAtOnce) {
    // Only the exact lowercase "false" prints directly; "False", "FALSE", "true" and an empty
    // string all open a preview, which still counts as delivered.
    for (const QString view : {"False", "FALSE", "true", ""}) {
        EXPECT_TRUE(print(QStringLiteral("PDR-1"), view).delivered);
        EXPECT_TRUE(recorder.jobs().isEmpty()) << view.toStdString();
    }
    EXPECT_EQ(previews<frmNotaPengambilanDarah>().size(), 4)
        << "every preview stays open in a window of its own";
}

// --- radiology findings letter ------------------------------------------------------------

class FindingsLetter : public ExamTest {
protected:
    // The user passed here comes back as the txtUser item, as FourEntriesOfTheRadiologyRoom
    // checks.
    report_window::CallOutcome print(QString keys, QString view = QStringLiteral("false")) {
        recorder.clear();
        report_window::beginCall();
        QString user = QStringLiteral("Rina Admin");
        defaultInstance<frmExpertiseRadiologi>().Cetak(keys, user, view);
        endRequest();
        return report_window::lastOutcome();
    }
    // Builds the lead-in of one entry: the referral layout breaks the line with CR LF before
    // "dengan hasil sebagai berikut : ", and an empty product drops the "Telah dilakukan
    // pemeriksaan" opening, leaving only the tail that starts with a space.
    static QString sentence(const QString& product, bool referral) {
        const QString tail =
            referral ? QStringLiteral(" pada pasien tersebut di atas ") + kCrLf +
                           QStringLiteral("dengan hasil sebagai berikut : ")
                     : QStringLiteral(" pada pasien tersebut di atas dengan hasil sebagai berikut : ");
        return (product.isEmpty() ? QString() : QStringLiteral("Telah dilakukan pemeriksaan ") + product) +
               tail;
    }
};

TEST_F(FindingsLetter, FourEntriesOfTheRadiologyRoom) {
    // The keys arrive as one quoted, comma-separated string, here with a space after the first
    // comma and a trailing "#", and all four lines are still selected.
    ASSERT_TRUE(print(QStringLiteral("'PP-R1', 'PP-R2','PP-R3','PP-R4'#")).delivered);
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Radiologi-A4");
    // One entry per service line although the first has two staff members,
    // the visit two diagnoses and the patient two addresses; eight line
    // breaks between the third entry and the fourth.
    const QString expected = QStringLiteral("Kepada Yth. dr. Putri Perujuk") + kCrLf +
                             sentence("Thorax PA", false) + kCrLf + "Cor normal" + kCrLf + "Pulmo infiltrat" +
                             kCrLf + kCrLf + sentence("Abdomen 3 Posisi", false) + kCrLf + "Usus normal" +
                             kCrLf + kCrLf + sentence("", false) + kCrLf + "Tanpa nama produk" +
                             kCrLf.repeated(8) + sentence("Thorax PA", false) + kCrLf + "Entri keempat";
    EXPECT_EQ(job.document.textOf("txtHasil"), expected);
    // The diagnoses of the visit are joined with ", " into one item, while the patient's two
    // addresses give the single address line checked here.
    expectTexts(job.document, {
                                  {"txtDokter", "Bayu Petugas"}, // the staff member of the row read last
                                  {"txtUser", "Rina Admin"},
                                  {"fldNoCm", "00010001"},
                                  {"fldNamaPasien", "Dewi Anggraini"},
                                  {"fldAlamat", "Jl. Satu No. 1"},
                                  {"fldKelompokPasien", "BPJS"},
                                  {"fldDokterMinta", "dr. Mira Registrasi"},
                                  {"fldTglLahir", "12-04-1980"},
                                  {"fldJenisKelamin", "Perempuan"},
                                  {"fldTglExpertise", "20-05-2024 11:15"},
                                  {"fldTglVerifikasi", "20-05-2024"},
                                  {"fldDiagnosa", "Pneumonia, Efusi pleura"},
                                  {"txtPemerintahan", kGovernment},
                                  {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                  {"txtAlamatRs", kAddressLine},
                                  {"txtKontakRs", "Website www.velmara.example, Email. info@velmara.example"},
                                  {"txtTempat", "Velmara,"},
                              });
}

TEST_F(FindingsLetter, IsDatedWithTheMonthsName) {
    ASSERT_TRUE(print(QStringLiteral("'PP-R1'#")).delivered);
    // The shared helper checks the printed date against the form that spells out the month's name.
    testsupport::department::expectLongPrintDate(onlyJob().document);
}

TEST_F(FindingsLetter, TheLayoutFollowsTheFirstRowsUnit) {
    struct Case {
        QString keys;
        bool referral;
        QString text;   // the findings text
        QString doctor; // the result doctor
    };
    // Each key ends with a comma; the layout is chosen from the unit of the first row read, and
    // the referral layout also names the result doctor and leaves out the diagnosis item.
    const std::vector<Case> cases = {
        {"'PP-RP',", true,
         "Kepada Yth. dr. Putri Perujuk" + kCrLf + sentence("Thorax PA", true) + kCrLf + "Rujukan poli",
         "dr. Dodi Radiologi, Sp.Rad"},
        // RADIOLOGI in other letter case is a unit of its own: a referral.
        {"'PP-RR',", true, kCrLf + sentence("Thorax PA", true) + kCrLf + "Kapital satu",
         "dr. Dodi Radiologi, Sp.Rad"},
        // No unit: the radiology room's layout; no referrer: the letter opens with a line break.
        {"'PP-RN',", false, kCrLf + sentence("Thorax PA", false) + kCrLf + "Tanpa ruangan", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        ASSERT_TRUE(print(c.keys).delivered);
        const auto& doc = onlyJob().document;
        EXPECT_EQ(doc.textOf("txtHasil"), c.text);
        EXPECT_EQ(doc.textOf("txtDokter"), c.doctor);
        // hasItem checks that the item exists at all, not just that it is empty, so the two
        // layouts differ in their items.
        EXPECT_EQ(doc.hasItem("fldDiagnosa"), !c.referral)
            << "the diagnosis stands in the radiology room's layout";
    }
}

TEST_F(FindingsLetter, KeysWithoutAWrittenResultPrintNothing) {
    // An empty result, a disabled one, another profile's line, no key.
    for (const QString keys : {"'PP-R0',", "'PP-RX',", "'PP-NOVISIT',", "", "'"}) {
        SCOPED_TRACE(keys.toStdString());
        const report_window::CallOutcome outcome = print(keys);
        EXPECT_FALSE(outcome.delivered);
        EXPECT_EQ(outcome.reason, kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(FindingsLetter, OtherViewsPreview) {
    // "False", "true" and an empty view each preview; the three calls leave three preview windows
    // and no print job.
    for (const QString view : {"False", "true", ""})
        EXPECT_TRUE(print(QStringLiteral("'PP-R1',"), view).delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmExpertiseRadiologi>().size(), 3);
}

// --- cytology and histopathology ------------------------------------------------------------

class LabResults : public ExamTest {
protected:
    // Both result windows take the same Cetak(key, user, view) call, so one template serves them;
    // the user is passed but no checked item shows it.
    template <class Window>
    report_window::CallOutcome print(QString key, QString view = QStringLiteral("false")) {
        recorder.clear();
        report_window::beginCall();
        QString user = QStringLiteral("ignored");
        defaultInstance<Window>().Cetak(key, user, view);
        endRequest();
        return report_window::lastOutcome();
    }
};

TEST_F(LabResults, CytologyOfALine) {
    // PP-SIT is a line with a written cytology result, printed directly on the A4 cytology
    // printer.
    ASSERT_TRUE(print<frmExpertiseLaboratoriumNonPapSmear>("PP-SIT").delivered);
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Sitologi-A4");
    expectTexts(job.document, {
                                  {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                  {"txtAlamatRs", kAddressLine},
                                  {"txtTempat", "Velmara, "},
                                  {"txtJudul", "HASIL PEMERIKSAAN SITOLOGI"},
                                  {"txtDiagnosaKlinik", "Efusi pleura"},
                                  {"txtKeteranganKlinik", "Cairan 20 cc"},
                                  {"txtMakroskopik", "Kuning" + kCrLf + "keruh"},
                                  {"txtMikroskopik", "Limfosit" + kCrLf + "Tanpa sel ganas"},
                                  {"txtKesimpulan", "Radang kronis"},
                                  {"txtAnjuran", "Korelasi klinis"},
                                  {"txtPenanggungJawab", "dr. Indra Patologi, Sp.PA"},
                                  {"txtNip", "197805122005011002"},
                                  {"fldNoCm", "00010001"},
                                  {"fldNamaPasien", "Dewi Anggraini"},
                                  // The age on the day of registration.
                                  {"fldUmur", "Perempuan/ 44 Thn 1 Bln 8 Hr(12-04-1980)"},
                                  {"fldTglTerima", "20-05-2024 10:00:15"},
                                  {"fldTglBayar", "20-05-2024 09:50:00"},
                                  {"fldTglJawab", "22-05-2024 13:00:00"},
                                  {"fldPemesan", ""},
                                  {"fldNomorPa", "S/24/1"},
                              });
}

TEST_F(LabResults, BothResultsAreDatedWithTheMonthsName) {
    ASSERT_TRUE(print<frmExpertiseLaboratoriumNonPapSmear>("PP-SIT").delivered);
    testsupport::department::expectLongPrintDate(onlyJob().document);
    ASSERT_TRUE(print<frmExpertiseLaboratoriumHistopatologi>("PP-HIS").delivered);
    testsupport::department::expectLongPrintDate(onlyJob().document);
}

// PP-SIT2 lacks a responsible person, findings, sex and birth date: the person and NIP fall back
// to "-", the findings stay empty, and the combined sex, age and birth date line is empty as a
// whole.
TEST_F(LabResults, CytologyWithoutPersonFindingsSexOrBirthDate) {
    ASSERT_TRUE(print<frmExpertiseLaboratoriumNonPapSmear>("PP-SIT2").delivered);
    expectTexts(onlyJob().document, {{"txtPenanggungJawab", "-"},
                                     {"txtNip", "-"},
                                     {"txtMakroskopik", ""},
                                     {"txtKesimpulan", ""},
                                     {"fldUmur", ""},
                                     {"fldTglBayar", ""},
                                     {"fldNamaPasien", "Budi Tanpa Data"}});
}

// The txt items turn each stored "~" into CR LF, while fldTopografi shows the stored text
// unchanged, so one value appears both ways in the same document.
TEST_F(LabResults, HistopathologyTakesItsTextsFromTheFirstRow) {
    ASSERT_TRUE(print<frmExpertiseLaboratoriumHistopatologi>("PP-HIS").delivered);
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Histo-A4");
    expectTexts(job.document, {
                                  {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                  {"txtAlamatRs", kAddressLine},
                                  {"txtJudul", "HASIL PEMERIKSAAN HISTOPATOLOGI"},
                                  {"txtMakroskopik", "Putih" + kCrLf + "kenyal"},
                                  {"txtDiagnosaPb", "Fibroadenoma mammae"},
                                  {"txtKeteranganPb", "Tepi bebas"},
                                  {"txtTopografi", "C50.9" + kCrLf + "Mammae"},
                                  {"txtMorfologi", "M9010/0"},
                                  {"txtPenanggungJawab", "dr. Indra Patologi, Sp.PA"},
                                  {"txtNip", "197805122005011002"},
                                  // The field keeps the stored "~".
                                  {"fldTopografi", "C50.9~Mammae"},
                                  {"fldMorfologi", "M9010/0"},
                                  {"fldTglBayar", "20-05-2024 09:51:00"},
                                  {"fldUmur", "Perempuan/ 44 Thn 1 Bln 8 Hr(12-04-1980)"},
                                  {"fldNomorPa", "H/24/2"},
                              });
}

TEST_F(LabResults, ALineWithoutAResultPrintsNothing) {
    // A line without a cytology or histopathology result, an unknown line and an empty key, each
    // tried on both windows.
    for (const QString key : {"PP-DL", "PP-X", ""}) {
        SCOPED_TRACE(key.toStdString());
        // Both calls run before the loop body, each clearing the recorder, so the check after the
        // loop covers the second window's call.
        for (const report_window::CallOutcome& outcome :
             {print<frmExpertiseLaboratoriumNonPapSmear>(key),
              print<frmExpertiseLaboratoriumHistopatologi>(key)}) {
            EXPECT_FALSE(outcome.delivered);
            EXPECT_EQ(outcome.reason, kNoData);
        }
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(LabResults, OnlyFalsePrintsAtOnce) {
    // "FALSE" and an empty view both preview, one preview window per result window and no print
    // job.
    EXPECT_TRUE(print<frmExpertiseLaboratoriumNonPapSmear>("PP-SIT", "FALSE").delivered);
    EXPECT_TRUE(print<frmExpertiseLaboratoriumHistopatologi>("PP-HIS", "").delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmExpertiseLaboratoriumNonPapSmear>().size(), 1);
    EXPECT_EQ(previews<frmExpertiseLaboratoriumHistopatologi>().size(), 1);
}

// --- specimen label ------------------------------------------------------------

class SpecimenLabel : public ExamTest {
protected:
    // The label is printed through the histopathology window's cetakLabelPemeriksaan, which takes
    // only the line key and the view.
    report_window::CallOutcome print(QString key, QString view = QStringLiteral("false")) {
        recorder.clear();
        report_window::beginCall();
        defaultInstance<frmExpertiseLaboratoriumHistopatologi>().cetakLabelPemeriksaan(key, view);
        endRequest();
        return report_window::lastOutcome();
    }
};

TEST_F(SpecimenLabel, TwoCode39SymbolsThatZbarReads) {
    ASSERT_TRUE(print(QStringLiteral("PP-HIS")).delivered);
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Label-Penunjang");
    // The registration number and the medical record number each appear twice, and once more
    // joined with the patient name as "number / name".
    expectTexts(job.document, {{"fldNamaPasien", "Dewi Anggraini"},
                               {"fldUmur", "44 Thn 1 Bln 8 Hr"},
                               {"fldNoRegistrasi", "2405000001"},
                               {"fldNoRegistrasi2", "2405000001"},
                               {"fldNoCm", "00010001"},
                               {"fldNoCm2", "00010001"},
                               {"fldNoCmPasien", "00010001 / Dewi Anggraini"},
                               {"fldNamaProduk", "Histopatologi"},
                               {"fldTglPelayanan", "20/05/2024"},
                               {"fldJamPelayanan", "10:05"},
                               {"fldTglRegistrasi", "20/05/2024 07:30"}});
    // The skip comes after the text checks, so they still run and count when zbarimg is not
    // installed.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    // Renders the document's symbols under the test's dir and returns every text zbarimg reads, so
    // both expected numbers must be found among them.
    const QStringList symbols = decodeBarcodes(job.document, dir.path());
    EXPECT_TRUE(symbols.contains("2405000001")) << symbols.join(" | ").toStdString();
    EXPECT_TRUE(symbols.contains("00010001")) << symbols.join(" | ").toStdString();
}

TEST_F(SpecimenLabel, ALineWithoutVisitStillLabelsItsExamination) {
    ASSERT_TRUE(print(QStringLiteral("PP-NOVISIT")).delivered);
    const auto& doc = onlyJob().document;
    expectTexts(doc, {{"fldNamaProduk", "Histopatologi"}, {"fldNamaPasien", ""}, {"fldUmur", ""}});
    // Without a visit there is no registration number, and then no barNoReg symbol is put on the
    // label at all.
    EXPECT_FALSE(doc.hasItem("barNoReg")) << "no number, no symbol";
}

TEST_F(SpecimenLabel, AnUnknownLinePrintsNothingAndOtherViewsPreview) {
    // An unknown line reports no data; the second call then previews with "False", adding no job.
    const report_window::CallOutcome outcome = print(QStringLiteral("PP-NONE"));
    EXPECT_FALSE(outcome.delivered);
    EXPECT_EQ(outcome.reason, kNoData);
    EXPECT_TRUE(print(QStringLiteral("PP-HIS"), QStringLiteral("False")).delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmExpertiseLaboratoriumHistopatologi>();
    ASSERT_EQ(shown.size(), 1);
    // The single preview window shows the label template at report index 1.
    EXPECT_EQ(shown.first()->reportAt(1)->templateName(), "Cr_cetakLabelPenunjang");
}

} // namespace
} // namespace examtest
