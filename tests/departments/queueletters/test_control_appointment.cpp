// The BPJS control-visit letter and the appointment letters against the
// test database: their texts, the letters that are not found, the place
// setting, the outputs and the windows' buttons.
#include "departments/queueletters/frmCRCetakPasienPerjanjian.h"
#include "departments/queueletters/frmSuratKontrolBpjs.h"
#include "departments/report_window/DefaultInstance.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/queueletters/queueletters_fixture.h"

#include <QComboBox>
#include <QLocale>

namespace queueletterstest {
namespace {

// Wraps the control-visit letter and appointment windows. Each helper below makes one call on the
// window's default instance with a key, a staff value and a view flag, then leaves the outcome and
// the recorded jobs for the test to check.
class ControlAndAppointments : public QueueLetterTest {
protected:
    // Unlike the sheets fixture's call template, this one takes exactly three strings and uses
    // nextCall and endRequest, so the recorder and outcome are reset first and deferred deletions
    // run last.
    template <class Window, class Method>
    void call(Method method, const QString& key, const QString& pegawai, const QString& view) {
        nextCall();
        // The method receives copies, so it works on QStrings owned by this call rather than on
        // references to the caller's arguments.
        QString a = key, b = pegawai, c = view;
        try {
            (report_window::defaultInstance<Window>().*method)(a, b, c);
        } catch (const std::exception& error) {
            // A throw becomes a failed outcome instead of ending the test, so tests read delivered
            // and reason on both success and failure.
            report_window::markFailed(error);
        }
        // Runs on both paths, so deletions deferred by this call, whether it failed or not, happen
        // before the next call.
        endRequest();
    }
    void control(const QString& norec, const QString& view = "false") {
        // The staff argument here is always "7"; these tests vary only the letter key and the view
        // flag.
        call<frmSuratKontrolBpjs>(&frmSuratKontrolBpjs::Cetak, norec, "7", view);
    }
    // The staff value reaches the letter as txtPetugas, as TheAppointmentLetter expects both for
    // "rina.k" and for an empty value.
    void appointment(const QString& norec, const QString& view = "false", const QString& pegawai = "rina.k") {
        call<frmCRCetakPasienPerjanjian>(&frmCRCetakPasienPerjanjian::CetakPerjanjian, norec, pegawai, view);
    }
    void latestAppointment(const QString& patient, const QString& view = "false") {
        call<frmCRCetakPasienPerjanjian>(&frmCRCetakPasienPerjanjian::CetakPerjanjianbypasienID, patient,
                                         "rina.k", view);
    }
    // Expected texts use the real current date in the default locale, not kNow, which only the
    // ticket clock set in SetUp returns.
    static QString today() { return QLocale().toString(QDate::currentDate(), "dd MMM yyyy"); }
};

TEST_F(ControlAndAppointments, TheControlVisitLetter) {
    control("SK-FULL");
    // The reason is streamed into the failure message so a failed delivery shows why it failed.
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Kontrol");
    expectTexts(onlyJob().document, {{"txtNamaRs", "Rsud Velmara"},
                                     {"txtNoSurat", "SK0123/RS/2023"},
                                     {"txtNoCm", "00012345"},
                                     {"txtNoRegistrasi", "2311000101"},
                                     {"txtNamaPasien", "Budi Santoso"},
                                     {"txtTglLahir", "17-05-1980"},
                                     {"txtJenisKelamin", "LAKI-LAKI"},
                                     {"txtAlamat", "Jl. Kenari 5"},
                                     {"txtPekerjaan", "Wiraswasta"},
                                     {"txtKeluhan", "Nyeri dada"},
                                     {"txtKeluhanLainnya", "Sesak"},
                                     {"txtHasilPemeriksaan", "Perlu kontrol"},
                                     {"txtDokter", "dr. Sari Utami"},
                                     {"txtNip", "NIP. 198001012005012001"}});
    // No address row or occupation: the letter prints with them empty.
    control("SK-NULLS");
    ASSERT_TRUE(outcome().delivered);
    expectTexts(onlyJob().document, {{"txtAlamat", ""},
                                     {"txtPekerjaan", ""},
                                     {"txtNip", "NIP. "},
                                     {"txtKeluhan", ""},
                                     {"txtTglLahir", ""}});
    // No letter, no doctor, no sex: nothing printed or shown.
    for (const QString norec : {"NOPE", "SK-NODOC", "SK-NOSEX"}) {
        // Both view flags are tried, so a letter that is not found neither prints directly nor
        // opens a preview, as the checks after the loops require.
        for (const QString view : {"false", "true"}) {
            control(norec, view);
            EXPECT_FALSE(outcome().delivered) << norec.toStdString();
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
        }
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_TRUE(previews<frmSuratKontrolBpjs>().isEmpty());
}

TEST_F(ControlAndAppointments, ControlLetterPreviewsAndTheirButtons) {
    // The view flags "False" and "" open previews instead of printing, as the empty recorder and
    // the two windows below require; in these tests only "false" prints at once.
    control("SK-FULL", "False");
    control("SK-NULLS", "");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const QList<frmSuratKontrolBpjs*> windows = previews<frmSuratKontrolBpjs>();
    ASSERT_EQ(windows.size(), 2);
    QStringList printed;
    for (frmSuratKontrolBpjs* window : windows) {
        // No printer has been chosen yet, so this press is refused and records no job.
        window->cmdCetak_Click(); // empty choice: refused
        EXPECT_TRUE(recorder.jobs().isEmpty());
        window->cboPrinter().setEditText("Kontrol");
        window->cmdCetak_Click();
        ASSERT_EQ(recorder.jobs().size(), 1);
        printed << recorder.jobs()[0].document.textOf("txtNoRegistrasi");
        recorder.clear();
    }
    // The list is sorted because the order of the preview windows is not under test; what matters
    // is that each window prints its own letter once.
    printed.sort();
    EXPECT_EQ(printed, QStringList({"2311000101", "2311000102"}));
}

TEST_F(ControlAndAppointments, TheAppointmentLetter) {
    appointment("PP-1");
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Janji");
    expectTexts(onlyJob().document, {{"txtNoPerjanjian", "PJ-0001"},
                                     {"txtNoCm", "00012345"},
                                     {"txtNamaPasien", "BUDI SANTOSO"},
                                     {"txtNamaKeluarga", "SANTOSO"},
                                     {"txtTglInput", "01-03-2024 09:15"},
                                     {"txtTglPerjanjian", "20-03-2024"},
                                     {"txtJamPerjanjian", "08:30"},
                                     {"txtRuangan", "Poli Umum"},
                                     {"txtDokter", "dr. Sari Utami"},
                                     {"txtKeterangan", "Puasa sebelum periksa"},
                                     {"txtTempatTanggal", "Velmara, " + today()},
                                     {"txtPetugas", "rina.k"}});
    // The place is a setting of the service's own.
    service::settings::WriteServiceSetting("TempatTandaTangan", "Lembah Hijau");
    // PP-4 belongs to Siti, whose family name is NULL, and the empty staff value leaves the signer
    // blank.
    appointment("PP-4", "false", "");
    expectTexts(onlyJob().document, {{"txtTempatTanggal", "Lembah Hijau, " + today()},
                                     {"txtNamaKeluarga", " - "},
                                     {"txtKeterangan", ""},
                                     {"txtPetugas", ""}});
    // An appointment whose doctor is gone is not found.
    appointment("PP-5");
    // PP-5's doctor 99 has no pegawai_m row, so the letter is not found.
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
}

TEST_F(ControlAndAppointments, ThePatientsLatestEnteredAppointment) {
    struct Case {
        QString patient;
        QString number; // empty: none printed
    };
    // Patient 3 has no appointment row and "abc" is not a patient id, so both cases expect no
    // delivery and no job.
    const Case cases[] = {
        {"1", "PJ-0002"}, // entered last (4 March), before one without an entry time
        {"2", "PJ-0004"}, // the later one's doctor is gone
        {"3", ""},
        {"abc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patient.toStdString());
        latestAppointment(c.patient);
        // Delivered must match whether a number is expected; the reason is shown when it does not.
        EXPECT_EQ(outcome().delivered, !c.number.isEmpty()) << outcome().reason.toStdString();
        if (c.number.isEmpty()) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().document.textOf("txtNoPerjanjian"), c.number);
    }
}

TEST_F(ControlAndAppointments, AppointmentPreviewsPrintTheirOwnLetter) {
    appointment("PP-1", "False");
    appointment("PP-2", "");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const QList<frmCRCetakPasienPerjanjian*> windows = previews<frmCRCetakPasienPerjanjian>();
    ASSERT_EQ(windows.size(), 2);
    QStringList printed;
    for (frmCRCetakPasienPerjanjian* window : windows) {
        // The list is preselected with the receipt printer.
        EXPECT_EQ(window->cboPrinter().currentText(), "Kuitansi");
        window->cmdCetak_Click();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs()[0].printer, "Kuitansi");
        printed << recorder.jobs()[0].document.textOf("txtNoPerjanjian");
        recorder.clear();
    }
    printed.sort();
    EXPECT_EQ(printed, QStringList({"PJ-0001", "PJ-0002"}));
}

} // namespace
} // namespace queueletterstest
