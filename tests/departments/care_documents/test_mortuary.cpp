// The mortuary letters: the body-care request, the hand-over letter and the
// death certificate.
#include "departments/care_documents/frmCetakSuratKetKematian.h"
#include "departments/care_documents/frmCetakSuratSerahTerimaJenazah.h"
#include "departments/care_documents/frmPermohonanPelayananJenazah.h"
#include "tests/departments/care_documents/care_fixture.h"

#include <QComboBox>

namespace caredocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// The letters print the government and the profile's one address line.
const QString kGovernment = QStringLiteral("PEMERINTAH KOTA VELMARA");
const QString kAddressLine =
    QStringLiteral("Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101");

// Each helper below starts a call with beginCall, calls Cetak on the form's default instance, and
// then runs endRequest. This mirrors one router request, so lastOutcome and the recorder reflect
// that single print.
class Mortuary : public CareTest {
protected:
    void SetUp() override {
        // The base environment must exist before the profile is replaced, so the base SetUp runs
        // first.
        CareTest::SetUp();
        service::db::ProfileRecord profile = testsupport::department::velmaraProfile();
        profile.GovernmentName = kGovernment;
        profile.AddressLine = kAddressLine;
        // The headers of all three letters then show the known government and address strings
        // checked below.
        service::db::SetHospitalProfile(profile);
    }
    // norec is the body-care request key (SP-...). View "false" prints directly;
    // AnyOtherViewPreviews shows that any other text previews instead.
    void request(QString norec, QString view = "false") {
        QString staff = "18001";
        report_window::beginCall();
        defaultInstance<frmPermohonanPelayananJenazah>().Cetak(norec, staff, view);
        endRequest();
    }
    // The hand-over letter is selected by registration number, not by the letter record's key.
    void handOver(QString noreg, QString view = "false") {
        QString user = "petugas";
        report_window::beginCall();
        defaultInstance<frmCetakSuratSerahTerimaJenazah>().Cetak(noreg, user, view);
        endRequest();
    }
    // The staff and user arguments are fixed, so the tests vary only the registration and the
    // view.
    void certificate(QString noreg, QString view = "false") {
        QString staff = "18001", user = "petugas";
        report_window::beginCall();
        defaultInstance<frmCetakSuratKetKematian>().Cetak(noreg, staff, user, view);
        endRequest();
    }
};

