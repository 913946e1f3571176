// The counter's prescription receipts: the receipt of a prescription or a
// sale, the chronic-medicine receipt, the cost detail of a registration and
// the older receipt, read on the documents they print.
#include "common/words/Terbilang.h"
#include "departments/pharmacy/PharmacyTexts.h"
#include "departments/pharmacy/frmCetakBuktiLayananFarmasi.h"
#include "departments/pharmacy/frmCetakBuktiLayananFarmasiAll.h"
#include "departments/pharmacy/frmCetakFarmasiApotik.h"
#include "platform/report/ReportViewer.h"
#include "tests/departments/pharmacy/PharmacyFixture.h"

#include <QComboBox>

namespace pharmacytest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Picks which form and method print() drives: Regular and Chronic are two methods of one form,
// Registration and Older each use a form of their own, and only Older is called without the
// counter argument.
enum class Receipt { Regular, Chronic, Registration, Older };

// Runs one receipt request through the form's shared default instance with a fixed counter,
// defaulting to a direct print ("false") by the given user; the tests then read lastOutcome() and
// the recorder's jobs, since nothing is returned.
void print(Receipt kind, QString key, QString view = "false", QString user = "apt.rina") {
    QString counter = "7";
    report_window::beginCall();
    switch (kind) {
    case Receipt::Regular:
        defaultInstance<frmCetakBuktiLayananFarmasi>().cetakStrukResep(key, view, user, counter);
        break;
    case Receipt::Chronic:
        defaultInstance<frmCetakBuktiLayananFarmasi>().cetakStrukResepOK(key, view, user, counter);
        break;
    case Receipt::Registration:
        defaultInstance<frmCetakBuktiLayananFarmasiAll>().cetakStrukResepAll(key, view, user, counter);
        break;
    case Receipt::Older:
        defaultInstance<frmCetakFarmasiApotik>().cetakStrukResep(key, view, user);
        break;
    }
    // Processes the pending deleteLater events so windows the request scheduled for deletion are
    // destroyed before the test inspects the outcome, the printed jobs or the open previews.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using Receipts = PharmacyTest;

// Reads one regular prescription receipt field by field, down to the item lines and the total
// written in words.
TEST_F(Receipts, APrescriptionReceipt) {
    print(Receipt::Regular, "SR-30");
    // An assertion rather than an expectation, so the test stops before onlyJob() is read when
    // nothing was delivered, and the failure message shows the stated reason.
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    // With the view argument at "false" the receipt goes straight to this named printer under the
    // report's title, without any preview window.
    EXPECT_EQ(job.printer, "Resep-Epson");
    EXPECT_EQ(job.title, "cr_RincianBiayaResep_4");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtPrintedBy", "apt.rina"},
                      {"txtNoRegistrasi", "2405000030"},
                      {"txtNoCm", "00030001"},
                      {"txtNamaPasienJk", "Sri Wahyuni ( P )"},
                      {"txtNamaPasien", "Sri Wahyuni"},
                      {"txtRuanganPasien", "Poli Penyakit Dalam"},
                      {"txtKelompokPasien", "Umum/Pribadi"},
                      {"txtDokter", "DR. BIMA SANTOSO, SP.PD"},
                      {"txtTglResep", "20-05-2024"},
                      {"txtTglResep2", "20-05-2024"},
                      // A claim flag never set is "not claimed"; not pending, no status.
                      {"txtStatKlaim", "TIDAK DIKLAIM"},
                      {"txtBillGantung", ""},
                      {"txtStatus", ""},
                      {"txtProlanis", ""},
                      {"fldNoResep", "R/2405/0030"},
                      {"fldTglLahir", "15-03-2000"},
                      {"fldAlamat", "Jl. Mawar 1"},
                      // Born 15 March 2000, registered 20 May 2024.
                      {"fldUmur", "(24 Thn 2 Bln 5 Hr)"}});
    // Recipes 1, 2 and 10 in number order; the service fee is no item line.
    EXPECT_EQ(doc.textsOf("fldRke"), QStringList({"1", "2", "10"}));
    // Each product name carries its unit after " / "; the order matches the recipe numbers checked
    // just above.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"),
              QStringList({"Paracetamol 500 mg / Tablet", "Amoxicillin 500 mg / Kapsul", "Laktosa / Gram"}));
    // Recipe 10 is the compounded line, the two others are plain.
    EXPECT_EQ(doc.textsOf("fldJenisKemasan"), QStringList({"Non Racikan", "Non Racikan", "Racikan"}));
    // Recipe 10 has quantity 0: its unit price carries the whole charge, its
    // line the charge; a line without discount or charge keeps its price.
    EXPECT_EQ(doc.textsOf("fldHargaSatuan"), QStringList({"1,050.00", "2,000.00", "3,500.00"}));
    // The registration test shows the stored unit prices as 1,000, 2,000 and 500, so the printed
    // 1,050 and 3,500 include the line's charge: for recipe 10, 500 plus its 3,000 charge gives
    // 3,500. Only recipe 1 carries a discount, of 1,000.
    EXPECT_EQ(doc.textsOf("fldTotalDiscound"), QStringList({"1,000.00", "0.00", "0.00"}));
    // Recipe 10's line total is its 3,000 charge alone, since its quantity of 0 adds nothing from
    // the unit price.
    EXPECT_EQ(doc.textsOf("fldJasa"), QStringList({"500.00", "0.00", "3,000.00"}));
    // Line totals: 9,500 + 20,000 + 3,000 = 32,500, the grand total checked next; the service fee
    // adds nothing here because it has no line.
    EXPECT_EQ(doc.textsOf("fldTotalHarga"), QStringList({"9,500.00", "20,000.00", "3,000.00"}));
    EXPECT_EQ(doc.textOf("fldGrandTotal"), "32,500.00");
    // The words spell out the 32,500 grand total between "#" marks; the expected string keeps the
    // double space before the currency word, as the ReceiptWords test does too, so any change in
    // spacing fails.
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# TIGA PULUH DUA RIBU LIMA RATUS  RUPIAH #");
}

