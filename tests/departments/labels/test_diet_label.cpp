// The nutrition router and the diet label: which order lines get a label,
// the texts of a label, the copies a qty asks for, and the router's rows.
#include "departments/labels/frmCetakLabelGizi.h"
#include "departments/labels/frmGizi.h"
#include "tests/departments/labels/LabelsFixture.h"
#include "tests/support/department/RouterTable.h"

#include <QComboBox>

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// The cases pin copiesOf: an empty, unparsable or zero qty gives one copy, surrounding spaces are
// ignored, fractions come out as listed (2.5 gives 3, 1.5 gives 1), and anything past 32767 in
// either direction gives nullopt, which CopiesOfEveryLabelInOneJob shows is refused as an invalid
// count.
TEST(DietLabelCopies, FromQty) {
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {"3", 3}, {"2.5", 3}, {"1.5", 1}, {"1", 1}, {"0", 1}, {"", 1}, {"x", 1},
        {" 2 ", 2}, {"32767", 32767}, {"32768", std::nullopt}, {"40000", std::nullopt}, {"-40000", std::nullopt},
    };
    for (const auto& [qty, copies] : cases)
        EXPECT_EQ(frmCetakLabelGizi::copiesOf(qty), copies) << qty.toStdString();
}

class DietLabel : public LabelsTest {
protected:
    // beginCall comes before each print and lastOutcome is read after it; endRequest then sends
    // the posted DeferredDelete events, so objects queued for deletion during the print are gone
    // before the next assertion.
    void print(QString lines, QString view = "false", QString qty = "1") {
        report_window::beginCall();
        defaultInstance<frmCetakLabelGizi>().Cetak(lines, view, qty);
        endRequest();
    }
};

// A line key prints only while its patient still has an open stay in the order's room. A case with
// an empty patient list must give neither a delivered outcome nor a job.
TEST_F(DietLabel, OnlyPatientsStillInTheOrdersRoom) {
    struct Case {
        QString lines;
        QStringList patients; // empty: nothing printed
    };
    const std::vector<Case> cases = {
        {",LOP-1", {"Budi Santoso/ 01/03/1979 / 00040002"}},
        // Sari left the room (her stay closed); Budi has no stay in Mawar.
        {",LOP-4", {}},
        {",LOP-5", {}},
        {",LOP-4,LOP-5", {}},
        {"", {}},
        // The first character is dropped whatever it is.
        {"XLOP-3", {"Nina Kartika/  / 00040003"}},
        // A quote in a value is a value, not SQL.
        {",LOP-1','LOP-2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        // Clearing per case makes each job count reflect this case's print alone.
        recorder.clear();
        print(c.lines);
        // Delivered must be true exactly when a patient is expected.
        EXPECT_EQ(lastOutcome().delivered, !c.patients.isEmpty());
        if (c.patients.isEmpty()) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        // All keys of one call go into a single job on the Label-Gizi printer, and its
        // fldDataPasien texts list one entry per patient printed.
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().front().printer, "Label-Gizi");
        EXPECT_EQ(recorder.jobs().front().document.textsOf("fldDataPasien"), c.patients);
    }
}

