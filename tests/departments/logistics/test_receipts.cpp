// The goods-receipt proofs and the receipt recap: every line of a receipt,
// the amount in words, the signatories, the first line of the short sheet
// and the period of the recap.
#include "departments/logistics/ReceiptProofs.h"
#include "departments/logistics/ReceiptRecap.h"
#include "tests/departments/logistics/LogisticsFixture.h"

namespace logisticstest {
namespace {

using Receipts = LogisticsTest;
using report_window::kNoData;

// Turns UTF-8 text into a QString for the text arguments passed to the proof form.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Fixture for the proof form; every test here prints through printProof.
class ReceiptProof : public LogisticsTest {
protected:
    // Defaults: receiver key "1", acknowledging key "2", no handing-over officer and view "false".
    // The form gets view and key, then the three officer keys, then the three job titles that
    // print as txtJabatan1, txtJabatan2 and txtJabatanMengetahui, and last the user that prints as
    // txtPrintedBy.
    report_window::CallOutcome printProof(QString key, QString penerima = "1", QString penyerah = "",
                                          QString mengetahui = "2", QString view = "false") {
        return print<frmCetakBuktiPenerimaanBarang2>(
            &frmCetakBuktiPenerimaanBarang2::Cetak, view, key, penerima, penyerah, mengetahui,
            s("Penerima Barang"), s("Penyerah Barang"), s("Kepala Gudang"), s("x"), s("sri.gudang"));
    }
};

TEST_F(ReceiptProof, EveryLineOfTheReceiptPrintsAndCountsInTheWords) {
    const auto outcome = printProof("TR-1");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Gudang-A4");
    EXPECT_EQ(job.title, "cr_BuktiPenerimaanBarang");
    // The two equal lines both print: 150,000 + 150,000 + 250,000 - 25,000 discount, plus 10% VAT.
    EXPECT_EQ(job.document.textsOf("fldNamaProduk"), QStringList({"Kasa", "Kasa", "Spuit"}));
    // Each line total includes the VAT: 150,000 x 1.1 = 165,000, and (250,000 - 25,000) x 1.1 =
    // 247,500. The three add up to the 577,500 of fldSumTotal below.
    EXPECT_EQ(job.document.textsOf("fldTotal"), QStringList({"165,000.00", "165,000.00", "247,500.00"}));
    // A line without a batch number prints a dash.
    EXPECT_EQ(job.document.textsOf("fldNoBatch"), QStringList({"B1", "B1", "-"}));
    expectTexts(job.document,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                 {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                 {"txtPrintedBy", "sri.gudang"},
                 {"fldNoStruk", "RS/1"},
                 {"fldRekanan", "PT Medika"},
                 {"fldGudang", "GF - Gudang Farmasi"},
                 {"fldAsalProduk", "APBD"},
                 {"fldNoSppb", "-"},
                 {"fldNoKontrak", "K-1"},
                 {"fldTglKontrak", "20-02-2024"},
                 {"fldTglRealisasi", "10-03-2024"},
                 {"fldTglRealisasi2", "10-03-2024"},
                 {"fldSumTotal", "577,500.00"},
                 {"txtTerbilang", "# LIMA RATUS TUJUH PULUH TUJUH RIBU LIMA RATUS  RUPIAH #"},
                 {"txtJabatan1", "Penerima Barang"},
                 {"txtJabatan2", "Penyerah Barang"},
                 {"txtJabatanMengetahui", "Kepala Gudang"},
                 {"txtNamaPenerima", "Ana Gudang"},
                 {"txtNipPenerima", "NIP. 111"},
                 // no NIP stored: nothing after "NIP. "
                 {"txtNamaMengetahui", "Budi Kepala"},
                 {"txtNipMengetahui", "NIP. "},
                 // no officer given
                 {"txtNamaPenyerah", "-"},
                 {"txtNipPenyerah", "NIP. -"}});
}

TEST_F(ReceiptProof, AReceiptRealisedInTwoStagesListsEachLineOnceWithItsLatestDate) {
    const auto outcome = printProof("TR-7");
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& doc = onlyJob().document;
    // 10 x 20,000 and 4 x 25,000: 300,000, however many stages realised it.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"), QStringList({"Kasa", "Spuit"}));
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"200,000.00", "100,000.00"}));
    // The subtotal equals the total, so the total adds nothing to the two lines. Both realisation
    // dates show the later stage's date.
    expectTexts(doc, {{"fldSumSubtotal", "300,000.00"},
                      {"fldSumTotal", "300,000.00"},
                      {"txtTerbilang", "# TIGA RATUS RIBU  RUPIAH #"},
                      {"fldTglRealisasi", "15-08-2023"},
                      {"fldTglRealisasi2", "15-08-2023"}});
}

