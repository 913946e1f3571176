// The doctors' letters against the test database: the letterhead, each
// letter's texts with the dash rule, the drug results, the rest days in
// words, the sex marks, the letter number and staff number, the birth
// statement, and the window's outputs and buttons.
#include "departments/queueletters/frmSuratDokter.h"
#include "departments/report_window/DefaultInstance.h"
#include "tests/departments/queueletters/queueletters_fixture.h"
#include "tests/support/department/PrintDate.h"

#include <QComboBox>

namespace queueletterstest {
namespace {

using Method = void (frmSuratDokter::*)(QString&, QString&, QString&);

// Runs the doctor's letter window's print methods through one shared default instance and reads
// back the single print job that a direct print leaves.
class DoctorsLetters : public QueueLetterTest {
protected:
    // One letter as the router calls it.
    void letter(Method method, const QString& norec, const QString& view = "false") {
        // nextCall comes before the method and endRequest after it, in that order, so the outcome
        // a test reads after this helper belongs to this call alone.
        nextCall();
        // The method takes all three arguments by non-const reference, so the key, the employee
        // "7" and the output flag are copied into locals first; every letter in these tests uses
        // the same employee, "7".
        QString key = norec, pegawai = "7", output = view;
        try {
            (report_window::defaultInstance<frmSuratDokter>().*method)(key, pegawai, output);
        } catch (const std::exception& error) {
            // An exception from the method is handed to markFailed instead of escaping the helper,
            // so a failing letter still reaches endRequest and the test goes on to its outcome
            // checks.
            report_window::markFailed(error);
        }
        endRequest();
    }
    // Same bracket as letter, for the birth statement, whose method takes only the key and the
    // output flag and no employee.
    void birth(const QString& norec, const QString& view = "false") {
        nextCall();
        QString key = norec, output = view;
        try {
            report_window::defaultInstance<frmSuratDokter>().CetakLahir(key, output);
        } catch (const std::exception& error) {
            report_window::markFailed(error);
        }
        endRequest();
    }
    // The letter printed at once: its one job on the letters' printer.
    platform::document::RenderedDocument printed() {
        // EXPECT rather than ASSERT: a letter that was not delivered logs its reason, and the
        // printer check below still runs.
        EXPECT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        const auto& job = onlyJob();
        // Every doctor's letter in these tests is expected on the printer "Surat", the birth
        // statement included.
        EXPECT_EQ(job.printer, "Surat");
        return job.document;
    }
};

// The letterhead texts expected alike on the health certificate, the sick-leave letter, the drug
// and colour-blindness certificates and the birth statement.
const Texts kLetterhead = {
    {"txtPemerintahan", "PEMERINTAH KABUPATEN VELMARA"},
    {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
    {"txtAlamatRs", "Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101"},
    {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
    {"txtTempat", "Velmara, "},
};

TEST_F(DoctorsLetters, TheHealthCertificateAndItsDashRule) {
    struct Case {
        QString norec;
        Texts texts;
    };
    // The age counts whole years, then months, then days. From 17-05-1980, 43 years reach
    // 17-05-2023, 5 more months reach 17-10-2023, and the 29 days left end on 15-11-2023. A
    // missing birth date still keeps the " /  ()" frame around the empty parts.
    const Case cases[] = {
        {"SK-FULL",
         {{"txtNamaPasien", "Budi Santoso"},
          {"txtAlamat", "Jl. Kenari 5"},
          {"txtPekerjaan", "Wiraswasta"},
          // the age on the visit's registration day, 15 November 2023
          {"txtTglLahirUmur", "17-05-1980 /  (43 thn 5 bln 29 hari)"},
          {"txtTglPemeriksaan", "15-11-2023 14:35"},
          {"txtKesimpulan", "Sehat"},
          {"txtKeterangan", "Tidak ada kelainan"},
          {"txtKeperluan", "Melamar pekerjaan"},
          {"txtBeratBadan", "65.5"},
          {"txtTinggiBadan", "170"}}},
        // nothing recorded: "-" by the dash rule, an empty occupation, the 24-hour time
        {"SK-NULLS",
         {{"txtNamaPasien", "Siti Aminah"},
          {"txtAlamat", "-"},
          {"txtPekerjaan", ""},
          {"txtTglLahirUmur", "- /  ()"},
          {"txtTglPemeriksaan", "16-11-2023 20:05"},
          {"txtKesimpulan", "-"},
          {"txtKeterangan", "-"},
          {"txtKeperluan", "-"},
          {"txtBeratBadan", "-"},
          {"txtTinggiBadan", "-"}}},
        {"SK-NOSEX", {{"txtNamaPasien", "-"}, {"txtTglLahirUmur", "09-09-1999 /  (24 thn 2 bln 9 hari)"}}},
    };
    // Each case prints its own letter, and SCOPED_TRACE puts the record key into any failure
    // message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        letter(&frmSuratDokter::CetakSuratDokter, c.norec);
        const auto doc = printed();
        // The title names the layout used, and "crCetakSks" is the health certificate's.
        EXPECT_EQ(doc.title, "crCetakSks");
        expectTexts(doc, kLetterhead);
        expectTexts(doc, c.texts);
    }
}

TEST_F(DoctorsLetters, TheSickLeaveLetter) {
    struct Case {
        QString norec;
        Texts texts;
    };
    // In the full case the rest runs from 15-11-2023 for 3 days and ends on 17-11-2023, so the
    // first day counts: 15 + 3 - 1 = 17. The staff number always keeps its "NIP. " prefix, even
    // when it is empty. The sex is marked "V" in one of two boxes, and in neither box when the
    // stored sex is neither.
    const Case cases[] = {
        {"SK-FULL",
         {{"txtNamaPasien", "Budi Santoso"},
          {"txtAlamat", "Jl. Kenari 5"},
          {"txtDokter", "dr. Sari Utami"},
          {"txtPekerjaan", "Wiraswasta"},
          {"txtNip", "NIP. 198001012005012001"},
          {"txtTglLahir", "17-05-1980"},
          {"txtLaki", "V"},
          {"txtPerempuan", ""},
          {"txtLamaIstirahat", "3"},
          {"txtTerbilang", "( tiga  ) Hari"},
          {"txtTglAwal", "15-11-2023"},
          {"txtTglAkhir", "17-11-2023"},
          {"txtNoSurat", "012"},
          {"txtTempatLahir", "Velmara"}}},
        // the sex in mixed case, no staff number, no letter number, no address row
        {"SK-NULLS",
         {{"txtLaki", ""},
          {"txtPerempuan", "V"},
          {"txtNip", "NIP. "},
          {"txtNoSurat", ""},
          {"txtAlamat", ""},
          {"txtTglLahir", ""},
          {"txtLamaIstirahat", ""},
          {"txtTerbilang", "(  ) Hari"}}},
        // a sex that is neither, a two-character number
        {"SK-ANI", {{"txtLaki", ""}, {"txtPerempuan", ""}, {"txtNoSurat", ""}, {"txtNip", "NIP. "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        letter(&frmSuratDokter::CetakSuratKeteranganSakit, c.norec);
        const auto doc = printed();
        expectTexts(doc, kLetterhead);
        expectTexts(doc, c.texts);
    }
    // Without the doctor or the sex there is no letter.
    for (const QString norec : {"SK-NODOC", "SK-NOSEX"}) {
        // SK-NOSEX still gets a health certificate in the test above; only the sick-leave letter
        // refuses it, just as it refuses the record without a doctor.
        letter(&frmSuratDokter::CetakSuratKeteranganSakit, norec);
        EXPECT_FALSE(outcome().delivered) << norec.toStdString();
        EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        // A refused letter leaves no job on the recorder.
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

// The rest days are spelled out in words. A comma is read as "koma", text that is not a number
// gives empty words, and a 16-digit value exceeds the 15-digit limit named in the words.
TEST_F(DoctorsLetters, TheRestDaysInWords) {
    const std::pair<QString, QString> cases[] = {
        {"3", "( tiga  ) Hari"},       {"10", "( sepuluh  ) Hari"},
        {"12", "( dua belas  ) Hari"}, {"1,5", "( satu koma lima  ) Hari"},
        {"abc", "(  ) Hari"},          {"1234567890123456", "( (maksimal 15 digit) ) Hari"},
    };
    for (const auto& [days, words] : cases) {
        SCOPED_TRACE(days.toStdString());
        // Each case overwrites SK-ANI's stored rest days in the test database before printing, so
        // the letter is built from the new value.
        testsupport::exec(
            QString("UPDATE suratketerangan_t SET lamaistrahat = '%1' WHERE norec = 'SK-ANI'").arg(days));
        letter(&frmSuratDokter::CetakSuratKeteranganSakit, "SK-ANI");
        const auto doc = printed();
        // The number itself is printed exactly as stored, even for "abc" or the comma form.
        EXPECT_EQ(doc.textOf("txtLamaIstirahat"), days);
        EXPECT_EQ(doc.textOf("txtTerbilang"), words);
    }
    // Leaves SK-ANI with the rest days "12" once the cases are done, so later tests read the row
    // unchanged.
    testsupport::exec("UPDATE suratketerangan_t SET lamaistrahat = '12' WHERE norec = 'SK-ANI'");
}

TEST_F(DoctorsLetters, TheDrugFreeCertificate) {
    letter(&frmSuratDokter::CetakSkbn, "SK-FULL");
    auto doc = printed();
    EXPECT_EQ(doc.title, "crCetakSkbn");
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtNamaPasien", "Budi Santoso"},
                      {"txtAlamat", "Jl. Kenari 5"},
                      {"txtJenisKelamin", "LAKI-LAKI"},
                      {"txtTglLahir", "17-05-1980"},
                      {"txtJamPeriksa", "14:35"},
                      {"txtMorphine", "Positif"},
                      {"txtAmphetamine", "Negatif"},
                      {"txtMariyuana", "tidak diperiksa"},
                      {"txtMetamphetamine", "Negatif"},
                      {"txtCocaine", "Negatif"},
                      {"txtBenzodiazepin", "Negatif"},
                      {"txtKeterangan", "Tidak ada kelainan"},
                      {"txtKesimpulan", "Sehat"}});
    // Nothing recorded: the tests not done, the conclusion negative, the rest "-".
    letter(&frmSuratDokter::CetakSkbn, "SK-NULLS");
    // Only the texts that differ from the full record are checked here; the sex reads "Perempuan"
    // for this record and "LAKI-LAKI" above, so the two sexes are not written in the same letter
    // case.
    doc = printed();
    expectTexts(doc, {{"txtAlamat", "-"},
                      {"txtTglLahir", "-"},
                      {"txtJamPeriksa", "20:05"},
                      {"txtJenisKelamin", "Perempuan"},
                      {"txtMorphine", "tidak diperiksa"},
                      {"txtBenzodiazepin", "tidak diperiksa"},
                      {"txtKeterangan", "-"},
                      {"txtKesimpulan", "Negatif"}});
    // A patient without a name or a sex still has the certificate.
    letter(&frmSuratDokter::CetakSkbn, "SK-NOSEX");
    // The examination time shows only hours and minutes, "10:00" for this record, even when the
    // name and sex are missing.
    expectTexts(printed(), {{"txtNamaPasien", "-"}, {"txtJenisKelamin", "-"}, {"txtJamPeriksa", "10:00"}});
}

TEST_F(DoctorsLetters, TheColourBlindnessCertificate) {
    letter(&frmSuratDokter::CetakSkbw, "SK-FULL");
    auto doc = printed();
    EXPECT_EQ(doc.title, "crCetakSkbw");
    expectTexts(doc, kLetterhead);
    // The colour-blindness certificate shares the health certificate's age text and its dash rule,
    // and a missing occupation again stays empty rather than "-".
    expectTexts(doc, {{"txtNamaPasien", "Budi Santoso"},
                      {"txtPekerjaan", "Wiraswasta"},
                      {"txtTglLahirUmur", "17-05-1980 /  (43 thn 5 bln 29 hari)"},
                      {"txtButaWarna", "Tidak Buta Warna"},
                      {"txtKeperluan", "Melamar pekerjaan"}});
    letter(&frmSuratDokter::CetakSkbw, "SK-NULLS");
    expectTexts(printed(),
                {{"txtButaWarna", "-"}, {"txtKeperluan", "-"}, {"txtAlamat", "-"}, {"txtPekerjaan", ""}});
}

TEST_F(DoctorsLetters, TheBirthStatement) {
    birth("AK-1");
    auto doc = printed();
    EXPECT_EQ(doc.title, "crCetakSuratLahir");
    expectTexts(doc, kLetterhead);
    // Birth dates here use the month's short name ("05-Jan-2024"), unlike the dd-MM-yyyy of the
    // other letters, and the birth time is on a 24-hour clock.
    expectTexts(doc, {{"txtTglLahirBayi", "05-Jan-2024"},
                      {"txtJamLahir", "19:30"},
                      {"txtJenisKelaminBayi", "Laki-laki"},
                      {"txtKelahiranKe", "2"},
                      {"txtPanjangBayi", "49"},
                      {"txtBeratBayi", "3200"},
                      {"txtNoRmBayi", "00050005"},
                      {"txtNamaIbu", "Siti Aminah"},
                      {"txtNoRmIbu", "00020002"},
                      {"txtTglLahirIbu", "12-Aug-1995"},
                      {"txtPekerjaanIbu", "Guru"},
                      {"txtKtpIbu", "3204123"},
                      {"txtNamaAyah", "Joko Susilo"},
                      {"txtTglLahirAyah", "28-Feb-1990"},
                      {"txtPekerjaanAyah", "Petani"},
                      {"txtKtpAyah", "3204456"},
                      {"txtAlamat", "Jl. Kenari 5"},
                      {"txtKelurahan", "Wangi"},
                      {"txtKecamatan", "Sekar"},
                      {"txtKabupaten", "Velmara"},
                      {"txtPropinsi", "Jawa Barat"},
                      {"txtPegawai", "Rina Kartika"},
                      {"txtJenisKelahiran", "Spontan"},
                      {"txtNoAkte", "474/001/2024"}});
    // Without the father and the employee: "-" in each of their places.
    birth("AK-2");
    // AK-2's mother's birth date is missing too and also prints "-"; the birth time keeps its
    // leading zero, "07:05".
    expectTexts(printed(), {{"txtNamaAyah", "-"},
                            {"txtTglLahirAyah", "-"},
                            {"txtPekerjaanAyah", "-"},
                            {"txtKtpAyah", "-"},
                            {"txtPegawai", "-"},
                            {"txtTglLahirIbu", "-"},
                            {"txtJamLahir", "07:05"}});
    // A letter's key is no birth record.
    birth("SK-FULL");
    // A sick-leave key used as a birth key finds no birth record, so nothing is delivered and no
    // job is left.
    EXPECT_FALSE(outcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

// Each of the four letters from SK-FULL, and the birth statement from AK-1, must carry the long
// print date; the title check first confirms that the date was read from the intended layout.
TEST_F(DoctorsLetters, EveryLetterIsDatedWithTheMonthsName) {
    const struct {
        const char* title;
        Method method;
    } letters[] = {
        {"crCetakSks", &frmSuratDokter::CetakSuratDokter},
        {"crCetakSuratIjinSakit", &frmSuratDokter::CetakSuratKeteranganSakit},
        {"crCetakSkbn", &frmSuratDokter::CetakSkbn},
        {"crCetakSkbw", &frmSuratDokter::CetakSkbw},
    };
    for (const auto& l : letters) {
        SCOPED_TRACE(l.title);
        letter(l.method, "SK-FULL");
        const auto doc = printed();
        // The sick-leave letter's layout title is "crCetakSuratIjinSakit".
        EXPECT_EQ(doc.title, l.title);
        testsupport::department::expectLongPrintDate(doc);
    }
    birth("AK-1");
    const auto doc = printed();
    EXPECT_EQ(doc.title, "crCetakSuratLahir");
    testsupport::department::expectLongPrintDate(doc);
}

TEST_F(DoctorsLetters, ALetterThatDoesNotExistPrintsAndShowsNothing) {
    for (const QString view : {"false", "true"}) {
        for (Method method : {&frmSuratDokter::CetakSuratDokter, &frmSuratDokter::CetakSuratKeteranganSakit,
                              &frmSuratDokter::CetakSkbn, &frmSuratDokter::CetakSkbw}) {
            // Each of the four letters refuses an unknown key in both outputs, the preview and the
            // direct print, with the same reason.
            letter(method, "NOPE", view);
            EXPECT_FALSE(outcome().delivered);
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        }
        birth("NOPE", view);
        // Only the delivery is checked for the birth statement, not its reason.
        EXPECT_FALSE(outcome().delivered);
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmSuratDokter>().isEmpty());
    // Every call went through defaultInstance, yet no default instance is left once the failed
    // calls end.
    EXPECT_FALSE(report_window::hasDefaultInstance<frmSuratDokter>());
}

TEST_F(DoctorsLetters, PreviewsAreWindowsOfTheirOwnWhoseButtonsPrintTheirLetter) {
    // Only exactly "false" prints at once; a direct print leaves no window.
    letter(&frmSuratDokter::CetakSuratDokter, "SK-FULL", "false");
    // Exactly one job, and no window is left behind by the direct print.
    EXPECT_EQ(recorder.jobs().size(), 1);
    EXPECT_TRUE(previews<frmSuratDokter>().isEmpty());
    // "False" with a capital letter is not "false", so it opens a preview, and so does the empty
    // string on the next line.
    letter(&frmSuratDokter::CetakSuratDokter, "SK-FULL", "False");
    letter(&frmSuratDokter::CetakSkbw, "SK-NULLS", "");
    // A preview counts as delivered even though no job was printed.
    ASSERT_TRUE(outcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const QList<frmSuratDokter*> windows = previews<frmSuratDokter>();
    // Two windows, one for each previewing call.
    ASSERT_EQ(windows.size(), 2);

    // The list starts from the per-user store, empty here: the button refuses.
    for (frmSuratDokter* window : windows) {
        // A fresh preview's printer list shows no printer, and clicking print with nothing
        // selected prints nothing.
        EXPECT_EQ(window->cboPrinter().currentText(), "");
        window->cmdCetak_Click();
    }
    EXPECT_TRUE(recorder.jobs().isEmpty()) << "Printer belum dipilih";

    QStringList printed;
    for (frmSuratDokter* window : windows) {
        // setEditText types the printer name into the list, without choosing an item from it.
        window->cboPrinter().setEditText("Surat");
        window->cmdCetak_Click();
        // Each window's click prints exactly one job. The recorder is then cleared, so the next
        // window's job is the only one.
        ASSERT_EQ(recorder.jobs().size(), 1);
        printed << recorder.jobs()[0].document.title + ":" +
                       recorder.jobs()[0].document.textOf("txtNamaPasien");
        EXPECT_EQ(recorder.jobs()[0].printer, "Surat");
        recorder.clear();
    }
    // Sorting makes the comparison independent of the order in which previews returns the windows;
    // each window printed its own letter for its own patient.
    printed.sort();
    EXPECT_EQ(printed, QStringList({"crCetakSkbw:Siti Aminah", "crCetakSks:Budi Santoso"}));
}

} // namespace
} // namespace queueletterstest