// Table-driven checks of three more receipts; each case lists only the texts it is about, on top
// of the shared letterhead, and texts it does not list are not checked.
TEST_F(Receipts, CasesOnTheDocument) {
    struct Case {
        const char* what;
        Receipt kind;
        QString key;
        Texts texts;
        QStringList products; // fldNamaProduk, in order
        QStringList totals;   // fldTotalHarga, in order
    };
    // The sale's grand total is 5,000 + 4,100 = 9,100 over its two lines; the same prescription
    // SR-31 totals 45,000 on the regular receipt and 46,500 on the chronic one.
    const std::vector<Case> cases = {
        {"an over-the-counter sale: no registration, the invoice date as birth date, null discount and "
         "charge as 0",
         Receipt::Regular,
         "NonLayananSP-OB1",
         {{"txtNoRegistrasi", "-"},
          {"txtNoCm", "-"},
          {"txtNamaPasienJk", "Pembeli Umum"},
          {"txtKelompokPasien", "Umum/Pribadi"},
          {"txtRuanganPasien", "Apotek Rawat Jalan"},
          {"txtDokter", "Apt. Rina Kusuma"},
          {"txtStatKlaim", ""},
          {"txtBillGantung", ""},
          {"txtStatus", ""},
          {"txtTglResep", "21-05-2024"},
          {"fldNoResep", "OB2405000001"},
          {"fldTglLahir", "21-05-2024"},
          {"fldAlamat", "Klinik Sehat"},
          {"fldUmur", ""},
          {"fldGrandTotal", "9,100.00"},
          {"txtTerbilang", "# SEMBILAN RIBU SERATUS  RUPIAH #"}},
         {"Paracetamol 500 mg", "Amoxicillin 500 mg"},
         {"5,000.00", "4,100.00"}},
        {"a BPJS chronic prescription, claimed and pending, of a patient with two addresses",
         Receipt::Regular,
         "SR-31",
         {{"txtStatus", "INACBG"},
          {"txtStatKlaim", "DIKLAIM"},
          {"txtBillGantung", "BILL GANTUNG"},
          {"txtKelompokPasien", "BPJS Kesehatan"},
          {"fldAlamat", "Jl. Kenanga 2"},
          {"txtProlanis", ""}},
         {"Metformin 500 mg / Tablet"},
         {"45,000.00"}},
        {"the chronic-medicine lines: the programme mark, the prescriber as doctor",
         Receipt::Chronic,
         "SR-31",
         {{"txtProlanis", "/ PROLANIS"},
          {"txtKelompokPasien", "BPJS"},
          {"txtDokter", "dr. Hana Pratiwi"},
          {"txtNoRegistrasi", "2405000031"},
          {"txtNamaPasienJk", "Agus Salim ( L )"},
          {"txtTglResep2", "20-05-2024"},
          // Not set by the chronic receipt: the template's own (empty) texts.
          {"txtStatus", ""},
          {"txtNamaPasien", ""},
          {"fldHargaSatuan", "1,550.00"},
          {"fldJasa", ""},
          {"fldGrandTotal", "46,500.00"},
          {"txtTerbilang", "# EMPAT PULUH ENAM RIBU LIMA RATUS  RUPIAH #"}},
         {"Metformin 500 mg / Tablet"},
         {"46,500.00"}},
    };
    // Each case is printed afresh: the trace names the case in any failure, and clearing the
    // recorder first keeps onlyJob() from seeing the previous case's job.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        print(c.kind, c.key);
        // A failed assertion returns from the whole test, so the later cases are then not checked.
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        const auto& doc = onlyJob().document;
        expectTexts(doc, kLetterhead);
        expectTexts(doc, c.texts);
        EXPECT_EQ(doc.textsOf("fldNamaProduk"), c.products);
        EXPECT_EQ(doc.textsOf("fldTotalHarga"), c.totals);
    }
}

