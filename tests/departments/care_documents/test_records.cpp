// The daily inpatient census and the medical resumes.
#include "departments/care_documents/frmCetakEmrResumeMedis.h"
#include "departments/care_documents/frmCetakLapSensusHarian.h"
#include "departments/care_documents/frmCrResumeRawatJalan.h"
#include "tests/departments/care_documents/care_fixture.h"

#include <QComboBox>

namespace caredocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class Records : public CareTest {
protected:
    void census(QString from, QString to, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakLapSensusHarian>().Cetak(from, to, view);
        endRequest();
    }
    void outpatient(QString nocm, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCrResumeRawatJalan>().Cetak(nocm, view);
        endRequest();
    }
    // apd is fixed; the tests select a resume only by patient number and resume key.
    void inpatient(QString nocm, QString norec, QString view = "false") {
        QString apd = "anything";
        report_window::beginCall();
        defaultInstance<frmCetakEmrResumeMedis>().Cetak(nocm, norec, apd, view);
        endRequest();
    }
    // "room / class / kind = count" of every census line, in print order.
    static QStringList censusLines(const platform::document::RenderedDocument& doc) {
        // Only the kind and the count are joined. If one list is longer, the loop stops at the
        // shorter one and the extra entries are left out.
        const QStringList kinds = doc.textsOf("fldketerangan"), counts = doc.textsOf("fldjml");
        QStringList lines;
        for (int i = 0; i < kinds.size() && i < counts.size(); ++i)
            lines << kinds[i] + " = " + counts[i];
        return lines;
    }
};

// Anggrek and Kenanga are the inpatient-department rooms with someone in care or a bed. Melati's
// only stay has a discharge time, and room 12 belongs to the outpatient department. Kelas II
// appears twice, once for each room.
TEST_F(Records, CensusCountsPatientsInCareBesideTheBeds) {
    // The dates are taken and not read: any text gives the same census.
    census("bukan tanggal", "");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // Both census and inpatient resume go to the printer kPrinters gives
    // EMR-SuratPernyataanPenolakan.
    EXPECT_EQ(onlyJob().printer, "Emr-Printer");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldnamaruangan"), QStringList({"Anggrek", "Kenanga"}));
    EXPECT_EQ(doc.textsOf("fldnamakelas"), QStringList({"Kelas I", "Kelas II", "Kelas II"}));
    // Anggrek Kelas I: a woman, a patient of unknown sex (with the men), two bed
    // rows; Kelas II: a man. Kenanga has beds and nobody. Melati's patient has
    // left, the outpatient room is not counted.
    EXPECT_EQ(censusLines(doc), QStringList({"TERISI WANITA = 1", "TERISI PRIA = 1", "KAPASITAS = 4",
                                             "KAPASITAS = 2", "TERISI PRIA = 1", "KAPASITAS = 6"}));
}

// Only lower-case "false" prints; other case forms and an empty view each give a preview.
TEST_F(Records, CensusPreviewsForAnyOtherView) {
    for (const QString view : {"False", "FALSE", ""})
        census("", "", view);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmCetakLapSensusHarian>().size(), 3);
}

// Patient 2's resumes come from RJ-1 through PD-7 and RJ-2 through PD-3. RJ-3 is disabled, and
// RI-2 is an inpatient resume on an outpatient queue row.
TEST_F(Records, OutpatientResumesOfOnePatient) {
    outpatient("00000002");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Pasien-Daftar");
    const auto& doc = onlyJob().document;
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"fldnamapasien", "Siti Rahayu"},
                      // the first enabled address, once
                      {"fldalamatlengkap", "Perum Asri C-7"},
                      {"fldnoidentitas", "KTP-2"}});
    // Two enabled outpatient resumes, each once; the disabled and the inpatient one are left out.
    QStringList times = doc.textsOf("fldtglresume");
    // The times are sorted before comparing, so the test does not rely on print order.
    times.sort();
    EXPECT_EQ(times, QStringList({"01-02-2024 14:30", "03-01-2024 09:05"}));
    QStringList ages = doc.textsOf("fldumur");
    // Only a contains check is made, since the two resumes need not give the same age.
    EXPECT_TRUE(ages.contains("51 Th 4 Bln 28 Hr ")) << ages.join("|").toStdString();
    // RJ-2 has no doctor, so only RJ-1 prints the doctor's name.
    EXPECT_EQ(doc.textsOf("fldnamadokter").count("dr. Sari Utami"), 1);
}