TEST_F(ReceiptProof, OfficersKeysAndAmounts) {
    // One printProof call per case; texts holds only the fields that case checks.
    struct Case {
        const char* what;
        QString key, penerima, penyerah, mengetahui;
        bool delivered;
        Texts texts;
    };
    // Receiver 999 has no employee row and the acknowledger is empty, so both print "-" and "NIP.
    // -". Officer 3 has NIP 333 but no name, so only the name is a dash. TR-4 has no lines but
    // still prints its header, with no amount in its words. TR-BIG's amount is too long for the
    // words. TR-99 selects no receipt.
    const std::vector<Case> cases = {
        {"an officer without an employee row, one without a name",
         "TR-1",
         "999",
         "3",
         "",
         true,
         {{"txtNamaPenerima", "-"},
          {"txtNipPenerima", "NIP. -"},
          {"txtNamaPenyerah", "-"},
          {"txtNipPenyerah", "NIP. 333"},
          {"txtNamaMengetahui", "-"},
          {"txtNipMengetahui", "NIP. -"}}},
        {"a receipt without lines prints its header",
         "TR-4",
         "",
         "",
         "",
         true,
         {{"fldNoStruk", "RS/4"}, {"fldGudang", "-"}, {"fldRekanan", "-"}, {"txtTerbilang", "#  RUPIAH #"}}},
        {"an amount over 15 characters",
         "TR-BIG",
         "",
         "",
         "",
         true,
         {{"txtTerbilang", "# (maksimal 15 digit) #"}}},
        {"a key that selects nothing", "TR-99", "", "", "", false, {}},
    };
    for (const Case& c : cases) {
        // Tags every failure inside the loop with the case's description.
        SCOPED_TRACE(c.what);
        const auto outcome = printProof(c.key, c.penerima, c.penyerah, c.mengetahui);
        EXPECT_EQ(outcome.delivered, c.delivered) << outcome.reason.toStdString();
        // A refused print must answer kNoData and record no job. The continue skips onlyJob, which
        // would have no job to read.
        if (!c.delivered) {
            EXPECT_EQ(outcome.reason, kNoData);
            EXPECT_TRUE(recorder.jobs().isEmpty());
            continue;
        }
        expectTexts(onlyJob().document, c.texts);
    }
}

