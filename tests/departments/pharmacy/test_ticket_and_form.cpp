// The pharmacy queue ticket and the medication-administration delegation form.
#include "departments/pharmacy/frmCetakAntrianFarmasi.h"
#include "departments/pharmacy/frmCetakFormasiDelegasiPemberianObat.h"
#include "service/settings/UserStore.h"
#include "tests/departments/pharmacy/PharmacyFixture.h"

#include <QComboBox>

namespace pharmacytest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Fixture that points the user settings store at a file in the test directory, so that a printer
// chosen in one preview is read back by the next. It clears the store again afterwards.
class QueueTicket : public PharmacyTest {
protected:
    void SetUp() override {
        PharmacyTest::SetUp();
        // Every test of this fixture gets its own store file, vorta.ini.
        service::settings::SetUserStoreFile(dir.filePath("vorta.ini"));
    }
    void TearDown() override {
        // An empty path unsets the store before the base teardown, so later tests do not read this
        // file.
        service::settings::SetUserStoreFile({});
        PharmacyTest::TearDown();
    }
    // The prescription number after the call, as the call left it.
    QString print(QString norec, QString noregis, QString view = "false") {
        // beginCall starts a fresh outcome, and endRequest follows the print, before the caller
        // reads lastOutcome or the jobs.
        report_window::beginCall();
        defaultInstance<frmCetakAntrianFarmasi>().cetakBuktiAntrianFarmasi(norec, noregis, view);
        endRequest();
        // norec is passed to the print as a variable and returned afterwards. For example,
        // "R\\2405\\0030" comes back as "R/2405/0030".
        return norec;
    }
};

TEST_F(QueueTicket, TheTicketOfAQueuedPrescription) {
    // The host turned the number's "/" into "\": the lookup turns them back.
    EXPECT_EQ(print("R\\2405\\0030", "2405000030"), "R/2405/0030");
    // The reason is streamed so a failing run shows why nothing was delivered.
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Antrian-Thermal");
    expectTexts(job.document, kLetterhead);
    expectTexts(job.document, {{"txtNoAntrian", "B-12"},
                               {"fldNoRegistrasi", "2405000030"},
                               {"fldNoCm", "00030001"},
                               {"fldNamaPasien", "Sri Wahyuni"},
                               {"fldJk", "P"},
                               {"fldTglLahir", "15-03-2000"},
                               {"fldTglRegistrasi", "20-05-2024 09:00"},
                               {"fldAlamat", "Jl. Mawar 1"},
                               {"fldTelepon", "0812-1111"},
                               {"fldKelompokPasien", "Umum/Pribadi"},
                               {"fldRuanganPeriksa", "Poli Penyakit Dalam"},
                               {"fldDokter", "dr. Bima Santoso, Sp.PD"},
                               {"fldStatusPasien", "BARU"}});
}

// Runs the ticket lookups over several prescription and registration pairs, each either delivered
// or failing.
TEST_F(QueueTicket, CasesOfTheLookups) {
    struct Case {
        QString norec;
        QString noregis;
        bool delivered;
        QString queueNumber;
        QString patient;
    };
    // Only the prescription that is not queued fails; every other pair prints one ticket, even
    // without registration data.
    const std::vector<Case> cases = {
        {"R/2405/0030", "2405000030", true, "B-12", "Sri Wahyuni"},
        // An empty number looks up the empty number.
        {"", "2405000030", true, "A-3", "Sri Wahyuni"},
        // Two address rows still give one ticket row.
        {"R\\2405\\0030", "2405000031", true, "B-12", "Agus Salim"},
        // A registration that matches nothing: the ticket without registration data.
        {"R\\2405\\0030", "2499999999", true, "B-12", ""},
        // Not queued: no number to give, no ticket.
        {"R\\2405\\9999", "2405000030", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.norec + " " + c.noregis).toStdString());
        // The recorder is cleared for each case, so onlyJob sees only this case's job.
        recorder.clear();
        print(c.norec, c.noregis);
        EXPECT_EQ(lastOutcome().delivered, c.delivered);
        if (!c.delivered) {
            // A prescription that is not queued fails with kNoData and produces no job.
            EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        EXPECT_EQ(onlyJob().document.textOf("txtNoAntrian"), c.queueNumber);
        // An unmatched registration leaves no fldNamaPasien text at all, rather than a blank one.
        EXPECT_EQ(onlyJob().document.textsOf("fldNamaPasien"),
                  c.patient.isEmpty() ? QStringList() : QStringList{c.patient});
    }
}

