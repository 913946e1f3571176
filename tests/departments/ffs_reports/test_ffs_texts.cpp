// The texts of the fee-for-service reports: the frame's texts as tables, the
// texts each window sets in its document, and the preview's print button.
#include "departments/ffs_reports/EmergencyReports.h"
#include "departments/ffs_reports/InpatientReports.h"
#include "departments/ffs_reports/LaboratoryReport.h"
#include "departments/ffs_reports/TheatreReports.h"
#include "common/format/Format.h"
#include "platform/printing/Printing.h"
#include "service/settings/SavetoFile.h"
#include "tests/departments/ffs_reports/test_ffs_fixture.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QComboBox>
#include <QPushButton>

namespace ffstest {
namespace {

using service::settings::WriteServiceSetting;

const QString kFrom = QStringLiteral("2024-03-01");
const QString kTo = QStringLiteral("2024-03-31");

TEST(FfsTexts, PeriodAndPatientType) {
    EXPECT_EQ(feeforservice::periodText(QDate(2024, 3, 1), QDate(2024, 3, 31)), "Periode : 2024 Mar 01 s/d 2024 Mar 31  ");
    EXPECT_EQ(feeforservice::periodText(QDate(2024, 8, 5), QDate(2024, 12, 9)), "Periode : 2024 Agu 05 s/d 2024 Des 09  ");
    const struct {
        const char *kpid, *group;
        bool upper;
        const char* text;
    } cases[] = {
        {"", "", false, "Type Pasien : ALL"},        {"153", "", false, "Type Pasien : Non BPJS"},
        {"2", "BPJS", false, "Type Pasien : BPJS"},  {"", "", true, "TIPE PASIEN : ALL"},
        {"153", "", true, "TIPE PASIEN : Non BPJS"}, {"1", "Umum/Pribadi", true, "TIPE PASIEN : Umum/Pribadi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feeforservice::patientTypeText(c.kpid, c.group, c.upper), c.text) << c.kpid << " " << c.upper;
}

TEST(FfsTexts, FeeKindsAndSelectors) {
    EXPECT_EQ(feeforservice::feeKindOf("1").component, 35);
    EXPECT_EQ(feeforservice::feeKindOf("1").title, "Jasa Medis");
    EXPECT_EQ(feeforservice::feeKindOf("2").component, 21);
    EXPECT_EQ(feeforservice::feeKindOf("2").title, "Jasa Dr Anestesi");
    EXPECT_EQ(feeforservice::feeKindOf("3").component, 22);
    EXPECT_EQ(feeforservice::feeKindOf("3").title, "Jasa Asisten Spesialis");
    for (const char* other : {"", "0", "4", "01", " 1"})
        EXPECT_THROW(feeforservice::feeKindOf(other), feeforservice::Refusal) << other;

    EXPECT_EQ(feeforservice::splitPrintedBy("sri.kasir~2~x").name, "sri.kasir");
    EXPECT_EQ(feeforservice::splitPrintedBy("sri.kasir~2~x").selector, "2");
    EXPECT_THROW(feeforservice::splitPrintedBy("sri.kasir"), feeforservice::Refusal);
    EXPECT_EQ(feeforservice::selectorNumber("1"), 1);
    EXPECT_EQ(feeforservice::selectorNumber("01"), 1);
    for (const char* bad : {"", "x", "1a"})
        EXPECT_THROW(feeforservice::selectorNumber(bad), feeforservice::Refusal) << bad;
}

class FfsDocuments : public FfsTest {};

TEST_F(FfsDocuments, SettingsOfSignatoriesAndPlace) {
    // Without settings: the letterhead's city and "-".
    EXPECT_EQ(feeforservice::placeDateText(QDate(2024, 3, 5), false), "Velmara, 05 Mar 2024");
    EXPECT_EQ(feeforservice::unitHeadOf(2).name, "-");
    EXPECT_EQ(feeforservice::unitHeadOf(2).nip, "Nip. -");
    EXPECT_EQ(feeforservice::pathologistOf(1).name, "-");

    WriteServiceSetting("TempatTandaTangan", "Lembah Hijau");
    WriteServiceSetting("KaInstalasiRanapNama", "dr. Rudi Hartono, Sp.PD");
    WriteServiceSetting("KaInstalasiRanapNip", "196905051995031005");
    WriteServiceSetting("KaInstalasiPerinatalNama", "dr. Lina Marlina, Sp.A");
    WriteServiceSetting("KaInstalasiPerinatalNip", "197206061999032006");
    WriteServiceSetting("PatologiKlinikNama", "dr. Anita Sari, Sp.PK");
    WriteServiceSetting("PatologiKlinikNip", "197807072005012007");
    WriteServiceSetting("PatologiAnatomiNama", "dr. Bayu Aji, Sp.PA");
    WriteServiceSetting("PatologiAnatomiNip", "198108082008011008");
    EXPECT_EQ(feeforservice::placeDateText(QDate(2024, 3, 5), true), "Lembah Hijau, 05 Maret 2024");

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
        SCOPED_TRACE(c.lookup.position);
        const feeforservice::Signature signature = feeforservice::lookUpSignatory(c.lookup);
        EXPECT_EQ(signature.name, c.name);
        EXPECT_EQ(signature.nip, c.nip);
        EXPECT_EQ(signature.title, c.title);
    }
}

TEST_F(FfsDocuments, EachWindowSetsItsTexts) {
    WriteServiceSetting("TempatTandaTangan", "Lembah Hijau");
    WriteServiceSetting("KaInstalasiPerinatalNama", "dr. Lina Marlina, Sp.A");
    WriteServiceSetting("KaInstalasiPerinatalNip", "197206061999032006");
    WriteServiceSetting("PatologiAnatomiNama", "dr. Bayu Aji, Sp.PA");
    WriteServiceSetting("PatologiAnatomiNip", "198108082008011008");
    const QString today = common::format::Format(QDate::currentDate(), "dd MMM yyyy");
    const QString todayLong = common::format::Format(QDate::currentDate(), "dd MMMM yyyy");
    const Texts common{{"txtPeriode", "Periode : 2024 Mar 01 s/d 2024 Mar 31  "},
                       {"txtVersi", "versi 2.4.1"},
                       {"txtDicetakOleh", "sri.kasir"},
                       {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}};
    const Texts first{{"txtNama1", "dr. Hendra Gunawan, M.Kes"}, {"txtNip1", "NIP. 197001011998031001"},
                      {"txtNama2", "Rina Marlina, S.E."},        {"txtNip2", "NIP. 198002022005012002"}};

    auto* ri = call<frmCRLaporanffsRI>(&frmCRLaporanffsRI::CetakLaporan,
                                       {"1", kFrom, kTo, "sri.kasir~1", "", "", "", ""});
    ASSERT_NE(ri, nullptr) << reason().toStdString();
    const auto riDoc = ri->reportAt(0)->render();
    expectTexts(riDoc, common);
    expectTexts(riDoc, first);
    expectTexts(riDoc, {{"txtJabatan2", "Kepala Bidang Keuangan"},
                        {"txtTempatTanggal", "Lembah Hijau, " + today},
                        {"txtJabatanKaInstalasi", "Ka. Instalasi Perinatal Risiko Tinggi"},
                        {"txtNamaKaInstalasi", "dr. Lina Marlina, Sp.A"},
                        {"txtNipKaInstalasi", "Nip. 197206061999032006"}});

    auto* igd = call<frmCRRekapffsIGD>(&frmCRRekapffsIGD::CetakLaporan,
                                       {"1", kFrom, kTo, "sri.kasir", "", "", "", ""});
    ASSERT_NE(igd, nullptr) << reason().toStdString();
    const auto igdDoc = igd->reportAt(0)->render();
    expectTexts(igdDoc, common);
    expectTexts(igdDoc, first);
    expectTexts(igdDoc, {{"txtNama3", "Dewi Anggraini, A.Md"}, {"txtNip3", "NIP. 198804042010012004"}});

    auto* ibs = call<frmCRRekapffsIBS>(&frmCRRekapffsIBS::CetakLaporan,
                                       {"153", kFrom, kTo, "sri.kasir", "", "", "2", ""});
    ASSERT_NE(ibs, nullptr) << reason().toStdString();
    const auto ibsDoc = ibs->reportAt(0)->render();
    expectTexts(ibsDoc, common);
    expectTexts(ibsDoc, {{"txtTipePasien", "TIPE PASIEN : Non BPJS"},
                         {"txtJudulJasa", "Jasa Dr Anestesi"},
                         {"txtTempatTanggal", "Lembah Hijau, " + todayLong},
                         {"txtNama3", "dr. Yudi Pratama, Sp.An"}});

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
    EXPECT_EQ(labDoc.textOf("fldTotalDokter"), "100,000.00");

    // Each request keeps a preview of its own.
    EXPECT_EQ(previews<frmCRLaporanffsRI>().size(), 1);
    call<frmCRLaporanffsRI>(&frmCRLaporanffsRI::CetakLaporan, {"1", kFrom, kTo, "sri.kasir~1", "", "", "", ""});
    EXPECT_EQ(previews<frmCRLaporanffsRI>().size(), 2);
}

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
    platform::printing::setPrinting(nullptr);
    const QStringList before = testsupport::capturedJobs(kPrinter);
    window->cmdCetak().click();
    const auto job = testsupport::waitForCapturedJob(kPrinter, before, [](const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains(QStringLiteral("Periode : 2024 Mar 01 s/d 2024 Mar 31"));
    });
    EXPECT_TRUE(job.has_value()) << "no job of this report reached queue " << kPrinter.toStdString();
}

} // namespace
} // namespace feeforservicetest