// For each receipt kind, a key that matches no line must end in the no-data outcome with no print
// job.
TEST_F(Receipts, AKeyThatSelectsNoLinePrintsNothing) {
    struct Case {
        Receipt kind;
        QString key;
    };
    // The empty key and unknown numbers such as SR-99 land here too; on the older receipt the
    // all-capitals prefix finds no sale either, while the mixed-case key prints in its own test.
    const std::vector<Case> cases = {
        // The prefix counts only in its own letter case: this is a prescription key.
        {Receipt::Regular, "nonlayananSP-OB1"},
        {Receipt::Regular, "SR-99"},
        {Receipt::Regular, ""},
        // SR-30 has no chronic-medicine lines.
        {Receipt::Chronic, "SR-30"},
        // A prescription key is no registration number; SR-31's only prescription is pending.
        {Receipt::Registration, "SR-30"},
        {Receipt::Registration, "2405000031"},
        {Receipt::Older, "SR-99"},
        {Receipt::Older, "NONLAYANANSP-OB1"},
    };
    // The recorder is not cleared between cases: since no case may print, a job left from any
    // earlier case also fails the emptiness check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        print(c.kind, c.key);
        EXPECT_FALSE(lastOutcome().delivered);
        // Each refusal must name kNoData as its reason.
        EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

// The registration's cost detail gathers the lines of all its prescriptions into one document,
// printed on a printer of its own.
TEST_F(Receipts, TheCostDetailOfARegistration) {
    print(Receipt::Registration, "2405000030");
    ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    // A different printer from the one the single-prescription receipt uses.
    EXPECT_EQ(job.printer, "Rincian-Obat");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtNoRegistrasi", "2405000030"},
                      {"txtNamaPasienJk", "Sri Wahyuni ( P )"},
                      {"txtKelompokPasien", "Umum/Pribadi"},
                      {"txtDokter", "dr. Hana Pratiwi"},
                      {"txtPrintedBy", "apt.rina"},
                      {"fldGrandTotal", "36,500.00"},
                      {"txtTerbilang", "# TIGA PULUH ENAM RIBU LIMA RATUS  RUPIAH #"}});
    // Recipe order across the prescriptions; the one pending as a bill is left
    // out, the one whose flag was never set is not; the fee never shows.
    EXPECT_EQ(doc.textsOf("fldRke"), QStringList({"1", "2", "3", "10"}));
    // Lines come in recipe order even when that interleaves prescriptions: recipe 3 from
    // R/2405/0035 sits between recipes 2 and 10 of R/2405/0030.
    EXPECT_EQ(doc.textsOf("fldNoResep"),
              QStringList({"R/2405/0030", "R/2405/0030", "R/2405/0035", "R/2405/0030"}));
    // Each line carries its own prescription's claim flag, so one registration can mix claimed and
    // unclaimed lines.
    EXPECT_EQ(doc.textsOf("fldIsKlaim"),
              QStringList({"TIDAK DIKLAIM", "TIDAK DIKLAIM", "DIKLAIM", "TIDAK DIKLAIM"}));
    // The stored unit price; quantity 0 has no case of its own.
    EXPECT_EQ(doc.textsOf("fldHargaSatuan"), QStringList({"1,000.00", "2,000.00", "1,000.00", "500.00"}));
    // The line totals 9,500 + 20,000 + 4,000 + 3,000 give the 36,500 grand total; recipe 10 keeps
    // its stored 500 unit price here yet still totals 3,000.
    EXPECT_EQ(doc.textsOf("fldTotalHarga"), QStringList({"9,500.00", "20,000.00", "4,000.00", "3,000.00"}));
}

