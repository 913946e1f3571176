// The insured-patient, guaranteed-class and drugs bills against the test
// database: their own line rules, totals and words, and their printers.
#include "departments/billdetails/frmCRCetakRincianBiayaBPJS.h"
#include "departments/billdetails/frmCRCetakRincianBiayaObat.h"
#include "departments/billdetails/frmCRCetakRincianBiaya_kelasdijamin.h"
#include "tests/departments/billdetails/BillTestSupport.h"

#include <QComboBox>

#include <map>

using billtest::BillTest;
using platform::document::RenderedDocument;

namespace {

using testsupport::department::expectTexts;
using testsupport::department::Texts;

// --- insured-patient bill --------------------------------------------------------------

class BpjsBill : public BillTest {
protected:
    const RenderedDocument& bill(const QString& noreg, const QString& nostruk = {}) {
        // Clearing the recorder first leaves printed() with only this call's job.
        recorder.clear();
        call<frmCRCetakRincianBiayaBPJS>(&frmCRCetakRincianBiayaBPJS::CetakRincianBiaya, noreg, nostruk);
        return printed();
    }
};

TEST_F(BpjsBill, ListsEveryDatedLineAndWritesTheirSum) {
    // The rule does not apply to this bill: both receipt numbers must give the same document.
    for (const QString nostruk : {"", "TOTALTOTALTOTAL"}) {
        SCOPED_TRACE(nostruk.toStdString());
        const RenderedDocument& doc = bill(billtest::kBpjsStay, nostruk);
        // Administration, stamp duty, the ambulance fare and the nameless line
        // stay; only the undated line goes.
        EXPECT_EQ(doc.textsOf("fldnamaproduk"),
                  QStringList({"Konsultasi Dokter Spesialis", "Obt Amlodipin 10 mg", "Obt Metformin 500 mg",
                               "Biaya Administrasi", "Biaya Materai", "TARIF AMBULAN Dalam Kota",
                               "Laboratorium Darah Lengkap", "Rontgen Thorax", ""}));
        // 657,500 is the sum of the listed lines: 150000 + 30000 + 10000 + 6000 + 250000 + 6000 +
        // 85000 + 120000 + 500. The undated 50000 is left out. The amount due and the upper-cased
        // "kasir01" come straight from the fixture and the call.
        expectTexts(doc, {{"fldTotalA", "657,500.00"},
                          {"txtTerbilang", "# ENAM RATUS LIMA PULUH TUJUH RIBU LIMA RATUS  RUPIAH #"},
                          // No rule on this bill: the deposit stays.
                          {"fldDeposit", "500,000.00"},
                          {"fldDiskonJasaMedis", "6,000.00"},
                          {"fldDiskonLain", "2,500.00"},
                          {"fldKonstanta1", "0.00"},
                          {"fldTotalHarusDibayar", "363,400.00"},
                          {"fldnamakamar", "-"},
                          {"txtDicetakOleh", "KASIR01"}});
        // No letterhead and no SEP number.
        EXPECT_FALSE(doc.hasItem("txtNamaRs"));
        EXPECT_FALSE(doc.hasItem("txtNoSep"));
    }
}

TEST_F(BpjsBill, WordsKeepTheDecimals) {
    const RenderedDocument& doc = bill(billtest::kHalfDown);
    // The 2500.5 total keeps its half as KOMA LIMA in the words.
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# DUA RIBU LIMA RATUS  KOMA LIMA  RUPIAH #");
}

TEST_F(BpjsBill, NoLinesStillFillsTheAmounts) {
    const RenderedDocument& doc = bill(billtest::kNoLines);
    // Registration 2 has no lines, so no line item is printed, yet the amounts still read zero and
    // the words still read the bare " RUPIAH".
    EXPECT_FALSE(doc.hasItem("fldnamaproduk"));
    expectTexts(doc, {{"fldDeposit", "0.00"}, {"fldDiskonLain", "0.00"}, {"txtTerbilang", "#  RUPIAH #"}});
}

// --- guaranteed-class bill -----------------------------------------------------------

class GuaranteedClassBill : public BillTest {
protected:
    const RenderedDocument& bill(const QString& noreg, const QString& nostruk = {}) {
        recorder.clear();
        call<frmCRCetakRincianBiaya_kelasdijamin>(&frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya,
                                                  noreg, nostruk);
        return printed();
    }
};

TEST_F(GuaranteedClassBill, TotalsShares) {
    struct Case {
        QString noreg;
        Texts texts;
    };
    // txtTotal rounds half to even: 2500.5 prints 2,500.00 and 2501.5 prints 2,502.00. The words
    // follow the class total of 2000, not the bill's amount.
    const std::vector<Case> cases = {
        // A half goes to the even neighbour; no "Rp. " on this bill.
        {billtest::kHalfDown,
         {{"txtTotal", "2,500.00"},
          {"txtBagianRekanan", "0.00"},
          {"txtBagianPasien", "2,500.50"},
          {"txtJumlahLain1", "0.00"},
          {"txtJumlahLain2", "0.00"},
          {"txtTerbilang", "# DUA RIBU  RUPIAH #"},
          {"fldnama_kelasasal", "Kelas III"},
          {"fldtotal_kelasasal", "2,000.00"}}},
        // A negative amount due is never printed.
        {billtest::kHalfUp, {{"txtTotal", "2,502.00"}, {"txtBagianPasien", "0.00"}}},
        {billtest::kPartner, {{"txtBagianRekanan", "250,000.00"}, {"txtTotal", "30,000.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noreg.toStdString());
        expectTexts(bill(c.noreg), c.texts);
    }
}

TEST_F(GuaranteedClassBill, KeepsAmbulanceFaresAndIgnoresTheRule) {
    const RenderedDocument& doc = bill(billtest::kBpjsStay, "TOTALTOTALTOTAL");
    EXPECT_EQ(doc.textsOf("fldnamaproduk"),
              QStringList({"Konsultasi Dokter Spesialis", "Obt Amlodipin 10 mg", "Obt Metformin 500 mg",
                           "TARIF AMBULAN Dalam Kota", "Laboratorium Darah Lengkap", "Rontgen Thorax"}));
    // 641,000 is the BPJS stay's 657,500 without administration (10000), stamp duty (6000) and the
    // nameless 500. The words follow the 120000 class total of the consultation.
    expectTexts(doc, {{"fldDeposit", "500,000.00"},
                      {"txtTotal", "641,000.00"},
                      {"fldJumlahKelasAsal", "120,000.00"},
                      {"txtTerbilang", "# SERATUS DUA PULUH RIBU  RUPIAH #"},
                      {"txtNoSep", "0301R0010224V000123"},
                      {"txtTempat", "Velmara, "},
                      {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"}});
}

// --- drugs and consumables bill ------------------------------------------------------

class DrugsBill : public BillTest {
protected:
    const RenderedDocument& bill(const QString& noreg, const QString& nostruk = {}) {
        recorder.clear();
        call<frmCRCetakRincianBiayaObat>(&frmCRCetakRincianBiayaObat::CetakRincianBiayaObat, noreg, nostruk);
        return printed();
    }
};

// Only lines with a prescriber, a date and no administration are listed, and each shown name drops
// its first four characters.
TEST_F(DrugsBill, ListsThePrescribedLinesOncePerServiceLine) {
    const RenderedDocument& doc = bill(billtest::kPrescriptions);
    // The rows come in the database's order: compare them as a set.
    const QStringList names = doc.textsOf("fldnamaproduk");
    const QStringList quantities = doc.textsOf("fldjumlah");
    const QStringList totals = doc.textsOf("fldtotal");
    ASSERT_EQ(names.size(), 5);
    std::map<QString, std::pair<QString, QString>> lines;
    for (int i = 0; i < names.size(); ++i)
        lines[names[i]] = {quantities.value(i), totals.value(i)};
    // Chronic lines of a BPJS patient count 7 of 30 days. Amlodipin's two bill lines give 30 x
    // 1000 x 7 / 30 = 7000 each, so 14000. Metformin gives 10 x 600 x 7 / 30 = 1400.
    const std::map<QString, std::pair<QString, QString>> expected = {
        // Two bill lines of one service: one line, quantities and 7/30 totals summed.
        {"Amlodipin 10 mg", {"60", "14,000.00"}},
        {"Paracetamol 500 mg", {"10", "5,000.00"}},
        // A name of four characters loses them all.
        {"", {"2", "200.00"}},
        // iskronis null keeps the back end's total.
        {"Vitamin B Kompleks", {"30", "30,000.00"}},
        // 10 x 7 / 30 x 600 in numeric arithmetic, not 2 x 600.
        {"Metformin 500 mg", {"10", "1,400.00"}},
    };
    EXPECT_EQ(lines, expected);
    for (const QString& prescriber : doc.textsOf("fldpenulisresep"))
        EXPECT_EQ(prescriber, "-");
    // "Instalasi Farmasi Rawat Jalan" is cut to its first ten characters.
    EXPECT_TRUE(doc.textsOf("fldruangantindakan").contains("Instalasi "));
    // 50,600 is 14000 + 5000 + 200 + 30000 + 1400. The 10,000 medical discount is D71 on the
    // consultation, which the list leaves out.
    expectTexts(doc, {{"fldJumlahObat", "50,600.00"},
                      {"fldDeposit", "0.00"},
                      {"fldDiskonJasaMedis", "10,000.00"},
                      {"fldDiskonLain", "0.00"},
                      {"txtNoSep", "0301R0010224V000777"},
                      {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"txtDicetakOleh", "KASIR01"},
                      {"fldnamakamar", "-"}});
    // No place line on this bill, and the user is the database's.
    EXPECT_FALSE(doc.hasItem("txtTempat"));
    // fldUser shows the fixture's database user, not the "kasir01" the call passes.
    EXPECT_EQ(doc.textOf("fldUser"), billtest::BillTest::values.user);
}

TEST_F(DrugsBill, ChronicMedicineOfAnotherPatientKeepsItsTotal) {
    // Registration 4 is in patient group 1, not BPJS, so its chronic Simvastatin keeps 30 x 1000.
    const RenderedDocument& doc = bill(billtest::kPartner);
    EXPECT_EQ(doc.textsOf("fldnamaproduk"), QStringList({"Simvastatin 20 mg"}));
    EXPECT_EQ(doc.textsOf("fldtotal"), QStringList({"30,000.00"}));
    EXPECT_FALSE(doc.hasItem("txtNoSep"));
}

TEST_F(DrugsBill, TotalTotalTotalRule) {
    struct Case {
        QString nostruk;
        bool rule;
    };
    for (const Case& c : {Case{"TOTALTOTALTOTAL", true}, Case{"totaltotaltotal", false}}) {
        SCOPED_TRACE(c.nostruk.toStdString());
        const RenderedDocument& doc = bill(billtest::kBpjsStay, c.nostruk);
        // Under the exact rule the deposit prints as zero and the section with the amount due is
        // left out; the lower-case text changes neither.
        EXPECT_EQ(doc.textOf("fldDeposit"), c.rule ? "0.00" : "500,000.00");
        EXPECT_EQ(doc.hasItem("fldTotalHarusDibayar"), !c.rule) << "Section11";
        QStringList names = doc.textsOf("fldnamaproduk");
        names.sort();
        // Sorted because the row order is the database's: only Amlodipin and Metformin have a
        // prescriber on this stay.
        EXPECT_EQ(names, QStringList({"Amlodipin 10 mg", "Metformin 500 mg"}));
    }
}

TEST_F(DrugsBill, PrintsOnItsOwnPrinterAndPreviewsWithTheBillPrinter) {
    // The view argument defaults to "false", which prints at once.
    call<frmCRCetakRincianBiayaObat>(&frmCRCetakRincianBiayaObat::CetakRincianBiayaObat,
                                     billtest::kPrescriptions);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, billtest::kDrugBillPrinter);

    recorder.clear();
    // "False" with a capital letter opens a preview instead of printing.
    call<frmCRCetakRincianBiayaObat>(&frmCRCetakRincianBiayaObat::CetakRincianBiayaObat,
                                     billtest::kPrescriptions, {}, "kasir01", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmCRCetakRincianBiayaObat>();
    ASSERT_EQ(shown.size(), 1);
    // The preview preselects the bill printer, not the drugs printer the direct print used.
    EXPECT_EQ(shown[0]->cboPrinter().currentText(), billtest::kBillPrinter);
    // The preview's print button prints on the printer the list names.
    shown[0]->cboPrinter().setCurrentText("PDF");
    shown[0]->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, "PDF");
}

TEST_F(BpjsBill, PrintsOnTheBillPrinter) {
    call<frmCRCetakRincianBiayaBPJS>(&frmCRCetakRincianBiayaBPJS::CetakRincianBiaya, billtest::kBpjsStay);
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs()[0].printer, billtest::kBillPrinter);
    // The recorder is not cleared between the two calls, so the second job is at index 1.
    call<frmCRCetakRincianBiaya_kelasdijamin>(&frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya,
                                              billtest::kBpjsStay);
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[1].printer, billtest::kBillPrinter);
}

} // namespace
