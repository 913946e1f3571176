// The patient-safety censuses and the incident report to the quality committee.
#include "departments/care_documents/SafetyCensus.h"
#include "departments/care_documents/frmLaporanInsedenKeKomiteMutu.h"
#include "departments/care_documents/frmLaporanSensusBulananKeselamatan.h"
#include "departments/care_documents/frmLaporanSensusHarianKeselamatan.h"
#include "departments/care_documents/frmLaporanSensusTahunanKeselamatan.h"
#include "tests/departments/care_documents/care_fixture.h"

#include <QComboBox>
#include <QLocale>

namespace caredocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Fixture for the patient-safety censuses and the incident report. Each helper starts a call with
// beginCall, runs Cetak on the window type's default instance, then calls endRequest, so every
// test reads lastOutcome and the recorder right after a complete request.
class Safety : public CareTest {
protected:
    // The view flag is passed through as text. The tests show that "false" leads to a recorded
    // print job, while "False" and "" open a preview and record no job (see CensusPreviews).
    template <class Window> void census(QString from, QString to, QString room = "", QString view = "false") {
        // A fixed user name, so the txtUser and txtUser2 expectations can match it exactly.
        QString user = "Sri Wahyuni";
        report_window::beginCall();
        defaultInstance<Window>().Cetak(from, to, room, user, view);
        endRequest();
    }
    // Same sequence as census, but the incident window's Cetak takes only the record key and the
    // view flag.
    void incident(QString norec, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmLaporanInsedenKeKomiteMutu>().Cetak(norec, view);
        endRequest();
    }
    // "type: column=count ..." of every line, the non-zero columns only.
    static QStringList pivotLines(const platform::document::RenderedDocument& doc,
                                  const QStringList& columns) {
        // Each entry of fldnamakeselamatan produces one line. The counts of every requested column
        // are matched to it by position, so the document must list each column's counts in the
        // same row order as the types.
        const QStringList types = doc.textsOf("fldnamakeselamatan");
        QStringList lines;
        for (int row = 0; row < types.size(); ++row) {
            QString line = types[row] + ":";
            for (const QString& column : columns) {
                const QStringList counts = doc.textsOf("fld" + column);
                // A "0" count is left out, and so is a row past the end of a shorter column. A
                // type with no counts ends at its colon, e.g. "Salah identitas:".
                if (row < counts.size() && counts[row] != "0") line += " " + column + "=" + counts[row];
            }
            lines << line;
        }
        return lines;
    }
    // The day column names, from romanDay(1) "i" through romanDay(31) "xxxi". pivotLines turns
    // them into the fields "fldi" … "fldxxxi".
    static QStringList days() {
        QStringList all;
        for (int day = 1; day <= 31; ++day)
            all << care::safety::romanDay(day);
        return all;
    }
};

TEST_F(Safety, RomanDays) {
    // Covers both ends of a month, 1 and 31, and the subtractive forms at 4, 9, 14, 19 and 29.
    const std::pair<int, const char*> cases[] = {{1, "i"},     {4, "iv"},   {9, "ix"},
                                                 {14, "xiv"},  {19, "xix"}, {20, "xx"},
                                                 {29, "xxix"}, {30, "xxx"}, {31, "xxxi"}};
    for (const auto& [day, roman] : cases)
        EXPECT_EQ(care::safety::romanDay(day), roman) << day;
}

