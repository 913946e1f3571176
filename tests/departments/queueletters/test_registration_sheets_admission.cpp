// The identity sheet, the general-consent statement and the inpatient
// admission statement against the test database: their texts page by page,
// the fallbacks, the registrations that print nothing and the printers.
#include "departments/queueletters/frmCetakSuratKetRajal.h"
#include "departments/queueletters/frmLembarIdentitas.h"
#include "departments/queueletters/frmLembarRanap.h"
#include "tests/departments/queueletters/registration_sheets_fixture.h"

#include <QComboBox>

namespace sheetstest {
namespace {

// Calls the three sheets' Cetak methods through the fixture's call, with fixed arguments wherever
// a sheet needs more than the registration number.
class AdmissionSheets : public SheetsTest {
protected:
    void identity(QString noreg, QString view = "false") {
        // The fixed record number "00099999" is not the registration's patient, yet the sheet for
        // 2311000101 prints 00012345, so the patient is taken from the registration.
        call<frmLembarIdentitas>(&frmLembarIdentitas::Cetak, QString("00099999"), noreg, QString("TUNAI"),
                                 QString("99 th"), QString("Petugas X"), view);
    }
    void consent(QString noreg, QString view = "false") {
        call<frmCetakSuratKetRajal>(&frmCetakSuratKetRajal::Cetak, noreg, view);
    }
    void admission(QString nocm, QString caraBayar, QString umur, QString petugas, QString noreg,
                   QString view = "false") {
        // Every argument is passed through, because this statement prints the payment, age and
        // officer it is given.
        call<frmLembarRanap>(&frmLembarRanap::Cetak, nocm, caraBayar, umur, petugas, noreg, view);
    }
    // The texts of one object, page by page.
    static QStringList pages(const platform::document::RenderedDocument& doc, const QString& name) {
        // The list holds one entry per page, so a list index is a page index; pages where the
        // object is absent are expected as empty strings.
        QStringList texts;
        for (int page = 0; page < doc.pageCount(); ++page)
            texts << doc.textOf(name, page);
        return texts;
    }
};

TEST_F(AdmissionSheets, IdentitySheetOfARegistration) {
    identity("2311000101");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Identitas");
    const auto& doc = onlyJob().document;
    // The age is counted to the registration date: from 15-01-2000, 23 years reach 15-01-2023, 10
    // months reach 15-11-2023, and 5 days end on 20-11-2023.
    expectTexts(
        doc, {{"txtNamaRs", "RSUD VELMARA"},
              {"txtNamaLengkapRs", "Rumah Sakit Umum Daerah Velmara"},
              {"txtAlamatRs", "Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101"},
              {"txtNoCm", "00012345"},
              {"txtNamaPasien", "Budi Santoso"},
              {"txtAgama", "Islam"},
              {"txtAlamat", "Jl. Kenari 5"},
              {"txtAsalRujukan", "Datang Sendiri"},
              {"txtTglLahir", "15-01-2000"},
              {"txtTelepon", "0812-555"},
              {"txtGolonganDarah", "O"},
              {"txtJenisKelamin", "Laki-laki"},
              {"txtStatusPerkawinan", "Kawin"},
              {"txtPendidikan", "S1"},
              {"txtPekerjaan", "Guru"},
              {"txtNamaOrangTua", "Joko/Wati"},
              {"txtNamaSuamiIstri", "Siti Rahma"},
              {"txtKelompokPasien", "BPJS"},
              {"txtNoAsuransi", "ASR-1"},
              {"txtHubunganPeserta", "Peserta"},
              {"txtTglRegistrasi", "20-11-2023"},
              {"txtJamRegistrasi", "14:05"},
              // the registering user is the one of the registration log, not of a later change
              {"fldPetugas", "Rina Kartika"},
              {"fldUmur", "23 Tahun/Year 10 Bulan/Month 5 Hari/Day"},
              {"fldDokter", "dr. Bagus"}});
    // Three visits, two addresses and two log entries still give one sheet.
    EXPECT_EQ(doc.textsOf("txtNoCm").size(), 1);
    // The extra visits, addresses and log entries add no pages either.
    EXPECT_EQ(doc.pageCount(), 1);
    // The record number, payment, age and officer the caller sends change nothing.
    const QString sheet = doc.allText();
    // Same registration again, with a different record number and with empty payment, age and
    // officer.
    call<frmLembarIdentitas>(&frmLembarIdentitas::Cetak, QString("00020002"), QString("2311000101"),
                             QString(""), QString(""), QString(""), QString("false"));
    ASSERT_TRUE(outcome().delivered);
    // The full text must match the first sheet exactly.
    EXPECT_EQ(onlyJob().document.allText(), sheet);
}

TEST_F(AdmissionSheets, IdentitySheetFallbacks) {
    struct Case {
        const char* noreg;
        Texts texts;
    };
    // Some missing values fall back to "-" and others stay empty, so each field is checked on its
    // own.
    const std::vector<Case> cases = {
        // only a BPJS number; a father without a mother leaves the parents empty
        {"2311000102",
         {{"txtNoAsuransi", "BPJS-2"},
          {"txtNamaOrangTua", ""},
          {"txtAgama", "-"},
          {"txtTelepon", "-"},
          {"txtHubunganPeserta", ""},
          {"txtAsalRujukan", ""},
          {"fldPetugas", "-"}}},
        // nothing stored: the placeholders of the query, the rest empty
        {"2311000103",
         {{"txtNoAsuransi", "-"},
          {"txtJenisKelamin", ""},
          {"txtAlamat", ""},
          {"txtGolonganDarah", "-"},
          {"txtKelompokPasien", ""},
          {"txtJamRegistrasi", "10:00"},
          {"fldPetugas", "-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg);
        identity(c.noreg);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        expectTexts(onlyJob().document, c.texts);
    }
    // Unknown, cancelled, disabled and visit-less registrations print nothing, in either output.
    for (const QString noreg : {"NOPE", "2311000104", "2311000106", "2311000107"}) {
        for (const QString view : {"false", "true"}) {
            // Each registration that cannot be printed is tried in both outputs, and none of them
            // opens a preview.
            identity(noreg, view);
            EXPECT_FALSE(outcome().delivered) << noreg.toStdString();
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        }
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmLembarIdentitas>().isEmpty());
}

TEST_F(AdmissionSheets, GeneralConsentStatement) {
    consent("2311000101");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Consent");
    const auto& doc = onlyJob().document;
    expectTexts(
        doc, {{"txtPemerintahan", "PEMERINTAH KABUPATEN VELMARA"},
              {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
              {"txtAlamatRs", "Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101"},
              {"txtNamaPasien", "Budi Santoso"},
              {"txtAlamat", "Jl. Kenari 5"},
              {"txtJenisKelamin", "Laki-laki"},
              {"txtTglLahir", "15-01-2000"},
              {"txtTglRegistrasi", "20-11-2023"},
              {"txtNoRM", "00012345"},
              {"txtPetugas", "Rina Kartika"}});
    // Two addresses: one statement on one page.
    EXPECT_EQ(doc.pageCount(), 1);
    // The two addresses still give the patient's name once.
    EXPECT_EQ(doc.textsOf("txtNamaPasien").size(), 1);

    // No log entry; no sex and no address; a log entry whose employee has no name.
    consent("2311000102");
    // For 2311000102 the officer falls back to "-" and the sex reads "Perempuan".
    expectTexts(onlyJob().document, {{"txtPetugas", "-"}, {"txtJenisKelamin", "Perempuan"}});
    consent("2311000103");
    // The consent statement prints "-" for the missing sex and address, where the identity sheet
    // leaves them empty for the same registration.
    expectTexts(onlyJob().document, {{"txtPetugas", "-"}, {"txtJenisKelamin", "-"}, {"txtAlamat", "-"}});

    for (const QString view : {"false", "true"}) {
        consent("NOPE", view);
        EXPECT_FALSE(outcome().delivered);
        EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmCetakSuratKetRajal>().isEmpty());
}

TEST_F(AdmissionSheets, AdmissionStatementPageByPage) {
    admission("00012345", "BPJS", "23 th", "Rina", "2311000101");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Ranap");
    const auto& doc = onlyJob().document;
    // ASSERT, because every list below indexes pages 0 to 3.
    ASSERT_EQ(doc.pageCount(), 4);
    const QStringList every(4, QString());
    // Builds four texts, with the text on the listed pages and empty ones elsewhere: on({0, 2},
    // "BPJS") gives "BPJS", "", "BPJS", "".
    auto on = [](std::initializer_list<int> shown, const QString& text) {
        QStringList texts(4, QString());
        for (int page : shown)
            texts[page] = text;
        return texts;
    };
    struct Expect {
        const char* object;
        QStringList texts;
    };
    // Page 0 is the statement, page 1 the identity page and page 2 the admission page, as the
    // derived-texts test reads them.
    const std::vector<Expect> expects = {
        {"txtPemerintahan", on({0, 1, 2, 3}, "PEMERINTAH KABUPATEN VELMARA")},
        {"txtNamaRs", on({0, 1, 2, 3}, "Rumah Sakit Umum Daerah Velmara")},
        {"txtAlamatRs", on({0, 1, 2, 3}, "Jl. Merdeka No. 10, 40111")},
        {"txtTeleponRs", on({0, 1, 2, 3}, "Tlpn. (022) 555-0100 Fax. (022) 555-0101")},
        {"txtKontakRs", on({0, 1, 2, 3}, "Email. info@velmara.example Website www.velmara.example")},
        {"txtTempat", on({0, 1, 2, 3}, "Velmara, ")},
        {"txtCaptionPetugas", on({0}, "Petugas, Rsud Velmara")},
        {"txtCaraBayar", on({0, 2}, "BPJS")},
        {"txtPetugas", on({0, 1, 2, 3}, "Rina")},
        {"txtPenanggungJawab", on({0, 1, 2, 3}, "Siti Rahma")},
        {"txtUmur", on({1}, "23 th")},
        {"txtKelas", on({0, 1}, "Kelas I")},
        {"txtRuanganKelas", on({0}, "Mawar Kelas I")},
        {"txtRuangan", on({1, 2}, "Mawar")},
        // PD-1, the perinatology and the disabled theatre stay; not the cancelled one
        {"txtJumlahMasuk", on({1, 2}, "3")},
        {"txtTglMasuk", on({2}, "20-11-2023")},
        {"txtJamMasuk", on({2}, "16:30:00")},
        {"txtDpjp", on({2}, "dr. Sari Utami")},
        {"txtKamar", on({2}, "Kamar 101 , Kelas I")},
        {"txtAsalRuangan", on({2}, "Gawat Darurat")},
        {"fldnocm", on({0, 1, 2, 3}, "00012345")},
        {"fldalamatlengkap", on({0, 1, 2}, "Jl. Kenari 5")},
        {"fldpenanggungjawab", on({0, 1, 2}, "Siti Rahma")},
        {"fldnamapropinsi", on({1, 2}, "Jawa Barat")},
        {"fldstatusperkawinan", on({1}, "Kawin")},
        {"flddokterpengirim", on({2}, "dr. Luar")},
    };
    // A mismatch names the object in the failure message.
    for (const Expect& e : expects)
        EXPECT_EQ(pages(doc, e.object), e.texts) << e.object;
}

TEST_F(AdmissionSheets, AdmissionStatementDerivedTexts) {
    struct Case {
        const char* nocm;
        const char* caraBayar;
        const char* umur;
        const char* petugas;
        const char* noreg;
        Texts first;  // the identity page
        Texts second; // the admission page
    };
    // An empty age prints "0", an empty officer prints "-" on both pages, an empty payment prints
    // "-" on the admission page, and an age of "41" prints as given.
    const std::vector<Case> cases = {
        // empty payment, age and officer
        {"00012345",
         "",
         "",
         "",
         "2311000101",
         {{"txtUmur", "0"}, {"txtPetugas", "-"}},
         {{"txtCaraBayar", "-"}, {"txtPetugas", "-"}}},
        {"00012345", "", "41", "", "2311000101", {{"txtUmur", "41"}, {"txtPetugas", "-"}}, {}},
        // no responsible person, no class, no doctor, an outpatient origin, no admission time
        {"00020002",
         "UMUM",
         "33",
         "Rina",
         "2311000102",
         {{"txtPenanggungJawab", "-"},
          {"fldpenanggungjawab", ""},
          {"txtKelas", " - "},
          {"txtJumlahMasuk", "1"}},
         {{"txtKamar", "Melati ,  - "},
          {"txtDpjp", " - "},
          {"txtAsalRuangan", "Rawat Jalan"},
          {"txtTglMasuk", ""},
          {"txtJamMasuk", ""}}},
        // a patient without any inpatient stay counts none
        {"00030003", "UMUM", "13", "Rina", "2311000101", {{"txtJumlahMasuk", "0"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nocm + std::string(" ") + c.noreg);
        admission(c.nocm, c.caraBayar, c.umur, c.petugas, c.noreg);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const auto& doc = onlyJob().document;
        ASSERT_EQ(doc.pageCount(), 4);
        // The first set of texts is read from page 1, and the second from page 2.
        for (const auto& [object, text] : c.first)
            EXPECT_EQ(doc.textOf(object, 1), text) << object.toStdString();
        for (const auto& [object, text] : c.second)
            EXPECT_EQ(doc.textOf(object, 2), text) << object.toStdString();
    }
    // The statement page's room and class without a class.
    admission("00020002", "UMUM", "33", "Rina", "2311000102");
    // Without a class, the room is followed by a space and the class placeholder " - ": "Melati" +
    // " " + " - ".
    EXPECT_EQ(onlyJob().document.textOf("txtRuanganKelas", 0), "Melati  - ");

    // No patient; an outpatient registration; a cancelled one of an outpatient room: nothing printed.
    for (const auto& [nocm, noreg] : std::vector<std::pair<QString, QString>>{{"NOPE", "2311000101"},
                                                                              {"", "2311000101"},
                                                                              {"00030003", "2311000103"},
                                                                              {"00012345", "2311000104"}}) {
        // Each unprintable pair is tried in both outputs: a patient key that matches nothing, an
        // empty key, an outpatient registration and a cancelled one.
        for (const QString view : {"false", "true"}) {
            admission(nocm, "BPJS", "1", "Rina", noreg, view);
            EXPECT_FALSE(outcome().delivered) << nocm.toStdString() << " " << noreg.toStdString();
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        }
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // No preview was opened for any of them.
    EXPECT_TRUE(previews<frmLembarRanap>().isEmpty());
}

TEST_F(AdmissionSheets, PreviewsStayOpenAndOnlyFalsePrints) {
    for (const QString view : {"False", "", "true"}) {
        identity("2311000101", view);
        consent("2311000101", view);
        admission("00012345", "BPJS", "1", "Rina", "2311000101", view);
        // "False", "" and "true" all open a preview that counts as delivered, so three rounds give
        // three windows per sheet and no job.
        EXPECT_TRUE(outcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(previews<frmLembarIdentitas>().size(), 3);
    EXPECT_EQ(previews<frmCetakSuratKetRajal>().size(), 3);
    EXPECT_EQ(previews<frmLembarRanap>().size(), 3);
    // The identity sheet's list is preselected with the register's printer; its
    // print button prints the sheet the preview shows.
    frmLembarIdentitas* shown = previews<frmLembarIdentitas>().first();
    // The identity sheet's printer list starts on "Daftar" and the consent statement's on
    // "Pulang", whereas the doctor's letter preview starts empty.
    EXPECT_EQ(shown->cboPrinter().currentText(), "Daftar");
    // The click prints at once to the preselected printer, with the record number of the sheet
    // shown in the preview.
    shown->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().first().printer, "Daftar");
    EXPECT_EQ(recorder.jobs().first().document.textOf("txtNoCm"), "00012345");
    EXPECT_EQ(previews<frmCetakSuratKetRajal>().first()->cboPrinter().currentText(), "Pulang");
}

} // namespace
} // namespace sheetstest