// fldMakan takes the delivery date for the delivered LOP-1 and the order date otherwise.
// fldRuanganAsal joins room, class and bed with commas, with "-" or an empty part where one is
// missing. fldArrJenisDietKet joins three comma parts, and the last is empty when there is no
// remark. fldUmur is empty without a birth date.
TEST_F(DietLabel, TheTextsOfALabel) {
    struct Case {
        QString line;
        Texts texts;
    };
    const std::vector<Case> cases = {
        // Delivered: the delivery date; two diet kinds and the remark.
        {",LOP-1",
         {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
          {"fldNoCm", "00040002"},
          {"fldUmur", "01-03-1979(44 Thn 5 Bln 0 Hr )"},
          {"fldRuanganAsal", "Melati,Kelas I,-"},
          {"fldMakan", "MAKAN PAGI 03/08/2023"},
          {"fldArrJenisDietKet", "Diet Khusus,Rendah Garam, Rendah Gula,Tanpa santan"}}},
        // Not delivered: the order date; no remark.
        {",LOP-2", {{"fldMakan", "MAKAN SORE 02/08/2023"}, {"fldArrJenisDietKet", "Diet Khusus,Lunak,"}}},
        // No birth date, gender or class; a diet list that matches no kind; a bed.
        {",LOP-3",
         {{"fldUmur", ""},
          {"fldRuanganAsal", "Melati,,Bed 07"},
          {"fldMakan", "MAKAN MALAM 02/08/2023"},
          {"fldArrJenisDietKet", "Diet Khusus,,Cair"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        recorder.clear();
        print(c.line);
        ASSERT_EQ(recorder.jobs().size(), 1);
        expectTexts(recorder.jobs().front().document, c.texts);
    }
}

// A "true" view opens one preview and sends no job. Its report data holds one row for each of the
// three keys.
TEST_F(DietLabel, MealTimesAndRemarksOfThePreview) {
    print(",LOP-1,LOP-2,LOP-3", "true");
    const auto shown = previews<frmCetakLabelGizi>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const platform::report::RowSet& rows = shown.front()->reportAt()->Database().rows();
    ASSERT_EQ(rows.size(), 3);
    // Rows are looked up by their meal time because the test does not assert their order.
    std::map<QString, std::pair<QVariant, QVariant>> byLine;
    for (int i = 0; i < rows.size(); ++i)
        byLine[rows.value(i, "jeniswaktu").toString()] = {rows.value(i, "jammakan"), rows.value(i, "keterangan")};
    EXPECT_EQ(byLine["Pagi"].first.toString(), "09:00");
    EXPECT_EQ(byLine["Pagi"].second.toString(), "Rendah Garam, Tanpa santan");
    EXPECT_EQ(byLine["Sore"].first.toString(), "19:00");
    EXPECT_EQ(byLine["Sore"].second.toString(), "Lunak, -");
    // Only Pagi and Sore get a serving time, so Malam's jammakan stays null.
    EXPECT_TRUE(byLine["Malam"].first.isNull()) << "no serving time for another meal";
    EXPECT_EQ(shown.front()->cboPrinter().currentText(), "") << "nothing preselected";
    // A second preview opens beside the first.
    print(",LOP-1", "x");
    EXPECT_EQ(previews<frmCetakLabelGizi>().size(), 2);
}

// A qty of 2 on two keys gives four pages in one job. A qty of 40000 is refused with the
// invalid-count reason, and no job is sent.
TEST_F(DietLabel, CopiesOfEveryLabelInOneJob) {
    print(",LOP-1,LOP-2", "false", "2");
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().document.pageCount(), 4);
    recorder.clear();
    print(",LOP-1,LOP-2", "false", "40000");
    EXPECT_FALSE(lastOutcome().delivered);
    EXPECT_EQ(lastOutcome().reason, "Jumlah cetak tidak valid");
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

using NutritionRouter = testsupport::department::RouterTestOn<LabelsTest, kPrinters, false>;

// Each row gives a query, the JSON reply expected, and the window calls it should make. The empty
// query and cek-konek make no call. Parameters after the key are taken by position, not name, so
// x=true&y=3=4 still calls with true and 3. A missing qty, or a qty without a value, answers the
// missing-parameter error. A capitalised key, or a space before '=', answers a bare Error.
TEST_F(NutritionRouter, RequestsRepliesAndCalls) {
    table.standIn();
    const QString ok = R"({"Status":"Cetak Label Gizi","by":"vdk@tarnel"})";
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    table.expect(
        frmGizi::gizi,
        {
            {"", "", {}},
            {"cek-konek=1", R"({"Status":"Ok!!"})", {}},
            {"cetak-label-gizi=,A,B&view=false&qty=2", ok, {"frmCetakLabelGizi.Cetak(,A,B, false, 2)"}},
            {"cetak-label-gizi=,A&x=true&y=3=4", ok, {"frmCetakLabelGizi.Cetak(,A, true, 3)"}},
            {"cetak-label-gizi=,A&view=false", missing, {}},
            {"cetak-label-gizi=,A&view=false&qty", missing, {}},
            {"Cetak-label-gizi=,A&view=false&qty=2", R"({"Status":"Error"})", {}},
            {"cetak-label-gizi =,A&view=false&qty=2", R"({"Status":"Error"})", {}},
        });
}

// Without standIn, the LOP-4 request prints nothing and answers the not-found message, while LOP-1
// prints. The recorder therefore ends with exactly one job.
TEST_F(NutritionRouter, APrintThatDeliveredNothingAnswersItsReason) {
    table.expect(frmGizi::gizi, {
                                    {"cetak-label-gizi=,LOP-4&view=false&qty=1",
                                     R"({"Status":"Error","Message":"Data tidak ditemukan"})",
                                     {}},
                                    {"cetak-label-gizi=,LOP-1&view=false&qty=1",
                                     R"({"Status":"Cetak Label Gizi","by":"vdk@tarnel"})",
                                     {}},
                                });
    EXPECT_EQ(recorder.jobs().size(), 1);
}

} // namespace
} // namespace labelstest
