// The summary list, triage header, admission sheet, consent sheet and BPJS
// blank form against the test database.
#include "departments/registration/frmCetakPendaftaran.h"
#include "tests/departments/registration/sheets_fixture.h"

namespace registrationsheets {
namespace {

using report_window::defaultInstance;
using PatientSheets = SheetTest;

// One row of a runCases table: the lookup key passed to the window call and the texts the printed
// sheet must carry.
struct SheetCase {
    QString key;
    Texts texts; // empty: the key names nothing and nothing prints
};

// The `test` parameter is not read. Each case starts a fresh call with a cleared recorder, so
// outcome and jobs belong to that case alone.
template <class Call> void runCases(SheetTest* test, const std::vector<SheetCase>& cases, const QString& printer,
                                    platform::printing::JobRecorder& recorder, Call call) {
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        recorder.clear();
        report_window::beginCall();
        call(c.key);
        // Runs pending deleteLater deletions so objects the call scheduled for deletion are gone
        // before its outcome and jobs are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto outcome = report_window::lastOutcome();
        if (c.texts.empty()) {
            EXPECT_FALSE(outcome.delivered);
            EXPECT_EQ(outcome.reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        // ASSERT returns from runCases, so a failed delivery also skips the remaining cases of the
        // table; SCOPED_TRACE names the key that failed.
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().first().printer, printer);
        // One sheet, from the first row, however many rows the joins give.
        EXPECT_EQ(recorder.jobs().first().document.pageCount(), 1);
        expectTexts(recorder.jobs().first().document, c.texts);
    }
    (void)test;
}

// Keyed by record number. For the patient without masters, the address prints "-" while religion
// and birth date print empty.
TEST_F(PatientSheets, SummaryList) {
    runCases(this,
             {{"12345678",
               {{"txtTglLahir", "1990/11/05"}, {"namapasien", "Budi Santoso"}, {"alamatlengkap", "Jl. Kenari 5"},
                {"agama", "Islam"}, {"pekerjaan", "Wiraswasta"}, {"statusperkawinan", "Kawin"},
                {"jeniskelamin", "Laki-laki"}}},
              // No birth date, address or masters: the sheet still prints.
              {"123456", {{"txtTglLahir", ""}, {"alamatlengkap", "-"}, {"agama", ""}, {"nocm", "123456"}}},
              {"99999999", {}}},
             "Summary", recorder, [](QString key) {
                 QString view = "false";
                 defaultInstance<frmCetakPendaftaran>().cetakSummaryList(key, view);
             });
}

// The registration time prints as HH:mm and the date as yyyy/MM/dd, while the birth date has its
// parts separated by two spaces.
TEST_F(PatientSheets, TriageHeader) {
    runCases(this,
             {{"2501000201",
               {{"jamregistrasi", "14:30"}, {"tglregistrasi", "2025/01/06"}, {"txtTglLahir", "1990  11  05"},
                {"alamatlengkap", "Jl. Kenari 5"}, {"nohp", "0812-1111"}}},
              {"2501000202", {{"jamregistrasi", "08:05"}, {"txtTglLahir", ""}, {"namapasien", "Siti Aminah"}}},
              {"2599999999", {}}},
             "Triase", recorder, [](QString key) {
                 QString view = "false";
                 defaultInstance<frmCetakPendaftaran>().cetakTriage(key, view);
             });
}

// Keyed by visit norec. kamar is composed from room, room name and bed, so with no room and no bed
// it reads "Melati kamar :  Bed : 0".
TEST_F(PatientSheets, AdmissionSheet) {
    runCases(this,
             {// Two diagnoses: the first by key prints, on one sheet.
              {"APD-1",
               {{"namapasien", "BUDI SANTOSO"}, {"txtDiagnosa", "K35,Appendisitis akut"}, {"txtNoAsuransi", "0001234"},
                {"txtRuanganAsal", "IGD"}, {"asalruangan", "Gawat Darurat"}, {"txtRuangan", "MELATI"},
                {"txtKelas", "KELAS I"}, {"txtTglMasuk", "06-01-2025"}, {"txtTglMasuk2", "06-01-2025"},
                {"txtJamMasuk", "15:00:00"}, {"txtJamMasuk2", "15:00:00"}, {"txtAsalRujukan", "Datang Sendiri"},
                {"kamar", "Melati kamar : Kamar 101 Bed : 3"}, {"agama", "ISLAM"}, {"txtTglLahir", "05-11-1990"}}},
              // No bed, room, referral, insurance number or diagnosis.
              {"APD-4",
               {{"kamar", "Melati kamar :  Bed : 0"}, {"txtNoAsuransi", "-"}, {"txtAsalRujukan", ""},
                {"txtDiagnosa", ""}, {"asalruangan", "-"}, {"pekerjaan", ""}}},
              {"APD-X", {}}},
             "Rmk", recorder, [](QString key) {
                 QString age = "ignored", view = "false";
                 defaultInstance<frmCetakPendaftaran>().cetakLembarMasukByNorec_APD(key, age, view);
             });
}

// Eight or fewer characters fill one box each, and a 6-character number leaves the last two empty.
// The 10- and 17-character numbers are split into pairs; from 17 characters the eight pairs take
// 16 and the last "7" is not shown.
TEST_F(PatientSheets, RecordNumberBoxes) {
    struct Case {
        QString nocm;
        QStringList boxes;
    };
    const Case cases[] = {
        {"12345678", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"123456", {"1", "2", "3", "4", "5", "6", "", ""}},
        {"1234567890", {"12", "34", "56", "78", "90", "", "", ""}},
        {"12345678901234567", {"12", "34", "56", "78", "90", "12", "34", "56"}},
        {"", {"", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(frmCetakPendaftaran::recordNumberBoxes(c.nocm), c.boxes) << c.nocm.toStdString();
}

// The sex boxes: "P" puts "-" in the first box and leaves the second empty. Any other value,
// lower-case "p" included, does the reverse. A 10-character number fills boxes 1 to 5 with pairs.
TEST_F(PatientSheets, ConsentSheet) {
    runCases(this,
             {{"2501000201",
               {{"txtNoRM1", "1"}, {"txtNoRM8", "8"}, {"txtJk1", ""}, {"txtJk2", "-"}, {"txtNamaAyah", "Slamet"},
                {"txtRuangan", "Melati"}, {"txtKelas", "Kelas I"}, {"txtTglLahir", "1990/11/05"}}},
              // No father and no birth date print empty; "P" marks the first box.
              {"2501000202",
               {{"txtNoRM6", "6"}, {"txtNoRM7", ""}, {"txtJk1", "-"}, {"txtJk2", ""}, {"txtNamaAyah", ""},
                {"txtTglLahir", ""}}},
              // "p" is not "P".
              {"2501000203", {{"txtNoRM1", "12"}, {"txtNoRM5", "90"}, {"txtNoRM6", ""}, {"txtJk1", ""}, {"txtJk2", "-"}}},
              {"2599999999", {}}},
             "General", recorder, [](QString key) {
                 QString view = "false";
                 defaultInstance<frmCetakPendaftaran>().cetakPersetujuan(key, view);
             });
}

// Inpatient and outpatient registrations fill different stay, discharge and type texts. An officer
// id that is not a number gives "-" for both the name and the NIP.
TEST_F(PatientSheets, BpjsBlank) {
    struct Case {
        QString noreg, officer;
        Texts texts;
    };
    const Case cases[] = {
        // Inpatient: the deposit and the line without a quantity add nothing.
        {"2501000201",
         "1",
         {{"txtJenisRawat", "R. Inap"},
          {"txtHariRawat", " "},
          {"txtStatusPulang", " "},
          {"txtTotal", "707000"},
          {"txtDiagnosa", "K35-Appendisitis akut"},
          {"txtUmur", "34 Thn "},
          {"txtAlamat", "Jl. Kenari 5"},
          {"txtTglKeluar", ""},
          {"txtDokter", "dr. Sari Utami"},
          {"txtPetugas", "dr. Sari Utami"},
          {"txtNipPetugas", "198001012005012001"},
          {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}}},
        {"2501000202",
         "2",
         {{"txtJenisRawat", "R. Jalan"},
          {"txtHariRawat", "1 Hari"},
          {"txtStatusPulang", "Sembuh"},
          {"txtTotal", ""},
          {"txtDokter", ""},
          {"txtAlamat", "-"},
          {"txtUmur", ""},
          {"txtPetugas", "Rina Kartika"},
          {"txtNipPetugas", "-"}}},
        {"2501000202", "abc", {{"txtPetugas", "-"}, {"txtNipPetugas", "-"}}},
        // The total keeps its decimals, not rounded to whole rupiah.
        {"2501000203", "1", {{"txtTotal", "1000.5"}}},
        {"2599999999", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noreg + "/" + c.officer).toStdString());
        nextCall();
        QString noreg = c.noreg, officer = c.officer, view = "false";
        defaultInstance<frmCetakPendaftaran>().cetakBlangkoBpjs(noreg, officer, view);
        endRequest();
        if (c.texts.empty()) {
            EXPECT_EQ(outcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        // onlyJob and outcome here come from the shared sheet fixture, unlike the runCases helper
        // above.
        EXPECT_EQ(onlyJob().printer, "Bpjs");
        expectTexts(onlyJob().document, c.texts);
    }
}

} // namespace
} // namespace registrationsheets