TEST_F(Safety, DailyCensus) {
    struct Case {
        QString from, to, room;
        QStringList lines;
    };
    // The second case differs from the first only by room "10" and a from-date with "00:00:00".
    // Its Pasien jatuh line loses xx=1, so the report counted on day 20 belongs to another room.
    // The time part does not change the other counts.
    const std::vector<Case> cases = {
        // February 2024 only (not 2019); a report with two worksheets counts once;
        // kind 10 sorts before kind 2; a report without worksheet counts nowhere.
        {"2024-02-10",
         "2024-02-29",
         "",
         {"Salah obat: x=1", "Pasien jatuh: xx=1 xxix=1", "Salah identitas:"}},
        {"2024-02-10 00:00:00",
         "2024-02-29",
         "10",
         {"Salah obat: x=1", "Pasien jatuh: xxix=1", "Salah identitas:"}},
        {"2019-02-01", "2019-02-28", "", {"Salah obat:", "Pasien jatuh: iii=1", "Salah identitas:"}},
        // a date missing: every type listed, nothing counted
        {"2024-02-10", "", "", {"Salah obat:", "Pasien jatuh:", "Salah identitas:"}},
        {"", "", "", {"Salah obat:", "Pasien jatuh:", "Salah identitas:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + " " + c.to + " " + c.room).toStdString());
        // Cleared per case, so onlyJob sees exactly this case's single job and not the previous
        // one.
        recorder.clear();
        census<frmLaporanSensusHarianKeselamatan>(c.from, c.to, c.room);
        // ASSERT stops the case when Cetak delivered nothing, so onlyJob is never read on a failed
        // call.
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(pivotLines(onlyJob().document, days()), c.lines);
    }
    recorder.clear();
    census<frmLaporanSensusHarianKeselamatan>("2024-02-10", "2024-02-29");
    // txtPeriode is "BULAN " plus the default QLocale's name for the from-date's month (February
    // gives monthName(2)). The expected text therefore follows the locale of the machine running
    // the test.
    expectTexts(onlyJob().document,
                {{"txtPeriode", "BULAN " + QLocale().monthName(2)},
                 {"txtUser", "Sri Wahyuni"},
                 {"txtUser2", "Sri Wahyuni"},
                 {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) "
                                 "555-0101"},
                 {"fldjenis", "10. Lainnya"}});
    EXPECT_EQ(onlyJob().printer, "Pasien-Daftar");
}

TEST_F(Safety, AnnualCensus) {
    census<frmLaporanSensusTahunanKeselamatan>("2024-01-01", "2024-12-31");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // For the year 2024 every count falls in the feb column: one Salah obat and two Pasien jatuh
    // reports.
    EXPECT_EQ(pivotLines(onlyJob().document, care::safety::monthColumns()),
              QStringList({"Salah obat: feb=1", "Pasien jatuh: feb=2", "Salah identitas:"}));
    expectTexts(onlyJob().document, {{"txtPeriode", "TAHUN 2024"}});
    recorder.clear();
    // With the start date empty, nothing is counted and the year in txtPeriode is empty ("TAHUN
    // "), even though the end date carries 2024.
    census<frmLaporanSensusTahunanKeselamatan>("", "2024-12-31", "12");
    EXPECT_EQ(pivotLines(onlyJob().document, care::safety::monthColumns()),
              QStringList({"Salah obat:", "Pasien jatuh:", "Salah identitas:"}));
    expectTexts(onlyJob().document, {{"txtPeriode", "TAHUN "}});
}

TEST_F(Safety, MonthlyCensus) {
    struct Case {
        QString from, to, room;
        QStringList reports; // "norec-like name / regrading / ktd"
    };
    // Zips fldinsiden with fldregrading and fldktd by index. QStringList::value returns an empty
    // string past the end, so a shorter column shows as an empty part instead of reading out of
    // range.
    const auto lines = [](const platform::document::RenderedDocument& doc) {
        const QStringList names = doc.textsOf("fldinsiden"), regradings = doc.textsOf("fldregrading"),
                          ktd = doc.textsOf("fldktd");
        QStringList out;
        for (int i = 0; i < names.size(); ++i)
            out << names[i] + " / " + regradings.value(i) + " / " + ktd.value(i);
        return out;
    };
    // The third case has both dates empty and lists "Jatuh lama" besides the February reports. So
    // unlike the daily census, where a missing date counts nothing, an empty range here applies no
    // date limit.
    const std::vector<Case> cases = {
        // a bare end date includes its whole day; equal regradings give one line,
        // different ones two; kind 10 sets no kind column
        {"2024-02-01",
         "2024-02-29",
         "",
         {"Obat tertukar / Biru / 0", "Obat tertukar / Merah / 0", "Terpeleset / Kuning / 1",
          "Pasien jatuh / Hijau / 1"}},
        {"2024-02-01", "2024-02-29", "12", {"Terpeleset / Kuning / 1"}},
        {"",
         "",
         "",
         {"Jatuh lama / Biru / 1", "Obat tertukar / Biru / 0", "Obat tertukar / Merah / 0",
          "Terpeleset / Kuning / 1", "Pasien jatuh / Hijau / 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + " " + c.to + " " + c.room).toStdString());
        recorder.clear();
        census<frmLaporanSensusBulananKeselamatan>(c.from, c.to, c.room);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        EXPECT_EQ(lines(onlyJob().document), c.reports);
    }
    recorder.clear();
    census<frmLaporanSensusBulananKeselamatan>("2024-02-01", "2024-02-29");
    const auto& doc = onlyJob().document;
    // Both dates are reformatted to dd/MM/yyyy and joined by "  s/d  ". With empty dates only that
    // separator is left, as the last call shows.
    expectTexts(doc, {{"txtPeriode", "01/02/2024  s/d  29/02/2024"}});
    // All listed reports lie in February 2024, so the range gets a single month heading.
    EXPECT_EQ(doc.textsOf("fldbulan"), QStringList({"Februari 2024"}));
    // The patient's name is followed by the number in parentheses.
    EXPECT_TRUE(doc.textsOf("fldnamapasien").contains("Dewi Kartika (00000004)"));
    EXPECT_TRUE(doc.textsOf("fldnamaruangan").contains("Poli Penyakit Dalam"));
    EXPECT_TRUE(doc.textsOf("fldtglinsiden").contains("29-02-2024"));
    recorder.clear();
    census<frmLaporanSensusBulananKeselamatan>("", "");
    expectTexts(onlyJob().document, {{"txtPeriode", "  s/d  "}});
}

TEST_F(Safety, CensusPreviews) {
    // "False" with a capital letter is not taken as "false", so this call previews instead of
    // printing.
    census<frmLaporanSensusHarianKeselamatan>("2024-02-10", "2024-02-29", "", "False");
    census<frmLaporanSensusBulananKeselamatan>("2024-02-10", "2024-02-29", "", "");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // One preview window is kept for the daily census.
    EXPECT_EQ(previews<frmLaporanSensusHarianKeselamatan>().size(), 1);
    // The preview's printer combo box preselects the same printer that direct printing uses.
    EXPECT_EQ(previews<frmLaporanSensusBulananKeselamatan>()[0]->cboPrinter().currentText(), "Pasien-Daftar");
}

TEST_F(Safety, IncidentReport) {
    incident("LI-1");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Pasien-Daftar");
    // Option boxes show "V" for the record's value and "" otherwise, e.g. txtUmur2 is ticked and
    // txtUmur1 is empty.
    expectTexts(onlyJob().document, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                     {"txtNamaPasien", "Dewi Kartika"},
                                     {"txtNoCm", "00000004"},
                                     {"txtTglLahir", "14-02-1990"},
                                     {"txtRuangan", "Anggrek"},
                                     {"txtTglMasuk", "28-02-2024"},
                                     {"txtJamMasuk", "14:30:05"},
                                     {"txtTglInsiden", "29-02-2024"},
                                     {"txtJamInsiden", "10:00:00"},
                                     {"txtInsiden", "Pasien jatuh"},
                                     {"txtKronologis", "Turun sendiri"},
                                     {"txtTempatInsiden", "Kamar A1"},
                                     {"txtUnitTerkait", "Rawat Inap"},
                                     {"txtPenanganan", "Kompres"},
                                     {"txtLangkahPenanganan", "Pagar tempat tidur"},
                                     {"txtPembuatLaporan", "Rina Marlina"},
                                     {"txtPenerimaLaporan", "Komite Mutu"},
                                     {"txtTglLapor", "29-02-2024"},
                                     {"txtTglTerima", "01-03-2024"},
                                     {"txtUmur2", "V"},
                                     {"txtUmur1", ""},
                                     {"txtJenisKelamin1", "V"},
                                     {"txtPenanggungBiaya2", "V"},
                                     // "02" reads as 2
                                     {"txtJenisInsiden2", "V"},
                                     {"txtPelapor1", "V"},
                                     {"txtPenyangkut1", "V"},
                                     {"txtJiwa3", "V"},
                                     {"txtAkibat4", "V"},
                                     {"txtDilakukanOleh3", "V"},
                                     {"txtKejadianSama2", "V"},
                                     {"txtGrading2", "V"}});
}

// Each case copies LI-1 to LI-T, changes the listed columns and checks the affected boxes. Payer
// values 1, 3, 6 and 8 select boxes 1, 2, 2 and 3; values 4, 5, 7 and NULL all fall to box 4.
TEST_F(Safety, IncidentBoxes) {
    struct Case {
        QString set; // SQL assignments on LI-1
        Texts boxes;
    };
    const std::vector<Case> cases = {
        {"penanggungbiayapasienfk = 1", {{"txtPenanggungBiaya1", "V"}, {"txtPenanggungBiaya4", ""}}},
        {"penanggungbiayapasienfk = 3", {{"txtPenanggungBiaya2", "V"}}}, // "BPJS Non PBI " with its space
        {"penanggungbiayapasienfk = 6", {{"txtPenanggungBiaya2", "V"}}}, // "BPJS PBI"
        {"penanggungbiayapasienfk = 4", {{"txtPenanggungBiaya4", "V"}, {"txtPenanggungBiaya2", ""}}},
        {"penanggungbiayapasienfk = 7", {{"txtPenanggungBiaya4", "V"}}}, // "bpjs"
        {"penanggungbiayapasienfk = 5", {{"txtPenanggungBiaya4", "V"}}}, // "Jamkesda"
        {"penanggungbiayapasienfk = 8", {{"txtPenanggungBiaya3", "V"}}},
        {"penanggungbiayapasienfk = NULL", {{"txtPenanggungBiaya4", "V"}}},
        {"jeniskelaminfk = 1", {{"txtJenisKelamin1", ""}, {"txtJenisKelamin2", ""}}}, // "Laki-laki"
        {"jeniskelaminfk = 12", {{"txtJenisKelamin2", "V"}}},
        {"umur = '8', grading = '0', jiwa = NULL", {{"txtUmur7", ""}, {"txtGrading1", ""}, {"txtJiwa3", ""}}},
        {"jenisinsiden = '3'", {{"txtJenisInsiden3", "V"}, {"txtJenisInsiden2", ""}}},
        {"akibatinsiden = 'dua'", {{"txtAkibat2", ""}, {"txtAkibat4", ""}}},
        // a date not yet set prints empty; the report still prints
        {"tglterima = NULL", {{"txtTglTerima", ""}, {"txtTglLapor", "29-02-2024"}}},
        // a sex or room the masters lack: still printed
        {"jeniskelaminfk = 99, ruanganfk = 99", {{"txtRuangan", ""}, {"txtJenisKelamin1", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.toStdString());
        // A copy of LI-1 with the case's values (it has no worksheet: no census counts it).
        testsupport::exec(R"sql(
DELETE FROM laporaninsideninternal_t WHERE norec = 'LI-T';
INSERT INTO laporaninsideninternal_t
SELECT (jsonb_populate_record(NULL::laporaninsideninternal_t, to_jsonb(li) || '{"norec": "LI-T"}')).*
FROM laporaninsideninternal_t li WHERE norec = 'LI-1';
)sql");
        // The case text is pasted into the statement as written, so it must be valid SQL
        // assignments on laporaninsideninternal_t columns.
        testsupport::exec("UPDATE laporaninsideninternal_t SET " + c.set + " WHERE norec = 'LI-T'");
        recorder.clear();
        // The print runs against the modified copy, so LI-1 itself stays unchanged for the other
        // tests.
        incident("LI-T");
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, c.boxes);
    }
}

TEST_F(Safety, UnknownIncidentPrintsNothing) {
    // Both an unknown key and an empty key end with the same reason text and deliver nothing.
    for (const QString norec : {"LI-X", ""}) {
        incident(norec);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    }
    // With view "False" the existing record goes to a preview window, and the recorder stays
    // empty.
    incident("LI-1", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmLaporanInsedenKeKomiteMutu>().size(), 1);
}

} // namespace
} // namespace caredocs
