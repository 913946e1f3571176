// The texts of the fee-for-service reports: the frame's texts as tables, the
// texts each window sets in its document, and the preview's print button.
#include "departments/ffs_reports/EmergencyReports.h"
#include "departments/ffs_reports/InpatientReports.h"
#include "departments/ffs_reports/LaboratoryReport.h"
#include "departments/ffs_reports/OutpatientReports.h"
#include "departments/ffs_reports/RadiologyReports.h"
#include "departments/ffs_reports/TheatreReports.h"
#include "common/format/Format.h"
#include "platform/printing/Printing.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/ffs_reports/test_ffs_fixture.h"
#include "service/db/Koneksi.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QComboBox>
#include <QPushButton>

#include <functional>

namespace ffstest {
namespace {

using service::settings::WriteServiceSetting;

const QString kFrom = QStringLiteral("2024-03-01");
const QString kTo = QStringLiteral("2024-03-31");

TEST(FfsTexts, PeriodAndPatientType) {
    // periodText writes each date as year, abbreviated month and day, joined by "s/d", with two
    // trailing spaces; the second case shows the month abbreviations the report uses rather than
    // the English ones.
    EXPECT_EQ(feeforservice::periodText(QDate(2024, 3, 1), QDate(2024, 3, 31)), "Periode : 2024 Mar 01 s/d 2024 Mar 31  ");
    EXPECT_EQ(feeforservice::periodText(QDate(2024, 8, 5), QDate(2024, 12, 9)), "Periode : 2024 Agu 05 s/d 2024 Des 09  ");
    // An empty kpid gives "ALL" and "153" gives "Non BPJS" whatever the group holds. Any other
    // kpid prints its group text. upper changes only the label to "TIPE PASIEN"; the value keeps
    // its own case.
    const struct {
        const char *kpid, *group;
        bool upper;
        const char* text;
    } cases[] = {
        {"", "", false, "Type Pasien : ALL"},        {"153", "", false, "Type Pasien : Non BPJS"},
        {"2", "BPJS", false, "Type Pasien : BPJS"},  {"", "", true, "TIPE PASIEN : ALL"},
        {"153", "", true, "TIPE PASIEN : Non BPJS"}, {"1", "Umum/Pribadi", true, "TIPE PASIEN : Umum/Pribadi"},
    };
    // The kpid and upper flag go into the failure message, since the expected text alone does not
    // tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(feeforservice::patientTypeText(c.kpid, c.group, c.upper), c.text) << c.kpid << " " << c.upper;
}

TEST(FfsTexts, FeeKindsAndSelectors) {
    // Only the exact selectors "1", "2" and "3" map to a price component and a title. These
    // component numbers are the ones the operation's lines carry in the last test.
    EXPECT_EQ(feeforservice::feeKindOf("1").component, 35);
    EXPECT_EQ(feeforservice::feeKindOf("1").title, "Jasa Medis");
    EXPECT_EQ(feeforservice::feeKindOf("2").component, 21);
    EXPECT_EQ(feeforservice::feeKindOf("2").title, "Jasa Dr Anestesi");
    EXPECT_EQ(feeforservice::feeKindOf("3").component, 22);
    EXPECT_EQ(feeforservice::feeKindOf("3").title, "Jasa Asisten Spesialis");
    // The match is textual, so "01" and " 1" are refused with Refusal even though selectorNumber
    // below reads "01" as 1.
    for (const char* other : {"", "0", "4", "01", " 1"})
        EXPECT_THROW(feeforservice::feeKindOf(other), feeforservice::Refusal) << other;

    // The printed-by text is split on "~": the first part is the name and the second the selector,
    // and anything after the second part is ignored. Text with no "~" is refused.
    EXPECT_EQ(feeforservice::splitPrintedBy("sri.kasir~2~x").name, "sri.kasir");
    EXPECT_EQ(feeforservice::splitPrintedBy("sri.kasir~2~x").selector, "2");
    EXPECT_THROW(feeforservice::splitPrintedBy("sri.kasir"), feeforservice::Refusal);
    // A leading zero is accepted. Empty text, a letter, or digits followed by a letter all throw
    // Refusal.
    EXPECT_EQ(feeforservice::selectorNumber("1"), 1);
    EXPECT_EQ(feeforservice::selectorNumber("01"), 1);
    for (const char* bad : {"", "x", "1a"})
        EXPECT_THROW(feeforservice::selectorNumber(bad), feeforservice::Refusal) << bad;
}

// Gathers the tests that render real documents under the shared FfsTest fixture.
class FfsDocuments : public FfsTest {};

TEST_F(FfsDocuments, SettingsOfSignatoriesAndPlace) {
    // Without settings: the letterhead's city and "-".
    EXPECT_EQ(feeforservice::placeDateText(QDate(2024, 3, 5), false), "Velmara, 05 Mar 2024");
    // With no settings written, the unit head's name is "-". The NIP still gets its "Nip. "
    // prefix, giving "Nip. -".
    EXPECT_EQ(feeforservice::unitHeadOf(2).name, "-");
    EXPECT_EQ(feeforservice::unitHeadOf(2).nip, "Nip. -");
    EXPECT_EQ(feeforservice::pathologistOf(1).name, "-");

    // These writes come after the checks above, which shows the lookups read the settings at call
    // time rather than caching them.
    WriteServiceSetting("TempatTandaTangan", "Lembah Hijau");
    WriteServiceSetting("KaInstalasiRanapNama", "dr. Rudi Hartono, Sp.PD");
    WriteServiceSetting("KaInstalasiRanapNip", "196905051995031005");
    WriteServiceSetting("KaInstalasiPerinatalNama", "dr. Lina Marlina, Sp.A");
    WriteServiceSetting("KaInstalasiPerinatalNip", "197206061999032006");
    WriteServiceSetting("PatologiKlinikNama", "dr. Anita Sari, Sp.PK");
    WriteServiceSetting("PatologiKlinikNip", "197807072005012007");
    WriteServiceSetting("PatologiAnatomiNama", "dr. Bayu Aji, Sp.PA");
    WriteServiceSetting("PatologiAnatomiNip", "198108082008011008");
    // With TempatTandaTangan present and true passed, the place comes from the setting and the
    // month is spelled out in full.
    EXPECT_EQ(feeforservice::placeDateText(QDate(2024, 3, 5), true), "Lembah Hijau, 05 Maret 2024");

    // Selector 1 gives the perinatal head and 2 the inpatient head. Selector 0, which is neither,
    // gets the same inpatient head as 2.
    const struct {
        int selector;
        const char *title, *name, *nip;
    } heads[] = {
        {1, "Ka. Instalasi Perinatal Risiko Tinggi", "dr. Lina Marlina, Sp.A", "Nip. 197206061999032006"},
        {2, "Ka. Instalasi Rawat Inap", "dr. Rudi Hartono, Sp.PD", "Nip. 196905051995031005"},
        {0, "Ka. Instalasi Rawat Inap", "dr. Rudi Hartono, Sp.PD", "Nip. 196905051995031005"},
    };
    for (const auto& h : heads) {
        const feeforservice::UnitHead head = feeforservice::unitHeadOf(h.selector);
        EXPECT_EQ(head.title, h.title) << h.selector;
        EXPECT_EQ(head.name, h.name) << h.selector;
        EXPECT_EQ(head.nip, h.nip) << h.selector;
    }
    // Selector 1 reads the PatologiKlinik settings. Selectors 2 and 0 both read PatologiAnatomi.
    const struct {
        int selector;
        const char *name, *nip;
    } pathologists[] = {
        {1, "dr. Anita Sari, Sp.PK", "Nip. 197807072005012007"},
        {2, "dr. Bayu Aji, Sp.PA", "Nip. 198108082008011008"},
        {0, "dr. Bayu Aji, Sp.PA", "Nip. 198108082008011008"},
    };
    for (const auto& p : pathologists) {
        EXPECT_EQ(feeforservice::pathologistOf(p.selector).name, p.name) << p.selector;
        EXPECT_EQ(feeforservice::pathologistOf(p.selector).nip, p.nip) << p.selector;
    }
}

// These lookups read fixture data, not settings, and prefix the NIP with "NIP. " in capitals. An
// unfilled position gives "-" and an empty title unless vacantTitle supplies one. A FormerPosition
// lookup of 82 in recordset 2 also finds nobody, although 82 is filled in recordset 5.
TEST_F(FfsDocuments, SignatoryLookups) {
    using feeforservice::HeldBy;
    const struct {
        feeforservice::SignatoryLookup lookup;
        const char *name, *nip, *title;
    } cases[] = {
        {{.position = 82, .recordset = 5}, "dr. Hendra Gunawan, M.Kes", "NIP. 197001011998031001", "Direktur"},
        {{.position = 155, .recordset = 3}, "Rina Marlina, S.E.", "NIP. 198002022005012002", "Kepala Bidang Keuangan"},
        {{.by = HeldBy::FormerPosition, .position = 438, .recordset = 4},
         "Dewi Anggraini, A.Md", "NIP. 198804042010012004", "Staf Verifikasi"},
        {{.position = 999, .recordset = 3}, "-", "NIP. -", ""},
        {{.position = 999, .recordset = 3, .vacantTitle = "-"}, "-", "NIP. -", "-"},
        {{.by = HeldBy::FormerPosition, .position = 82, .recordset = 2}, "-", "NIP. -", ""},
    };
    for (const auto& c : cases) {
        // The trace shows only the position, and 999 appears twice, so a failing 999 row must be
        // told apart by its expected title.
        SCOPED_TRACE(c.lookup.position);
        const feeforservice::Signature signature = feeforservice::lookUpSignatory(c.lookup);
        EXPECT_EQ(signature.name, c.name);
        EXPECT_EQ(signature.nip, c.nip);
        EXPECT_EQ(signature.title, c.title);
    }
}

// Each window's CetakLaporan takes a list of strings: the patient type, the period's two dates,
// the printed-by text, and then window-specific fields. The rendered first report must carry the
// texts that window sets.
TEST_F(FfsDocuments, EachWindowSetsItsTexts) {
    WriteServiceSetting("TempatTandaTangan", "Lembah Hijau");
    WriteServiceSetting("KaInstalasiPerinatalNama", "dr. Lina Marlina, Sp.A");
    WriteServiceSetting("KaInstalasiPerinatalNip", "197206061999032006");
    WriteServiceSetting("PatologiAnatomiNama", "dr. Bayu Aji, Sp.PA");
    WriteServiceSetting("PatologiAnatomiNip", "198108082008011008");
    // The place-and-date line uses the day of printing, not the period, so the expected text is
    // built from the current date. One format uses the short month name and the other the long
    // one.
    const QString today = common::format::Format(QDate::currentDate(), "dd MMM yyyy");
    const QString todayLong = common::format::Format(QDate::currentDate(), "dd MMMM yyyy");
    const Texts common{{"txtPeriode", "Periode : 2024 Mar 01 s/d 2024 Mar 31  "},
                       {"txtVersi", "versi 2.4.1"},
                       {"txtDicetakOleh", "sri.kasir"},
                       {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}};
    const Texts first{{"txtNama1", "dr. Hendra Gunawan, M.Kes"}, {"txtNip1", "NIP. 197001011998031001"},
                      {"txtNama2", "Rina Marlina, S.E."},        {"txtNip2", "NIP. 198002022005012002"}};

    // "~1" selects the perinatal head here, which is why that head's title, name and NIP are
    // expected below.
    auto* ri = call<frmCRLaporanffsRI>(&frmCRLaporanffsRI::CetakLaporan,
                                       {"1", kFrom, kTo, "sri.kasir~1", "", "", "", ""});
    // reason() explains why call returned no window, so the assertion stops the test before the
    // null window is dereferenced.
    ASSERT_NE(ri, nullptr) << reason().toStdString();
    const auto riDoc = ri->reportAt(0)->render();
    expectTexts(riDoc, common);
    expectTexts(riDoc, first);
    expectTexts(riDoc, {{"txtJabatan2", "Kepala Bidang Keuangan"},
                        {"txtTempatTanggal", "Lembah Hijau, " + today},
                        {"txtJabatanKaInstalasi", "Ka. Instalasi Perinatal Risiko Tinggi"},
                        {"txtNamaKaInstalasi", "dr. Lina Marlina, Sp.A"},
                        {"txtNipKaInstalasi", "Nip. 197206061999032006"}});

    // The emergency window accepts a printed-by text with no "~", which splitPrintedBy would
    // refuse. It therefore needs no selector.
    auto* igd = call<frmCRRekapffsIGD>(&frmCRRekapffsIGD::CetakLaporan,
                                       {"1", kFrom, kTo, "sri.kasir", "", "", "", ""});
    ASSERT_NE(igd, nullptr) << reason().toStdString();
    const auto igdDoc = igd->reportAt(0)->render();
    expectTexts(igdDoc, common);
    expectTexts(igdDoc, first);
    // The emergency window adds a third signatory, the same one the FormerPosition 438 lookup
    // finds.
    expectTexts(igdDoc, {{"txtNama3", "Dewi Anggraini, A.Md"}, {"txtNip3", "NIP. 198804042010012004"}});

    // "153" gives the capitalised "Non BPJS" label of a recap. The seventh field "2" picks the
    // anaesthetist fee, so both the fee title and the third signatory follow it. This recap's date
    // uses the full month name.
    auto* ibs = call<frmCRRekapffsIBS>(&frmCRRekapffsIBS::CetakLaporan,
                                       {"153", kFrom, kTo, "sri.kasir", "", "", "2", ""});
    ASSERT_NE(ibs, nullptr) << reason().toStdString();
    const auto ibsDoc = ibs->reportAt(0)->render();
    expectTexts(ibsDoc, common);
    expectTexts(ibsDoc, {{"txtTipePasien", "TIPE PASIEN : Non BPJS"},
                         {"txtJudulJasa", "Jasa Dr Anestesi"},
                         {"txtTempatTanggal", "Lembah Hijau, " + todayLong},
                         {"txtNama3", "dr. Yudi Pratama, Sp.An"}});

    // The laboratory window takes seven fields. Its "~2" selector picks the anatomical
    // pathologist, just as pathologistOf(2) does.
    auto* lab = call<frmCRLaporanffsPenunjang>(&frmCRLaporanffsPenunjang::CetakLaporan,
                                               {"2", kFrom, kTo, "sri.kasir~2", "", "", ""});
    ASSERT_NE(lab, nullptr) << reason().toStdString();
    const auto labDoc = lab->reportAt(0)->render();
    expectTexts(labDoc, common);
    expectTexts(labDoc, {{"txtTipePasien", "Type Pasien : BPJS"},
                         {"txtJabatan2", "Kepala Bidang Keuangan"},
                         {"txtNamaPatologi", "dr. Bayu Aji, Sp.PA"},
                         {"txtNipPatologi", "Nip. 198108082008011008"}});
    // The detail groups per doctor and sums each group.
    EXPECT_EQ(labDoc.textOf("fldnamalengkap"), "dr. Budi Santoso, Sp.B");
    // Sums are printed with comma thousands separators and two decimals.
    EXPECT_EQ(labDoc.textOf("fldTotalDokter"), "100,000.00");

    // Each request keeps a preview of its own.
    EXPECT_EQ(previews<frmCRLaporanffsRI>().size(), 1);
    // A second request for the same window opens a second preview instead of reusing the first.
    call<frmCRLaporanffsRI>(&frmCRLaporanffsRI::CetakLaporan, {"1", kFrom, kTo, "sri.kasir~1", "", "", "", ""});
    EXPECT_EQ(previews<frmCRLaporanffsRI>().size(), 2);
}

// The fixture's recorder catches print jobs. Opening a preview must leave it empty, and one click
// must send exactly one job to the preselected printer.
TEST_F(FfsDocuments, PrintButtonSendsOneJobToLaporanPenerimaan) {
    auto* window = call<frmCRLaporanffsIGD>(&frmCRLaporanffsIGD::CetakLaporan,
                                            {"1", kFrom, kTo, "sri.kasir", "", "", "", ""});
    ASSERT_NE(window, nullptr) << reason().toStdString();
    EXPECT_TRUE(recorder.jobs().isEmpty()) << "a preview prints nothing by itself";
    EXPECT_EQ(window->cboPrinter().currentText(), kPrinter);
    window->cmdCetak().click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, kPrinter);