// SP-1 leads to PD-1 and patient 1. The age is counted from the birth date to PD-1's registration,
// which gives 73 years, 2 months and 5 days. Sex 1 prefixes the person responsible with "Tn". The
// two staff names come from petugassatu and petugasdua.
TEST_F(Mortuary, RequestLetterOfAStoredRecord) {
    request("SP-1");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // The printer comes from the kPrinters entry for SuratPermohonanPelayananJenazah.
    EXPECT_EQ(onlyJob().printer, "Jenazah-Permohonan");
    expectTexts(onlyJob().document, {{"txtPemerintahan", kGovernment},
                                     {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                     {"txtAlamatRs", kAddressLine},
                                     {"txtAlamatLengkapRs", "Jl. Merdeka No. 10"},
                                     {"txtKota", "Velmara, "},
                                     {"txtNoSurat", "SPJ/001"},
                                     {"txtNamaPasien", "Hartono Wijaya"},
                                     {"txtNoRm", "00000001"},
                                     {"txtNoBpjs", "0001"},
                                     {"txtTglLahir", "17-05-1950 (73Thn 2 Bln 5 Hr)"},
                                     {"txtJenisKelamin", "Laki-laki"},
                                     // the first enabled address only
                                     {"txtAlamat", "Jl. Flamboyan 12"},
                                     {"txtRuangan", "Melati"},
                                     {"txtTglRegistrasi", "22-07-2023"},
                                     {"txtTglPulang", "10-01-2024"},
                                     {"txtPenanggungJawab", "Tn Andi Wijaya"},
                                     {"txtPenanggungJawab2", "Tn Andi Wijaya"},
                                     {"txtHubunganKeluarga", "Anak"},
                                     {"txtAlamatPenanggungJawab", "Jl. Flamboyan 12"},
                                     {"txtPetugasSatu", "Rina Marlina"},
                                     {"txtPetugasDua2", "Agus Salim"},
                                     {"txtPetugasTiga", "-"},
                                     {"txtPetugasLima2", "-"},
                                     // flags: true, false and null (null counts as chosen)
                                     {"txtCovid", "V"},
                                     {"txtNonCovid", ""},
                                     {"txtPemulasaraanYa", "V"},
                                     {"txtPemulasaraanTidak", ""},
                                     {"txtPengkafananYa", ""},
                                     {"txtPengkafananTidak", "V"},
                                     {"txtPlastisisasiYa", "V"},
                                     {"txtDisinfektanAmbulanYa", ""},
                                     {"txtDisinfektanAmbulanTidak", "V"}});
}

// The title comes from the sex id of the request letter. Id 1 gives "Tn" and id 2 gives "Ny". Id
// 3, which has no sex row, and a missing id both leave the bare name. A missing name gives "-"
// even when the sex is set.
TEST_F(Mortuary, PersonResponsibleBySex) {
    const struct {
        const char* norec;
        const char* name;
    } cases[] = {
        {"SP-1", "Tn Andi Wijaya"}, // sex 1
        {"SP-2", "Ny Rina"},        // sex 2
        {"SP-3", "Budi"},           // a sex id without a title
        {"SP-4", "Budi"},           // no sex recorded
        {"SP-5", "-"},              // no name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norec);
        // The recorder is cleared on each pass, so onlyJob sees only this letter's job.
        recorder.clear();
        request(c.norec);
        expectTexts(onlyJob().document, {{"txtPenanggungJawab", c.name}, {"txtPenanggungJawab2", c.name}});
    }
}

// All false leaves both Covid boxes blank and ticks every "Tidak" box. All null ticks both Covid
// boxes and every "Ya" box. SP-3 belongs to PD-3, so the discharge date is PD-3's, and patient 2
// has no BPJS number, which prints "-".
TEST_F(Mortuary, RequestFlagsAllFalseAndAllNull) {
    request("SP-3"); // every flag false
    expectTexts(onlyJob().document, {{"txtCovid", ""},
                                     {"txtNonCovid", ""},
                                     {"txtKerohanianYa", ""},
                                     {"txtKerohanianTidak", "V"},
                                     {"txtTglPulang", "11-01-2024"},
                                     {"txtNoBpjs", "-"}});
    recorder.clear();
    request("SP-2"); // every flag null
    expectTexts(onlyJob().document,
                {{"txtCovid", "V"}, {"txtNonCovid", "V"}, {"txtAmbulanYa", "V"}, {"txtAmbulanTidak", ""}});
}

// Registration 2401000001 selects PD-1 and hand-over record SL-1. Day, date and time are split
// from PD-1's time of death, a Wednesday ("Rabu"). txtUmur prints the record's stored age text
// "39" as is. The other person responsible's age format adds spaces that the request letter lacks.
TEST_F(Mortuary, HandOverLetter) {
    // The staff fields come from the record's ward-staff and mortuary-staff ids, and the NIP only
    // from the mortuary staff member.
    handOver("2401000001");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Jenazah-SerahTerima");
    expectTexts(onlyJob().document, {{"txtPemerintahan", kGovernment},
                                     {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                     {"txtAlamatRs", kAddressLine},
                                     {"txtKota1", "Velmara, "},
                                     {"txtKota2", "Velmara, "},
                                     // the age counts to the registration date
                                     {"txtTglLahir", "17-05-1950 (73 Thn 2 Bln 5 Hr )"},
                                     {"txtPetugas", "Rina Marlina"},
                                     {"txtPetugas2", "Rina Marlina"},
                                     {"txtUmur", "39"},
                                     {"txtJabatan", "Perawat Pelaksana"},
                                     {"txtTgl", "10"},
                                     {"txtBulan2", "01"},
                                     {"txtTahun", "2024"},
                                     // 24-hour clock
                                     {"txtJam", "14:30:05"},
                                     {"txtHari", "Rabu"},
                                     {"txtNamaPasien2", "Hartono Wijaya"},
                                     {"txtNoSuratKematian", "SKM/001"},
                                     {"txtNoRegistrasi", "2401000001"},
                                     {"txtNoRm", "00000001"},
                                     {"txtKebangsaan", "WNI"},
                                     {"txtKelompokPasien", "BPJS"},
                                     {"txtAlamat", "Jl. Flamboyan 12"},
                                     {"txtPetugasJenazah", "Agus Salim"},
                                     {"txtNipPetugasJenazah", "NIP : 198101052009011004"},
                                     // no identity number: the name and " / "
                                     {"txtPenanggungJawab", "Andi Wijaya / "},
                                     {"txtNamaPenanggungJawab", "Andi Wijaya"},
                                     {"txtHubunganKeluarga", "Anak"},
                                     {"fldAgama", "Islam"}});
}

// SL-0 sorts before SL-1, so its staff are the reverse pair. Its null jabatan prints "-". Its
// mortuary staff member has no NIP, and its identity number gives "name / KTP-1". A single page
// with each field once shows the second record neither duplicates nor mixes fields.
TEST_F(Mortuary, SeveralHandOverRecordsGiveOneLetterFromTheFirstByKey) {
    // A second record of the registration, stored later but with the lower key.
    testsupport::exec("INSERT INTO suratpelimpahanjenazah_t (norec, pasiendaftarfk, petugasruanganfk, "
                      "petugasjenazahfk, jabatanfk, umur, penanggungjawab, noidentitas) VALUES "
                      "('SL-0', 'PD-1', 3, 2, NULL, '40', 'Budi Santoso', 'KTP-1')");
    // The destructor deletes the extra row even when an ASSERT ends the test early, so later tests
    // see only the fixture's records.
    struct Cleanup {
        ~Cleanup() { testsupport::exec("DELETE FROM suratpelimpahanjenazah_t WHERE norec = 'SL-0'"); }
    } cleanup;
    handOver("2401000001");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& letter = onlyJob().document;
    EXPECT_EQ(letter.pageCount(), 1);
    EXPECT_EQ(letter.textsOf("txtNoRegistrasi"), QStringList{"2401000001"});
    EXPECT_EQ(letter.textsOf("fldAgama"), QStringList{"Islam"});
    expectTexts(letter, {{"txtPetugas", "Agus Salim"},
                         {"txtUmur", "40"},
                         {"txtJabatan", "-"},
                         {"txtPetugasJenazah", "Rina Marlina"},
                         {"txtNipPetugasJenazah", "NIP : -"},
                         {"txtPenanggungJawab", "Budi Santoso / KTP-1"},
                         {"txtNamaPenanggungJawab", "Budi Santoso"},
                         {"txtHubunganKeluarga", "-"}});
}

TEST_F(Mortuary, HandOverWithoutARecordOrAName) {
    // PD-3 has no hand-over record, so every record field prints "-". Patient 2 has no religion.
    // The time of death stored without seconds prints as 09:15:00.
    handOver("2401000003"); // no hand-over record
    expectTexts(onlyJob().document, {{"txtPetugas", "-"},
                                     {"txtJabatan", "-"},
                                     {"txtUmur", "-"},
                                     {"txtPenanggungJawab", "-"},
                                     {"txtHubunganKeluarga", "-"},
                                     {"txtNipPetugasJenazah", "NIP : -"},
                                     {"txtJam", "09:15:00"},
                                     {"fldAgama", "-"}});
    recorder.clear();
    // SL-4 has an identity number but no name, and this prints a bare "-" rather than " / KTP-9".
    handOver("2401000004"); // a record with an identity number but no name
    expectTexts(onlyJob().document, {{"txtPenanggungJawab", "-"}, {"txtNamaPenanggungJawab", "-"}});
}

// The doctor comes from PD-1's examining doctor, with the prefix "NIP." rather than the hand-over
// letter's "NIP :". The cause is master row 1, which has no free text.
TEST_F(Mortuary, DeathCertificate) {
    certificate("2401000001");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Jenazah-Kematian");
    expectTexts(onlyJob().document, {{"txtPemerintahan", kGovernment},
                                     {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                     {"txtAlamatRs", kAddressLine},
                                     {"txtKota", "Velmara, "},
                                     {"txtUmurJenisKelamin", "73 Thn 2 Bln 5 Hr / Laki-laki"},
                                     {"txtNamaPasien", "Hartono Wijaya"},
                                     {"txtAlamat", "Jl. Flamboyan 12"},
                                     {"txtHari", "Rabu"},
                                     {"txtTglKematian", "10-01-2024"},
                                     {"txtJamKematian", "14:30:05"},
                                     {"txtDokter", "dr. Sari Utami"},
                                     {"txtNipDokter", "NIP. 197001012000031001"},
                                     {"txtNoSuratKematian", "SKM/001"},
                                     {"fldPenyebabKematian", "Penyakit"}});
}

// A missing cause and cause 4 without free text both print the padded placeholder " Belum
// Diketahui ". Cause 4 with text prints the text. Cause 9, which the master lacks, prints an empty
// string and not the placeholder.
TEST_F(Mortuary, CauseOfDeath) {
    const struct {
        const char* noreg;
        const char* cause;
    } cases[] = {
        {"2401000002", " Belum Diketahui "}, // none recorded
        {"2401000003", "Gagal napas"},       // 4 with its free text
        {"2401000004", " Belum Diketahui "}, // 4 without free text
        {"2401000006", ""},                  // an id the master lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noreg);
        recorder.clear();
        certificate(c.noreg);
        // Being an ASSERT, this ends the whole test at the first case that fails to print.
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document, {{"fldPenyebabKematian", c.cause}});
    }
}

TEST_F(Mortuary, NullsStillPrint) {
    // No date of death, no birth date, no sex, no doctor: the certificate prints.
    certificate("2401000002");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // With no time of death the day stays empty, while the date and time print "-".
    expectTexts(onlyJob().document, {{"txtHari", ""},
                                     {"txtTglKematian", "-"},
                                     {"txtJamKematian", "-"},
                                     {"txtUmurJenisKelamin", "-"},
                                     {"txtDokter", "-"},
                                     {"txtNipDokter", "NIP. -"}});
    recorder.clear();
    handOver("2401000002");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    // PD-2 has no hand-over record and patient 3 no birth date, yet the letter still prints.
    expectTexts(onlyJob().document, {{"txtHari", ""}, {"txtJam", "-"}, {"txtTglLahir", "-"}});
}

TEST_F(Mortuary, AKeyThatSelectsNothingPrintsNothing) {
    // Neither an unknown registration nor an empty key selects a row. The same key also serves as
    // the request letter's norec.
    for (const QString key : {"9999999999", ""}) {
        SCOPED_TRACE(key.toStdString());
        certificate(key);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
        handOver(key);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
        request(key);
        EXPECT_EQ(lastOutcome().reason, "Data tidak ditemukan");
        // All three letters refuse to print, so six calls over the two keys leave the recorder
        // empty.
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

// Only the exact text "false" prints. "False", "0" and "" each open a preview, which still counts
// as delivered but records no job.
TEST_F(Mortuary, AnyOtherViewPreviews) {
    for (const QString view : {"False", "0", ""}) {
        certificate("2401000001", view);
        EXPECT_TRUE(lastOutcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmCetakSuratKetKematian>();
    // One preview per call, so three windows.
    ASSERT_EQ(shown.size(), 3);
    // The preview's printer list selects the LaporanPasienPulang printer from kPrinters, not this
    // letter's print printer.
    EXPECT_EQ(shown[0]->cboPrinter().currentText(), "Lap-Pulang");
    EXPECT_EQ(shown[0]->windowTitle(), "Halvenor");
}

} // namespace
} // namespace caredocs