TEST_F(Records, OutpatientIdentityNumbers) {
    // identity and passport, passport alone; no birth date gives no age
    const struct {
        const char* nocm;
        const char* norec;
        const char* identity;
    } cases[] = {{"00000004", "RJ-4", "KTP-4 / P-4"}, {"00000003", "RJ-5", "P-3"}};
    // ON CONFLICT DO NOTHING lets the inserts run again on a database that already holds these
    // rows.
    testsupport::exec(R"sql(
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectkelompokpasienlastfk)
VALUES ('PD-R4', '2402000004', '2024-02-02', 4, 12, 1), ('PD-R5', '2402000005', '2024-02-02', 3, 12, 1)
ON CONFLICT DO NOTHING;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('APD-R4', 'PD-R4', 12), ('APD-R5', 'PD-R5', 12) ON CONFLICT DO NOTHING;
INSERT INTO resumemedis_t (norec, noregistrasifk, keteranganlainnya, tglresume) VALUES
  ('RJ-4', 'APD-R4', 'RawatJalan', '2024-02-02 08:00'), ('RJ-5', 'APD-R5', 'RawatJalan', '2024-02-02 08:00')
ON CONFLICT DO NOTHING;
)sql");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nocm);
        recorder.clear();
        outpatient(c.nocm);
        expectTexts(onlyJob().document, {{"fldnoidentitas", c.identity}, {"fldnorec", c.norec}});
    }
    // This reads the last job from the loop, patient 3's, which has no birth date and so prints no
    // age.
    expectTexts(onlyJob().document, {{"fldumur", ""}, {"fldtgllahir", ""}});
}