    // The same button through the private CUPS server.
    if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    // The hook is cleared so the next click reaches the private queue instead of the recorder,
    // which is what the wait below relies on.
    platform::printing::setPrinting(nullptr);
    // Jobs already in the queue are noted first so that only a job produced by this click can
    // match.
    const QStringList before = testsupport::capturedJobs(kPrinter);
    window->cmdCetak().click();
    // The expected text leaves out the two trailing spaces of the period line.
    const auto job = testsupport::waitForCapturedJob(kPrinter, before, [](const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains(QStringLiteral("Periode : 2024 Mar 01 s/d 2024 Mar 31"));
    });
    EXPECT_TRUE(job.has_value()) << "no job of this report reached queue " << kPrinter.toStdString();
}

// For an installation-head lookup, only personKa exactly "1" yields the employee in post with
// headTitle. "01", "2" and an empty value all yield the other person with otherTitle, so this
// comparison is textual too.
TEST_F(FfsDocuments, InstallationHeadByPersonKa) {
    using feeforservice::HeldBy;
    const feeforservice::SignatoryLookup head{.by = HeldBy::InstallationHead, .position = 436, .recordset = 4,
                                              .employee = 255, .headTitle = "Ka", .otherTitle = "Plt"};
    const struct {
        const char *personKa, *name, *nip, *title;
    } cases[] = {
        {"1", "dr. Maya Puspita, Sp.PD", "NIP. 197610102002122010", "Ka"},
        {"01", "dr. Rahmat Hidayat, Sp.THT", "NIP. 197209092000031009", "Plt"},
        {"2", "dr. Rahmat Hidayat, Sp.THT", "NIP. 197209092000031009", "Plt"},
        {"", "dr. Rahmat Hidayat, Sp.THT", "NIP. 197209092000031009", "Plt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.personKa);
        const feeforservice::Signature signature = feeforservice::lookUpSignatory(head, c.personKa);
        EXPECT_EQ(signature.name, c.name);
        EXPECT_EQ(signature.nip, c.nip);
        EXPECT_EQ(signature.title, c.title);
    }
    // When the position is vacant, personKa "1" still gives "-" and "NIP. -".
    auto vacant = head;
    vacant.position = 999;
    EXPECT_EQ(feeforservice::lookUpSignatory(vacant, "1").name, "-");
    EXPECT_EQ(feeforservice::lookUpSignatory(vacant, "1").nip, "NIP. -");
}

// Each outpatient and executive-ward window: its title and the installation
// head's title and name for personKa.
TEST_F(FfsDocuments, OutpatientTitlesAndHeads) {
    // The outpatient windows take ten fields, with personKa in fifth place.
    const QString head = "dr. Maya Puspita, Sp.PD";
    const QString acting = "dr. Rahmat Hidayat, Sp.THT";
    using Print = std::function<report_window::ReportForm*(const QString&)>;
    // with turns each window's member pointer into the same one-argument Print, so the four
    // windows can sit in one table.
    const auto with = [this](auto method) {
        return [this, method](const QString& personKa) -> report_window::ReportForm* {
            return call(method, {"1", kFrom, kTo, "sri.kasir", personKa, "", "", "", "", ""});
        };
    };
    const struct {
        const char* name;
        Print print;
        const char* title;
        const char* otherTitle;
    } windows[] = {
        {"clinics detail", with(&frmLaporanffsRJ::CetakLaporan), "LAPORAN FEE FOR SERVICE RAWAT JALAN",
         "Plt. Ka.Instalasi Rawat Jalan"},
        {"clinics recap", with(&frmRekapffsRJ::CetakLaporan), "LAPORAN REKAP FEE FOR SERVICE DOKTER RAWAT JALAN",
         "Ka.Instalasi Eksekutif Rerivazu"},
        {"ward detail", with(&frmLaporanRerivazuFfs::CetakLaporan), "LAPORAN FEE FOR SERVICE RERIVAZU",
         "Plt. Ka.Instalasi Rawat Jalan"},
        {"ward recap", with(&frmRekapRerivazuffs::CetakLaporan), "LAPORAN REKAP FEE FOR SERVICE RERIVAZU",
         "Ka.Instalasi Eksekutif Rerivazu"},
    };
    const QString today = common::format::Format(QDate::currentDate(), "dd MMM yyyy");
    // Each of the four windows is printed once for each of the four personKa values, giving
    // sixteen renders.
    for (const auto& w : windows) {
        for (const char* personKa : {"1", "01", "2", ""}) {
            SCOPED_TRACE(std::string(w.name) + " personKa '" + personKa + "'");
            // A print can leave the shared connection closed (the last test asserts that), so the
            // connection is reopened before each call, as the router does.
            if (!service::db::ConnectionIsOpen()) service::db::OpenConnection(); // as the router does
            report_window::ReportForm* window = w.print(personKa);
            ASSERT_NE(window, nullptr) << reason().toStdString();
            // Only exactly "1" counts as the head being in post, matching
            // InstallationHeadByPersonKa.
            const bool inPost = QString(personKa) == "1";
            // No TempatTandaTangan is written in this test, so the date line falls back to the
            // letterhead's city with the short month name. For any personKa other than "1", the
            // detail windows print the acting title and the recaps the executive installation's
            // title, both with the acting person's name.
            expectTexts(window->reportAt(0)->render(),
                        {{"txtJudul", w.title},
                         {"txtPeriode", "Periode : 2024 Mar 01 s/d 2024 Mar 31  "},
                         {"txtDicetakOleh", "sri.kasir"},
                         {"txtTempatTanggal", "Velmara, " + today},
                         {"txtNama1", "dr. Hendra Gunawan, M.Kes"},
                         {"txtNama2", "Rina Marlina, S.E."},
                         {"txtJabatan3", inPost ? "Ka. Instalasi Rawat Jalan" : w.otherTitle},
                         {"txtNama3", inPost ? head : acting}});
            // This personKa's preview is closed before the next print.
            closePreviews();
        }
    }
    // The connection is reopened before each of the two prints below, for the same reason as in
    // the loop.
    if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
    // Only the detail prints the title of position 155.
    auto* detail = call(&frmLaporanffsRJ::CetakLaporan, {"1", kFrom, kTo, "sri.kasir", "1", "", "", "", "", ""});
    ASSERT_NE(detail, nullptr);
    // The outpatient detail fills txtJabatan2 with position 155's title, while the recap below
    // leaves it empty.
    EXPECT_EQ(detail->reportAt(0)->render().textOf("txtJabatan2"), "Kepala Bidang Keuangan");
    service::db::OpenConnection();
    auto* recap = call(&frmRekapffsRJ::CetakLaporan, {"1", kFrom, kTo, "sri.kasir", "1", "", "", "", "", ""});
    ASSERT_NE(recap, nullptr);
    EXPECT_EQ(recap->reportAt(0)->render().textOf("txtJabatan2"), "");
}

TEST_F(FfsDocuments, PatientTypesAndSignatoriesOfTheOtherWindows) {
    WriteServiceSetting("PatologiKlinikNama", "dr. Anita Sari, Sp.PK");
    WriteServiceSetting("PatologiKlinikNip", "197807072005012007");
    WriteServiceSetting("PatologiAnatomiNama", "dr. Bayu Aji, Sp.PA");
    WriteServiceSetting("PatologiAnatomiNip", "198108082008011008");
    // Because ASSERT cannot be used in a lambda that returns a value, a null window is logged with
    // EXPECT. An empty document is then returned, so the text checks fail instead of the test
    // crashing.
    const auto render = [](report_window::ReportForm* window) {
        EXPECT_NE(window, nullptr) << reason().toStdString();
        return window ? window->reportAt(0)->render() : platform::document::RenderedDocument{};
    };
    const struct {
        const char* selector;
        const char *name, *nip;
    } pathologists[] = {
        {"1", "dr. Anita Sari, Sp.PK", "Nip. 197807072005012007"},
        {"01", "dr. Anita Sari, Sp.PK", "Nip. 197807072005012007"},
        {"2", "dr. Bayu Aji, Sp.PA", "Nip. 198108082008011008"},
    };
    // "01" gives the same pathologist as "1", so these windows parse the selector as a number and
    // do not compare it as text.
    for (const auto& p : pathologists) {
        SCOPED_TRACE(p.selector);
        expectTexts(render(call(&frmCRRekapffsPenunjang::CetakLaporan,
                                {"153", kFrom, kTo, QString("sri.kasir~") + p.selector, "", "", ""})),
                    {{"txtDicetakOleh", "sri.kasir"},
                     {"txtTipePasien", "TIPE PASIEN : Non BPJS"},
                     {"txtNamaPatologi", p.name},
                     {"txtNipPatologi", p.nip},
                     {"txtNama1", "dr. Hendra Gunawan, M.Kes"},
                     {"txtNama2", "Rina Marlina, S.E."}});
        closePreviews();
    }

    // Mixed case in the details, capitals in the recaps.
    const Texts radiology{{"txtNama1", "dr. Hendra Gunawan, M.Kes"},
                          {"txtNama3", "dr. Lukman Hakim, Sp.Rad"},
                          {"txtNip3", "NIP. 197811112006041011"}};
    // Radiology takes eight fields. The detail uses the mixed-case "Type Pasien" label, and an
    // empty patient type gives "ALL".
    const auto radDetail = render(call(&frmCRLaporanffsPenunjangRad::CetakLaporan,
                                       {"", kFrom, kTo, "sri.kasir", "", "", "", "1"}));
    expectTexts(radDetail, radiology);
    expectTexts(radDetail, {{"txtTipePasien", "Type Pasien : ALL"}, {"txtJabatan2", "Kepala Bidang Keuangan"}});
    // The recap prints the capitalised label, and patient type "1" shows its group text.
    const auto radRecap = render(call(&frmCRRekapffsPenunjangRad::CetakLaporan,
                                      {"1", kFrom, kTo, "sri.kasir", "", "", "", "1"}));
    expectTexts(radRecap, radiology);
    expectTexts(radRecap, {{"txtTipePasien", "TIPE PASIEN : Umum/Pribadi"}});

    // The anaesthetist detail uses the mixed-case label, while the assistant recap below uses
    // capitals with fee kind "3".
    const auto anaes = render(call(&frmLaporanffsIBSAnes::CetakLaporan,
                                   {"153", kFrom, kTo, "sri.kasir", "", "", "2", ""}));
    expectTexts(anaes, {{"txtTipePasien", "Type Pasien : Non BPJS"},
                        {"txtJudulJasa", "Jasa Dr Anestesi"},
                        {"txtNama3", "dr. Yudi Pratama, Sp.An"}});
    const auto asist = render(call(&frmRekapffsIBSAsist::CetakLaporan,
                                   {"", kFrom, kTo, "sri.kasir", "", "", "3", ""}));
    expectTexts(asist, {{"txtTipePasien", "TIPE PASIEN : ALL"}, {"txtJudulJasa", "Jasa Asisten Spesialis"}});
}

// A service listed once for each of its price components counts once in
// "Jumlah layanan", and a recap sums the quantity of the chosen component's
// line alone: the operation B1 (components 35, 21 and 22, one anaesthetist,
// one assistant), the laboratory service L10 (35, 30 and 25) and the X-ray
// X01 (35, 30 and 25), each of quantity 1.
TEST_F(FfsDocuments, AServiceOfSeveralComponentsCountsOnce) {
    // This is the same null-tolerant render as in the previous test.
    const auto render = [](report_window::ReportForm* window) {
        EXPECT_NE(window, nullptr) << reason().toStdString();
        return window ? window->reportAt(0)->render() : platform::document::RenderedDocument{};
    };
    // A single day keeps each case down to the one service described above the test.
    const QString day = "2024-03-05";
    // In a detail, the doctor's count and the grand count are both the number of distinct
    // services, not the number of lines.
    const auto detail = [](const char* services, const char* fees) {
        return Texts{{"fldJumlahDokter", services}, {"fldTotalDokter", fees},
                     {"fldJumlahSemua", services},  {"fldTotalSemua", fees}};
    };
    // A recap also prints a per-service row, so the service, doctor and grand fields all carry the
    // chosen component's quantity and fees.
    const auto recap = [](const char* quantity, const char* fees) {
        return Texts{{"fldJumlahLayanan", quantity}, {"fldTotalLayanan", fees}, {"fldJumlahDokter", quantity},
                     {"fldTotalDokter", fees},       {"fldJumlahSemua", quantity}, {"fldTotalSemua", fees}};
    };
    const struct {
        const char* what;
        std::function<report_window::ReportForm*()> print;
        Texts totals;
        int lines; // the rows the report lists
    } cases[] = {
        {"operator detail",
         [&] { return call(&frmCRLaporanffsIBS::CetakLaporan, {"", day, day, "sri.kasir", "", "", "1", ""}); },
         detail("1", "400,000.00"), 3},
        {"operator recap",
         [&] { return call(&frmCRRekapffsIBS::CetakLaporan, {"", day, day, "sri.kasir", "", "", "1", ""}); },
         recap("1", "400,000.00"), 1},
        {"anaesthetist detail",
         [&] { return call(&frmLaporanffsIBSAnes::CetakLaporan, {"", day, day, "sri.kasir", "", "", "2", ""}); },
         detail("1", "300,000.00"), 3},
        {"anaesthetist recap",
         [&] { return call(&frmRekapffsIBSAnes::CetakLaporan, {"", day, day, "sri.kasir", "", "", "2", ""}); },
         recap("1", "300,000.00"), 1},
        {"assistant detail",
         [&] { return call(&frmLaporanffsIBSAsist::CetakLaporan, {"", day, day, "sri.kasir", "", "", "3", ""}); },
         detail("1", "200,000.00"), 3},
        {"assistant recap",
         [&] { return call(&frmRekapffsIBSAsist::CetakLaporan, {"", day, day, "sri.kasir", "", "", "3", ""}); },
         recap("1", "200,000.00"), 1},
        {"laboratory detail",
         [&] { return call(&frmCRLaporanffsPenunjang::CetakLaporan, {"", day, day, "sri.kasir~1", "", "", ""}); },
         detail("1", "90,000.00"), 3},
        // L01, L04, L05, L07, L08 and L10: six services on eight lines.
        {"laboratory detail of a week",
         [&] {
             return call(&frmCRLaporanffsPenunjang::CetakLaporan,
                         {"1", "2024-03-04", "2024-03-10", "sri.kasir~1", "", "", ""});
         },
         detail("6", "590,000.00"), 8},
        {"radiology detail",
         [&] {
             return call(&frmCRLaporanffsPenunjangRad::CetakLaporan,
                         {"", "2024-03-09", "2024-03-09", "sri.kasir", "", "", "", "1"});
         },
         detail("1", "150,000.00"), 3},
        {"radiology recap",
         [&] {
             return call(&frmCRRekapffsPenunjangRad::CetakLaporan,
                         {"", "2024-03-09", "2024-03-09", "sri.kasir", "", "", "", "1"});
         },
         recap("1", "150,000.00"), 1},
    };
    // Every case prints one distinct service. A detail lists one line per price component (three)
    // but counts it once, and a recap lists a single line. The week of laboratory work lists eight
    // lines for six services.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report_window::ReportForm* window = c.print();
        // lines counts the rows the window lists, which is separate from the counts printed in the
        // document.
        EXPECT_EQ(lines(window).size(), c.lines);
        expectTexts(render(window), c.totals);
        // The preview is closed so that each case renders only its own window.
        closePreviews();
    }
}

// The outpatient detail preselects the same printer, and one click records one job to it.
TEST_F(FfsDocuments, OutpatientPrintButtonPrintsOnLaporanPenerimaan) {
    auto* window = call(&frmLaporanffsRJ::CetakLaporan, {"1", kFrom, kTo, "sri.kasir", "1", "", "", "", "", ""});
    ASSERT_NE(window, nullptr) << reason().toStdString();
    EXPECT_EQ(window->cboPrinter().currentText(), kPrinter);
    window->cmdCetak().click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, kPrinter);

    // Through the private CUPS server, with the shared connection closed since the preview.
    if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
    // After the preview, the shared connection is closed, so the print below runs without an open
    // connection.
    EXPECT_FALSE(service::db::ConnectionIsOpen());
    platform::printing::setPrinting(nullptr);
    const QStringList before = testsupport::capturedJobs(kPrinter);
    window->cmdCetak().click();
    // The job is matched by the report's title, which appears on this outpatient report's pages.
    const auto job = testsupport::waitForCapturedJob(kPrinter, before, [](const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains(QStringLiteral("LAPORAN FEE FOR SERVICE RAWAT JALAN"));
    });
    EXPECT_TRUE(job.has_value()) << "no job of this report reached queue " << kPrinter.toStdString();
}

} // namespace
} // namespace feeforservicetest