// The older receipt form prints prescriptions and sales with the service fee as a line of its own,
// and shows the phone and destination objects for the OB sale but not for the other sale or the
// prescription.
TEST_F(Receipts, TheOlderReceiptListsEveryLine) {
    struct Case {
        const char* what;
        QString key;
        Texts texts;
        QStringList products;
        QStringList totals;
        // Whether the four phone and destination objects must exist in the document.
        bool saleObjects;
    };
    // For SR-30 the older receipt totals 37,500: the regular receipt's 32,500 plus the 5,000
    // service fee line the regular receipt leaves out; the OB sale likewise gains a 3,000 fee line
    // after its two items.
    const std::vector<Case> cases = {
        {"a prescription: all its lines, the age to the registration date, no guarantor",
         "SR-30",
         {{"txtNoRegistrasi", "2405000030"},
          {"txtNamaPasienJk", "Sri Wahyuni ( P )"},
          {"txtNamaRuangan", "Apotek Rawat Jalan"},
          {"txtPenjamin", "-"},
          {"txtNamaLengkap", "dr. Hana Pratiwi"},
          {"txtUmur", "24 thn 2 bln 5 hari"},
          {"fldNoResep", "R/2405/0030"},
          {"fldGrandTotal", "37,500.00"}},
         {"Paracetamol 500 mg / Tablet", "Jasa Pelayanan Resep / Tablet", "Amoxicillin 500 mg / Kapsul",
          "Laktosa / Gram"},
         {"9,500.00", "5,000.00", "20,000.00", "3,000.00"},
         false},
        {"an OB sale: its phone (none) and destination, no age",
         "NonLayananSP-OB1",
         {{"txtNoRegistrasi", "-"},
          {"txtNamaPasienJk", "Pembeli Umum"},
          {"txtNamaLengkap", "Apt. Rina Kusuma"},
          {"txtPenjamin", "-"},
          {"txtUmur", ""},
          {"txtTelepon", "-"},
          {"txtTujuan", "Klinik Sehat"}},
         {"Paracetamol 500 mg", "Amoxicillin 500 mg", "Jasa Pelayanan Resep"},
         {"5,000.00", "4,100.00", "3,000.00"},
         true},
        {"a sale of another number hides the sale's objects",
         "NonLayananSP-NL2",
         {{"txtNamaPasienJk", "CV Sentosa"}, {"txtPenjamin", "CV Sentosa"}},
         {"Metformin 500 mg"},
         {"4,500.00"},
         false},
    };
    // Each case prints afresh on the same printer, and the user and the version text are checked
    // on every document.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        print(Receipt::Older, c.key);
        ASSERT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        const auto& job = onlyJob();
        EXPECT_EQ(job.printer, "Resep-Epson");
        const auto& doc = job.document;
        expectTexts(doc, kLetterhead);
        expectTexts(doc, c.texts);
        expectTexts(doc, {{"txtPrintedBy", "apt.rina"}, {"txtVersi", kVersion}});
        EXPECT_EQ(doc.textsOf("fldNamaProduk"), c.products);
        EXPECT_EQ(doc.textsOf("fldTotalHarga"), c.totals);
        // hasItem asks whether the object is in the document at all, not what it says, so for the
        // other cases these objects are absent, not merely empty.
        for (const char* object : {"lblTelepon", "txtTelepon", "lblTujuan", "txtTujuan"})
            EXPECT_EQ(doc.hasItem(object), c.saleObjects) << object;
    }
}

// A view value other than exactly "false" opens a preview instead of printing; printing then waits
// for a printer to be chosen in that window.
TEST_F(Receipts, APreviewPrintsOnlyOnAChosenPrinter) {
    print(Receipt::Regular, "SR-30", "False");
    // The call counts as delivered although no job exists yet.
    ASSERT_TRUE(lastOutcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // Exactly one preview window of this form is open after the call.
    const auto shown = previews<frmCetakBuktiLayananFarmasi>();
    ASSERT_EQ(shown.size(), 1);
    frmCetakBuktiLayananFarmasi& window = *shown.front();
    // Nothing preselected; an empty choice prints nothing.
    EXPECT_EQ(window.cboPrinter().currentText(), "");
    // Clicking print with the empty choice adds no job.
    window.cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // The combo box takes typed text, so a printer can be set without choosing from a list; one
    // click then makes exactly one job on it.
    window.cboPrinter().setEditText("Resep-Epson");
    window.cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, "Resep-Epson");
    // A second preview opens a window of its own beside the first.
    print(Receipt::Regular, "SR-31", "");
    // The first window stays open, so the count rises to two.
    EXPECT_EQ(previews<frmCetakBuktiLayananFarmasi>().size(), 2);
}

// totalWords gives an empty string for a missing total, whether the variant is invalid or a null
// double.
TEST(ReceiptWords, ATotalWithoutValueLeavesTheWordsEmpty) {
    EXPECT_EQ(pharmacy::totalWords(QVariant()), "");
    EXPECT_EQ(pharmacy::totalWords(QVariant(QMetaType::fromType<double>())), "");
    // Zero is written as its word alone between the marks, with no currency word, unlike 1,500
    // below.
    EXPECT_EQ(pharmacy::totalWords(0.0), "# NOL #");
    EXPECT_EQ(pharmacy::totalWords(1500.0), "# SERIBU LIMA RATUS  RUPIAH #");
}

} // namespace
} // namespace pharmacytest