TEST_F(Records, OutpatientWithoutResumePrintsNothing) {
    // Patient 1's only resumes are inpatient ones, so nothing is found.
    outpatient("00000001");
    EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// RI-1 sits on queue row APD-RI, which is PD-6 in Anggrek, class 2. Diagnosis id 1 fills slot 1
// with I10, and id 2 shows up in slot 6. Id 99 is not in the diagnosis master, and no slot prints
// it. A null continued-treatment field ticks "other".
TEST_F(Records, InpatientResume) {
    inpatient("00000001", "RI-1");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Emr-Printer");
    const auto& doc = onlyJob().document;
    expectTexts(doc, {{"txtAlamatRs", "Jl. Merdeka No. 10"},
                      {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtEmailRs", "Email. info@velmara.example"},
                      {"fldnamapasien", "Hartono Wijaya"},
                      {"fldnamaruangan", "Anggrek"},
                      {"fldnamakelas", "Kelas II"},
                      // no doctor in charge: the resume still prints
                      {"fldnamalengkap", ""},
                      {"fldkddiagnosa1", "I10"},
                      {"fldnamadiagnosa1", "Hipertensi"},
                      {"fldkddiagnosa2", ""},
                      {"fldnamadiagnosa3", ""},
                      {"fldkddiagnosa6", "I50.0"},
                      {"fldringkasanriwayatpenyakit", "Sesak napas"},
                      {"txtlab", "V"},
                      {"txtrontgen", ""},
                      // "sembuh" in lower case ticks no discharge box
                      {"txtsembuh", ""},
                      {"txtlain", "V"},
                      {"fldpengobatandilanjutkan", ""}});
    // The medicines print in the order of their detail rows, not by name.
    EXPECT_EQ(doc.textsOf("fldnamaobat"), QStringList({"Furosemid", "Captopril", "Aspirin", "Simvastatin"}));
    EXPECT_EQ(doc.textOf("txttanggalsekarang"), QDate::currentDate().toString("dd-MM-yyyy"));
    // Only the format of the print time is checked, since its value depends on when the test runs.
    EXPECT_TRUE(QTime::fromString(doc.textOf("txtjamsekarang"), "HH:mm:ss").isValid());
}

TEST_F(Records, InpatientWithoutMedicinesAndOtherBoxes) {
    // RI-0 has no detail rows, which still prints one empty medicine line. "Klinik Sehat" is off
    // the list, so it ticks "other" and is printed as text.
    inpatient("00000001", "RI-0");
    const auto& doc = onlyJob().document;
    EXPECT_EQ(doc.textsOf("fldnamaobat"), QStringList({""}));
    expectTexts(doc, {{"txtctscan", "V"},
                      {"txtpindah", "V"},
                      {"txtlain", "V"},
                      {"fldpengobatandilanjutkan", "Klinik Sehat"}});
    recorder.clear();
    // A stay without room or class, a patient without sex: still printed.
    inpatient("00000003", "RI-3");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    expectTexts(onlyJob().document,
                {{"txtpoli", "V"}, {"txtlain", ""}, {"fldnamaruangan", ""}, {"fldjeniskelamin", ""}});
}

// Each case rewrites RI-0 so that one column holds the value under test. The other two columns are
// set to NULL, except that continued treatment defaults to the off-list 'x'. Exactly one listed
// box must be ticked, while "other" is checked apart from the list.
TEST_F(Records, InpatientTickBoxes) {
    const struct {
        const char* column;
        const char* value;
        const char* box;
    } cases[] = {
        {"pemeriksaanfisik", "Loboratorium", "txtlab"},
        {"pemeriksaanfisik", "Rotgen", "txtrontgen"},
        {"pemeriksaanfisik", "CT Scan/MRI/USG", "txtctscan"},
        {"kondisiwaktukeluar", "Sembuh", "txtsembuh"},
        {"kondisiwaktukeluar", "Belum Sembuh", "txtbsembuh"},
        {"kondisiwaktukeluar", "Pulang atas Permintaan Sendiri", "txtpulang"},
        {"kondisiwaktukeluar", "Membaik", "txtmembaik"},
        {"kondisiwaktukeluar", "Meninggal", "txtmeninggal"},
        {"kondisiwaktukeluar", "Pindah RS Lain", "txtpindah"},
        {"pengobatandilanjutkan", "Poliklinik", "txtpoli"},
        {"pengobatandilanjutkan", "RS Lain", "txtrs"},
        {"pengobatandilanjutkan", "Puskesmas", "txtpuskesmas"},
        {"pengobatandilanjutkan", "Dokter Luar", "txtdokterluar"},
        {"pengobatandilanjutkan", "", "txtlain"},
    };
    const QStringList boxes = {"txtlab",    "txtrontgen",   "txtctscan",    "txtsembuh", "txtbsembuh",
                               "txtpulang", "txtmembaik",   "txtmeninggal", "txtpindah", "txtpoli",
                               "txtrs",     "txtpuskesmas", "txtdokterluar"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + "=" + c.value);
        // Gives the quoted case value for the case's own column, and otherwise the raw SQL
        // default. For kondisiwaktukeluar=Sembuh this sets NULL, 'Sembuh' and 'x'.
        const auto value = [&](const char* column, const char* otherwise) {
            return QString(c.column) == column ? QString("'%1'").arg(c.value) : QString(otherwise);
        };
        testsupport::exec(QString("UPDATE resumemedis_t SET pemeriksaanfisik = %1, kondisiwaktukeluar = %2, "
                                  "pengobatandilanjutkan = %3 WHERE norec = 'RI-0'")
                              .arg(value("pemeriksaanfisik", "NULL"), value("kondisiwaktukeluar", "NULL"),
                                   value("pengobatandilanjutkan", "'x'")));
        recorder.clear();
        inpatient("00000001", "RI-0");
        const auto& doc = onlyJob().document;
        // For every box, only the box named by the case may read "V".
        for (const QString& box : boxes)
            EXPECT_EQ(doc.textOf(box), box == c.box ? "V" : "") << box.toStdString();
        // a continued treatment off the list ticks "other"
        EXPECT_EQ(doc.textOf("txtlain"),
                  QString(c.column) == "pengobatandilanjutkan" && QString(c.box) != "txtlain" ? "" : "V");
    }
    // Puts back the fixture values of RI-0, which InpatientWithoutMedicinesAndOtherBoxes expects.
    testsupport::exec("UPDATE resumemedis_t SET pemeriksaanfisik = 'CT Scan/MRI/USG', kondisiwaktukeluar = "
                      "'Pindah RS Lain', pengobatandilanjutkan = 'Klinik Sehat' WHERE norec = 'RI-0'");
}

// Each pair must fail to select a row: RI-1 belongs to patient 1, RJ-1 is an outpatient resume,
// and "XX" is no key at all.
TEST_F(Records, InpatientKeysThatSelectNothing) {
    // another patient's resume, an outpatient resume, an unknown key
    for (const auto& [nocm, norec] :
         {std::pair{"00000002", "RI-1"}, {"00000002", "RJ-1"}, {"00000001", "XX"}}) {
        SCOPED_TRACE(norec);
        inpatient(nocm, norec);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
    }
    // None of the three attempts records a print job.
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
} // namespace caredocs