// Checks that the printer chosen in one preview window is preselected in the next one and stored
// in the user settings.
TEST_F(QueueTicket, ThePrinterOfAPreviewPrintPreselectsTheNextWindow) {
    print("R/2405/0030", "2405000030", "true");
    auto shown = previews<frmCetakAntrianFarmasi>();
    ASSERT_EQ(shown.size(), 1);
    frmCetakAntrianFarmasi* first = shown.front();
    // The first preview has no stored printer, so its box starts empty.
    EXPECT_EQ(first->cboPrinter().currentText(), "");
    first->cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty()) << "an empty choice prints nothing";
    first->cboPrinter().setEditText("Antrian-Thermal");
    // After a printer is chosen, pressing again prints exactly one job to it and stores the
    // choice.
    first->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Antrian-Thermal");

    print("R/2405/0030", "2405000030", "true");
    shown = previews<frmCetakAntrianFarmasi>();
    ASSERT_EQ(shown.size(), 2);
    // The new window is the one not pressed before.
    frmCetakAntrianFarmasi* second = shown.front() == first ? shown.back() : shown.front();
    EXPECT_EQ(second->cboPrinter().currentText(), "Antrian-Thermal");
    // The choice was written to the store file set in SetUp.
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Antrian-Thermal");
}

// Fixture whose print helper runs the delegation form for one registration number and finishes the
// request.
class DelegationForm : public PharmacyTest {
protected:
    void print(QString noreg, QString view = "false") {
        report_window::beginCall();
        defaultInstance<frmCetakFormasiDelegasiPemberianObat>().Cetak(noreg, view);
        endRequest();
    }
};

// Prints every drug line of the registration's forms on the delegation form, checking the header
// fields and one value per line for each column.
TEST_F(DelegationForm, EveryDrugLineOfTheRegistrationsForms) {
    print("2405000030");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Delegasi-A4");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"fldNoCm", "00030001"},
                      {"fldNamaPasien", "Sri Wahyuni"},
                      {"fldJenisKelamin", "Perempuan"},
                      {"fldTglLahir", "15-03-2000"},
                      {"fldDpjp", "dr. Bima Santoso, Sp.PD"}});
    // There is one text per drug line, in the same order in every column.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"),
              QStringList({"Paracetamol 500 mg", "Amoxicillin 500 mg", "Metformin 500 mg"}));
    EXPECT_EQ(doc.textsOf("fldTgl"), QStringList({"20-05-2024", "21-05-2024", "22-05-2024"}));
    // Half past two in the afternoon and at night are two different times.
    EXPECT_EQ(doc.textsOf("fldJam"), QStringList({"14:30:00", "02:30:00", "08:00:00"}));
    // A time-slot letter appears only on the lines that have that slot.
    EXPECT_EQ(doc.textsOf("fldPagi"), QStringList({"P", "", "P"}));
    EXPECT_EQ(doc.textsOf("fldSiang"), QStringList({"S", "", ""}));
    EXPECT_EQ(doc.textsOf("fldSore"), QStringList({"SR", "", ""}));
    EXPECT_EQ(doc.textsOf("fldMalam"), QStringList({"M", "", ""}));
    // A line without route, pharmacy employee or nurse shows them empty.
    EXPECT_EQ(doc.textsOf("fldRute"), QStringList({"Oral", "", "Oral"}));
    EXPECT_EQ(doc.textsOf("fldPegawaiFarmasi"), QStringList({"Apt. Rina Kusuma", "", "Apt. Rina Kusuma"}));
    EXPECT_EQ(doc.textsOf("fldPerawat"), QStringList({"Ns. Dedi Irawan", "", "Ns. Dedi Irawan"}));
    // Each line with its own form's allergies.
    EXPECT_EQ(doc.textsOf("fldAlergi"), QStringList({"Penisilin", "Penisilin", "Tidak ada"}));
}

// A registration without drug forms, and an empty number, both fail with kNoData and produce no
// job.
TEST_F(DelegationForm, ARegistrationWithoutDrugFormsPrintsNothing) {
    for (const QString noreg : {"2405000031", ""}) {
        SCOPED_TRACE(noreg.toStdString());
        print(noreg);
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

// The preview preselects its printer and prints nothing until it is pressed.
TEST_F(DelegationForm, ThePreviewPreselectsItsPrinter) {
    print("2405000030", "true");
    const auto shown = previews<frmCetakFormasiDelegasiPemberianObat>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->cboPrinter().currentText(), "Delegasi-A4");
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

} // namespace
} // namespace pharmacytest
