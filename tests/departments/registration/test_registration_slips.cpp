// The registration slips, the tracer, the eligibility letters and the
// identity label against the test database.
#include "departments/registration/frmCetakPendaftaran.h"
#include "tests/departments/registration/registration_fixture.h"

namespace registrationdocs {
namespace {

using report_window::defaultInstance;

// Holds up to three string arguments for a print method. The default member initializers leave any
// slot that a case does not fill as an empty QString, so {"2501000101", "false"} sets only a and
// b. Because values is passed by value, anything a method writes back into its arguments never
// reaches the caller's case table.
struct Call {
    QString a{}, b{}, c{};
};

// Calls a print method on the default instance as the router does.
template <class... Args> void print(void (frmCetakPendaftaran::*method)(Args...), Call values) {
    // Each print through this helper opens a call first, and every test in this file follows it
    // with endRequest before reading outcome().
    report_window::beginCall();
    // The member pointer's arity chooses the call at compile time. if constexpr discards the other
    // branch, so cetakSepNew, which takes two strings, gets only a and b, and the three-argument
    // methods also get c.
    if constexpr (sizeof...(Args) == 2)
        (defaultInstance<frmCetakPendaftaran>().*method)(values.a, values.b);
    else
        (defaultInstance<frmCetakPendaftaran>().*method)(values.a, values.b, values.c);
}

using Slips = DocumentTest;

// One known visit printed directly with view "false" must give one job on the Slip printer. The
// job is titled with its report name and has its header, patient, doctor and reservation texts
// filled from the test database.
TEST_F(Slips, RegistrationSlipPrintsOnItsPrinter) {
    print(&frmCetakPendaftaran::cetakBuktiPendaftaran, {"2501000101", "Rina", "false"});
    endRequest();
    ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Slip");
    EXPECT_EQ(job.title, "Cr_cetakBuktiPendaftaran");
    const auto& doc = job.document;
    expectTexts(doc, {{"txtNamaRs", "Rsud Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTelpRs", "Tlpn. (022) 555-0100 Fax. (022) 555-0101"},
                      {"txtPetugas", "Rina"},
                      {"txtNoAntrian", "12"},
                      {"noregistrasi", "2501000101"},
                      {"namapasien", "Budi Santoso"},
                      {"dokter", "Rina Kartika"},
                      {"namadokter", "dr. Sari Utami"},
                      {"ruanganPeriksa", "Poli Umum"},
                      {"tanggalreservasi", "05-01-2025 10:00"}});
    // One slip for the one numbered visit, although Budi has two address rows.
    EXPECT_EQ(doc.textsOf("namapasien").size(), 1);
    // The address appears once although the patient has two address rows, just as namapasien above
    // appears once.
    EXPECT_EQ(doc.textsOf("alamatlengkap"), QStringList{"Jl. Kenari 5"});
    // The barcode field holds the record number wrapped in asterisks, so 00012345 becomes
    // *00012345*. The decode below checks that the drawn bars give back the bare number.
    EXPECT_EQ(doc.textOf("barcode"), "*00012345*");
    // Decoding needs zbarimg on the path. Without it the test is skipped here, after the text
    // checks above have already run.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg missing";
    EXPECT_EQ(decodeBarcodes(doc, dir.path()), QStringList{"00012345"});
}

// Each case prints one registration number directly. A found visit is checked for its queue and
// operator texts and for whether the reservation section appears. A miss is checked for its reason
// and for an empty job list.
TEST_F(Slips, RegistrationSlipCases) {
    struct Case {
        QString noreg, petugas;
        bool delivered;
        QString queue, operatorText;
        bool reservation; // Section9 stands
    };
    // An empty petugas prints "-" in txtPetugas. The reservation section is judged by whether the
    // tanggalreservasi item exists at all.
    const Case cases[] = {
        {"2501000101", "", true, "12", "-", true},
        {"2501000102", "Rina", true, "3", "Rina", false}, // no reservation: Section9 hidden
        {"2501000104", "Rina", false, {}, {}, false},     // no numbered visit: nothing printed
        {"2599999999", "Rina", false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        // Cleared for each case, so the job list and onlyJob refer only to this case's print.
        recorder.clear();
        print(&frmCetakPendaftaran::cetakBuktiPendaftaran, {c.noreg, c.petugas, "false"});
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered);
        // A miss must record no job and give the reason "Data tidak ditemukan". The continue skips
        // the document checks, which would have no job to read.
        if (!c.delivered) {
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        const auto& doc = onlyJob().document;
        expectTexts(doc, {{"txtNoAntrian", c.queue}, {"txtPetugas", c.operatorText}});
        EXPECT_EQ(doc.hasItem("tanggalreservasi"), c.reservation);
    }
}

// Each online slip is called with view "false" yet leaves view as "true" and sends nothing to a
// printer, so all three calls end as preview windows.
TEST_F(Slips, OnlineSlipIsAlwaysPreviewed) {
    struct Case {
        QString noreg, queue;
    };
    // The queue text is four digits, with the queue padded to three after a leading digit: queue 7
    // gives 2007 and queue 45 gives 2045.
    const Case cases[] = {
        {"2501000110", "2007"}, // group 2, queue 7
        {"2501000103", "1123"}, // group 1, queue 123
        {"2501000102", "2045"}, // group 15, queue 45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        // These are named variables because the method writes back into view, which is read after
        // the call.
        QString noreg = c.noreg, view = "false", reservation = "R-1";
        report_window::beginCall();
        defaultInstance<frmCetakPendaftaran>().cetakBuktiPendaftaranOnlines(noreg, view, reservation);
        endRequest();
        EXPECT_TRUE(outcome().delivered);
        EXPECT_EQ(view, "true");
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // Three calls left three separate preview windows, one per slip.
    const auto windows = previews<frmCetakPendaftaran>();
    ASSERT_EQ(windows.size(), 3);
    QStringList queues;
    // The test does not rely on the windows' order, so the queue texts are collected and sorted
    // before they are compared.
    for (auto* window : windows) {
        // reportAt fetches the slip report from the window, and render builds the document that
        // the preview shows. txtPetugas stays empty because the online call passes no operator.
        auto* report = window->reportAt(frmCetakPendaftaran::BuktiPendaftaran);
        ASSERT_NE(report, nullptr);
        const auto doc = report->render();
        queues << doc.textOf("txtNoAntrian");
        // The online slip leaves the reservation unbound: Section9 never stands.
        EXPECT_FALSE(doc.hasItem("tanggalreservasi"));
        EXPECT_EQ(doc.textOf("txtNamaRs"), "Rsud Velmara");
        EXPECT_EQ(doc.textOf("txtPetugas"), "");
    }
    queues.sort();
    EXPECT_EQ(queues, QStringList({"1123", "2007", "2045"}));
}

// Each case prints the tracer for one registration and record number. A found registration prints
// on the Tracer printer. Only the texts listed for a case are checked, so the third case checks
// just two fields.
TEST_F(Slips, TracerNamesTheLastVisits) {
    struct Case {
        QString noreg, nocm;
        bool delivered;
        Texts texts;
    };
    // nocm adds "( LAMA )" or "( BARU )" after the number, and the room and time texts come from
    // the last outpatient visit and the inpatient stay.
    const Case cases[] = {
        // Budi today: the last outpatient visit before today, the inpatient stay of profile 21.
        {"2501000101", "00012345", true,
         {{"nocm", "00012345 ( LAMA )"},
          {"kp", "BPJS"},
          {"noantrian", "7"},
          {"noantrian2", "7"},
          {"txtRuanganRajal", "Poli Umum"},
          {"txtTglRajal", "07/01/2025 10:00:00"},
          {"txtRuanganRanap", "Melati"},
          {"txtTglRanap", "01/11/2024 10:00:00"}}},
        // Siti's only outpatient visit is this one, stored with seconds: it is not the last
        // one; never admitted: both inpatient texts empty.
        {"2501000102", "00020002", true,
         {{"nocm", "00020002 ( BARU )"},
          {"txtRuanganRajal", ""},
          {"txtTglRajal", ""},
          {"txtRuanganRanap", ""},
          {"txtTglRanap", ""}}},
        // A null status leaves the record-number column empty.
        {"2501000104", "00012345", true, {{"nocm", ""}, {"txtRuanganRajal", "Poli Umum"}}},
        {"2599999999", "00012345", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        recorder.clear();
        print(&frmCetakPendaftaran::cetakTracer, {c.noreg, c.nocm, "false"});
        endRequest();
        // The reason is streamed only to explain a mismatch in the delivered flag.
        EXPECT_EQ(outcome().delivered, c.delivered) << outcome().reason.toStdString();
        if (!c.delivered) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().printer, "Tracer");
        expectTexts(onlyJob().document, c.texts);
    }
}

// The older letter takes a registration and a profile. For 2501000103 the hospital name is empty
// with an empty profile and "-" with unknown profile 99, while fields without data print "-". Only
// a visit with no insurance use fails.
TEST_F(Slips, OlderEligibilityLetter) {
    struct Case {
        QString noreg, profile;
        bool delivered;
        Texts texts;
    };
    const Case cases[] = {
        {"2501000101", "7", true,
         {{"txtNamaRs", "RS Mitra Velmara"},
          {"txtNoSep", "0301R0010125V000001"},
          {"txtTglSep", "06/01/2025"},
          {"txtTglLahir", "17/05/1980"},
          {"txtPoli", "UMU / Poli Umum"},
          {"txtJenisRawat", "Rawat Jalan"},
          {"txtDiagnosa", "Acute upper respiratory infection"},
          {"txtKelas", "Kelas I"},
          {"txtNoCm", "00012345"},
          {"txtNoCm2", "00012345"}}},
        {"2501000103", "", true,
         {{"txtNamaRs", ""},
          {"txtPoli", "IGD / IGD"},
          {"txtDiagnosa", "-"},
          {"txtNamaPeserta", "-"},
          {"txtTglLahir", "-"},
          {"txtCatatan", "-"}}},
        {"2501000103", "99", true, {{"txtNamaRs", "-"}}},
        // An insurance use without an SEP number still fills the older letter.
        {"2501000110", "8", true, {{"txtNamaRs", ""}, {"txtNoSep", "-"}, {"txtNoKartu", "0001234567890"}}},
        {"2501000104", "7", false, {}}, // no insurance use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noreg + " " + c.profile).toStdString());
        recorder.clear();
        // The profile goes in the second slot and the view flag in the third.
        print(&frmCetakPendaftaran::cetakSep, {c.noreg, c.profile, "false"});
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered) << outcome().reason.toStdString();
        if (!c.delivered) {
            EXPECT_EQ(outcome().reason, "Data tidak ditemukan");
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().printer, "Sep");
        expectTexts(onlyJob().document, c.texts);
    }
}

// The newer letter needs an insurance use that has an SEP number. 2501000110 fills the older
// letter but prints nothing here, because its only insurance use lacks that number.
TEST_F(Slips, NewerEligibilityLetter) {
    struct Case {
        QString noreg;
        bool delivered;
        bool queueShown;
        Texts texts;
    };
    const Case cases[] = {
        // Outpatient: the queue number shows; the record without an SEP number is left out.
        {"2501000101", true, true,
         {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
          {"txtNoSep", "0301R0010125V000001"},
          {"txtPenjaminLaka", "BPJS Ketenagakerjaan"},
          {"txtDiagnosa", "J06.9-Acute upper respiratory infection"},
          {"txtKelas", "-"},
          {"txtJenisRawat", "R. Jalan"},
          {"txtProlanis", "PRB"},
          {"txtDpjp", "dr. Sari Utami"},
          {"txtTelepon", "0812-1111"}}},
        // A referral clinic without a name prints "-"; accident guarantor "5" prints "-"; no diagnosis: three dashes.
        {"2501000102", true, true,
         {{"txtPoli", "-"}, {"txtPenjaminLaka", "-"}, {"txtDiagnosa", "---"}, {"txtTglSep", "-"}}},
        // Emergency: no queue number; a null guarantor prints "-".
        {"2501000103", true, false, {{"txtPoli", "IGD"}, {"txtPenjaminLaka", "-"}, {"txtTglLahir", "-"}}},
        {"2501000110", false, false, {}}, // its only insurance use has no SEP number
        {"2501000104", false, false, {}}, // no insurance use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        recorder.clear();
        // cetakSepNew takes only two strings, so just the registration number and the view flag
        // are passed.
        print(&frmCetakPendaftaran::cetakSepNew, {c.noreg, "false"});
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered) << outcome().reason.toStdString();
        if (!c.delivered) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        const auto& doc = onlyJob().document;
        expectTexts(doc, c.texts);
        // The three queue items appear together or not at all: outpatient letters show them and
        // the emergency one shows none.
        for (const char* object : {"lblNoAntrian", "lblTitikNoAntrian", "txtNoAntrian"})
            EXPECT_EQ(doc.hasItem(object), c.queueShown) << object;
    }
}

// qty "3", "1" and "" all give the same single label on the Label printer, and an unknown number
// prints nothing.
TEST_F(Slips, IdentityLabelOnePerRegistration) {
    struct Case {
        QString noreg, qty;
        bool delivered;
    };
    const Case cases[] = {{"2501000101", "3", true}, {"2501000101", "1", true}, {"2501000101", "", true},
                          {"2599999999", "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.noreg + "/" + c.qty).toStdString());
        recorder.clear();
        // Here the view flag is the second argument and qty the third, unlike the slip and tracer
        // calls, which put view last.
        print(&frmCetakPendaftaran::cetakLabelPasien, {c.noreg, "false", c.qty});
        endRequest();
        EXPECT_EQ(outcome().delivered, c.delivered);
        if (!c.delivered) {
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        const auto& doc = onlyJob().document;
        EXPECT_EQ(onlyJob().printer, "Label");
        // One label, although Budi has two address rows and qty asks for more.
        EXPECT_EQ(doc.textsOf("nocm"), QStringList{"00012345"});
        // The name is upper-cased on the label (BUDI SANTOSO against Budi Santoso on the slip),
        // and the birth date reads day/month/year.
        expectTexts(doc, {{"namapasien", "BUDI SANTOSO"},
                          {"tgllahir", "17/05/1980"},
                          {"alamatlengkap", "Jl. Kenari 5"},
                          {"namaruangan", "Poli Umum"}});
    }
}

// The card call receives the patient's number, name, birth date and sex. The printed card is still
// the fixed form: its title is present and the name is not.
TEST_F(Slips, TemplateCardCarriesNoPatientData) {
    QString nocm = "00012345", name = "Budi", born = "1980-05-17", sex = "L", view = "false";
    report_window::beginCall();
    defaultInstance<frmCetakPendaftaran>().cetakKartuPasien(nocm, name, born, sex, view);
    endRequest();
    ASSERT_TRUE(outcome().delivered);
    EXPECT_EQ(onlyJob().printer, "Kartu");
    // allText covers every text in the document, so no field anywhere may carry the name.
    EXPECT_FALSE(onlyJob().document.allText().contains("Budi"));
    EXPECT_TRUE(onlyJob().document.allText().contains("KARTU IDENTITAS BEROBAT (KIB)"));
}

} // namespace
} // namespace registrationdocs