// amountInWords is called directly on a QVariant amount, without printing anything.
TEST_F(ReceiptProof, TheAmountGoesToTheWordsAsPlainDecimalText) {
    struct Case {
        QVariant amount;
        QString words;
    };
    // 1500.5 shows how a fraction is spoken, as KOMA. 1e14 has 15 digits and still fits, while
    // 1e15 has 16 and gets the limit text. A null QVariant leaves only the two hash marks.
    const std::vector<Case> cases = {
        {577500.0, "# LIMA RATUS TUJUH PULUH TUJUH RIBU LIMA RATUS  RUPIAH #"},
        {1500.5, "# SERIBU LIMA RATUS  KOMA LIMA  RUPIAH #"},
        // a number a double would write with an exponent
        {1e14, "# SERATUS TRILYUN  RUPIAH #"},
        {1e15, "# (maksimal 15 digit) #"},
        {QVariant(), "#  #"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmCetakBuktiPenerimaanBarang2::amountInWords(c.amount), c.words)
            << c.amount.toString().toStdString();
}

TEST_F(Receipts, TheDetailSheetShowsTheFirstLineAndHidesThePatientLabels) {
    // This sheet takes key, view and user in that order, unlike the proof, which takes view first.
    QString key = "TR-1", view = "false", user = "sri.gudang";
    const auto outcome =
        print<frmCetakBuktiPenerimaanBarang>(&frmCetakBuktiPenerimaanBarang::Cetak, key, view, user);
    ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Gudang-A4");
    // Only one fldNoResep text: the sheet carries just the first receipt line.
    EXPECT_EQ(job.document.textsOf("fldNoResep").size(), 1);
    expectTexts(job.document, {{"fldNoResep", "RS/1"},
                               {"txtRuanganPasien", "Gudang Farmasi"},
                               {"txtNamaRuangan", "Gudang Farmasi"},
                               {"txtPenjamin", "PT Medika"},
                               {"txtPrintedBy", "sri.gudang"},
                               {"txtVersi", kVersion}});
    // These patient labels must produce no text at all on this goods sheet.
    for (const char* hidden :
         {"txtLblNoRegistrasi", "txtLblUmur", "txtLblTglLahir", "txtLblDokter", "txtLblRke", "txtLblKemasan"})
        EXPECT_TRUE(job.document.textsOf(hidden).isEmpty()) << hidden;

    // Without lines, or without a receipt, nothing prints.
    for (QString none : {QString("TR-4"), QString("TR-99")}) {
        // Unlike the proof, which prints TR-4's header, this sheet refuses a receipt without
        // lines, just as it refuses one that does not exist.
        const auto missing =
            print<frmCetakBuktiPenerimaanBarang>(&frmCetakBuktiPenerimaanBarang::Cetak, none, view, user);
        EXPECT_FALSE(missing.delivered) << none.toStdString();
        EXPECT_EQ(missing.reason, kNoData);
        EXPECT_TRUE(recorder.jobs().isEmpty());
    }
}

TEST_F(Receipts, TheRecapListsTheRsDocumentsOfTheWholePeriod) {
    struct Case {
        QString from, to;
        QStringList numbers;
    };
    // A bare date as the to-value takes in the whole day, so rs/2 at 18:00 is included, while a
    // cut at 12:00 leaves it out. A period without documents still delivers, with no numbers.
    const std::vector<Case> cases = {
        // rs/2 at 18:00 on the last day; RS/4 without lines gives one row; FK/3 holds no "RS".
        // (sorted: capitals first)
        {"2024-03-01", "2024-03-31", {"RS/1", "RS/1", "RS/1", "RS/4", "rs/2"}},
        {"2024-03-01", "2024-03-31 23:59", {"RS/1", "RS/1", "RS/1", "RS/4", "rs/2"}},
        {"2024-03-01", "2024-03-31 12:00", {"RS/1", "RS/1", "RS/1", "RS/4"}},
        {"2024-03-06", "2024-03-14", {}},
    };
    for (const Case& c : cases) {
        QString from = c.from, to = c.to, view = "false", user = "sri.gudang";
        const auto outcome =
            print<frmCetakRekapPenerimaanBarang>(&frmCetakRekapPenerimaanBarang::Cetak, from, to, view, user);
        // Even the empty period is delivered, unlike the detail sheet, which answers kNoData.
        ASSERT_TRUE(outcome.delivered) << outcome.reason.toStdString();
        const auto& document = onlyJob().document;
        QStringList numbers = document.textsOf("fldNoStruk");
        // Sorted because the test checks which numbers appear, not the order they print in.
        numbers.sort();
        EXPECT_EQ(numbers, c.numbers) << c.to.toStdString();
        // Only the full-period cases have five rows. In those, each of RS/1's three lines repeats
        // the document's total of 580,000.00.
        if (c.numbers.size() == 5) {
            EXPECT_EQ(document.textsOf("fldTotalHarusDibayar").count("580,000.00"), 3) << "repeats per line";
            EXPECT_TRUE(document.textsOf("fldProduk").contains("SP-2 - Spuit"));
            EXPECT_TRUE(document.textsOf("fldHarga").contains("2,475.00")) << "price less discount plus VAT";
        }
    }
}

} // namespace
} // namespace logisticstest
