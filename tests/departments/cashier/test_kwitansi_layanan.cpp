// The three service receipts: the payment receipt, the receivable receipt and
// the ambulance receipt.
#include "common/words/Terbilang.h"
#include "departments/cashier/frmKwitansiLayanan.h"
#include "departments/cashier/frmKwitansiLayananNonLayanan.h"
#include "departments/cashier/frmKwitansiLayananPiutang.h"
#include "tests/departments/cashier/test_documents_fixture.h"

#include <QLocale>

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// One helper serves all three receipt windows through the same five-argument Cetak call, with a
// fixed description and a fixed fifth argument. Deferred deletions are flushed afterwards, so
// windows scheduled for deletion are gone before the test inspects results.
template <class Window> void printReceipt(QString key, QString view = "false", QString user = "kasir01") {
    QString keterangan = "Pembayaran", fifth = "x";
    report_window::beginCall();
    defaultInstance<Window>().Cetak(key, keterangan, user, fifth, view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// All three receipts share this letterhead, including the version text, so each test checks it
// with one call.
const Texts kLetterhead = {
    {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
    {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
    {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
    {"txtTempat", "Velmara, "},
    {"txtVersi", kVersion},
};

using KwitansiLayanan = DocumentTest;

// The payment receipt goes to the Kw-Rajal printer. Its two prepared lines of 150 and 100 make
// 250, which is raised to 300 by a rounding of 50. Of the 500 received, 250 comes back as change.
// The words state 250, not 300.
TEST_F(KwitansiLayanan, PaymentReceiptWithItsPreparedLines) {
    printReceipt<frmKwitansiLayanan>("SBM-KL1", "false", "kasir01");
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Kw-Rajal");
    EXPECT_EQ(job.title, "Cr_cetakkwitansiayanan");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtOperator", "KASIR01"},
                      {"txtTglBayar", "09-03-2024"},
                      {"txtTglLahir", "14-02-1990"},
                      {"txtUangDiterima", "500.00"},
                      {"txtKembalian", "250.00"},
                      {"txtPembulatan", "Rp. 50.00"},
                      {"txtTotalBayar", "Rp. 300.00"},
                      {"txtKasir", "Rina Marlina"},
                      {"txtNoBayar", "KL2403000001"},
                      {"fldNoRegistrasi", "2403000001"},
                      {"fldPenjamin", "BPJS Kesehatan"},
                      {"fldRuanganAkhir", "Melati"},
                      {"fldKamar", " - "},
                      {"fldDokter2", "dr. Sari Utami"},
                      {"fldDpjp", "dr. Andi Wijaya, Sp.PD"}});
    // One line per prepared row; the words state the lines' total, not the raised one.
    EXPECT_EQ(doc.textsOf("fldNamaProduk"),
              QStringList({"Konsultasi Dokter Spesialis", "Paracetamol 500 mg"}));
    // value(0) returns an empty string when there is no row, so a missing line fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(doc.textsOf("fldNoCm").value(0), "00020001");
    EXPECT_EQ(doc.textsOf("fldDokter"), QStringList({"dr. Sari Utami", " - "}));
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"150.00", "100.00"}));
    EXPECT_EQ(doc.textOf("fldGrandTotal"), "250.00");
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# DUA RATUS LIMA PULUH  RUPIAH #");
}

// Each payment is raised to the next hundred, and halves go to the even neighbour first. For
// example, 201 gains 99 to become 300, 12.5 counts as 12 and gains 88, and 13.5 counts as 14 and
// gains 86. A login without an employee, and a missing payment row, both show "-" as the cashier.
TEST_F(KwitansiLayanan, PaymentIsRaisedToTheNextHundred) {
    struct Case {
        QString norec, rounding, total, cashier;
    };
    const Case cases[] = {
        {"SBM-300", "Rp. 0.00", "Rp. 300.00", "Rina Marlina"},
        {"SBM-201", "Rp. 99.00", "Rp. 300.00", "Rina Marlina"},
        {"SBM-5", "Rp. 95.00", "Rp. 100.00", "Rina Marlina"},
        {"SBM-12.5", "Rp. 88.00", "Rp. 100.00", "Rina Marlina"}, // 12.5 counts as 12
        {"SBM-13.5", "Rp. 86.00", "Rp. 100.00", "Rina Marlina"}, // 13.5 counts as 14
        // A login without an employee still prints, with the placeholder of a missing payment.
        {"SBM-TAMU", "Rp. 0.00", "Rp. 1,000.00", "-"},
        // No payment row: dashes and zeros.
        {"SBM-TIDAKADA", "Rp. 0.00", "Rp. 0.00", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norec.toStdString());
        recorder.clear();
        printReceipt<frmKwitansiLayanan>(c.norec);
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        expectTexts(onlyJob().document,
                    {{"txtPembulatan", c.rounding}, {"txtTotalBayar", c.total}, {"txtKasir", c.cashier}});
    }
    // Without prepared lines or a payment the receipt still prints, with its placeholders.
    expectTexts(onlyJob().document,
                {{"txtTglLahir", "-"},
                 {"txtTglBayar", "-"},
                 {"txtNoBayar", "-"},
                 {"txtUangDiterima", "0.00"},
                 {"txtKembalian", "0.00"},
                 {"txtTerbilang", "# " + common::words::RupiahWordsFromText("0", "rupiah") + " #"}});
}

// The receivable receipt goes to Kw-Piutang and lists all six service lines once each, even though
// the patient has two address rows; the address with the lowest id is printed. A line's doctor is
// its staff member of type 4. A line total is the quantity times the price less discount, plus the
// service fee, and the unit price falls back to the selling price.
TEST_F(KwitansiLayanan, ReceivableReceiptListsEveryServiceLine) {
    printReceipt<frmKwitansiLayananPiutang>("2403000001", "false", "kasir01");
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Kw-Piutang");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    expectTexts(doc, {{"txtOperator", "KASIR01"},
                      {"txtTglLahir", "14-02-1990"},
                      {"fldPenjamin", "BPJS Kesehatan"},
                      {"fldKelas", "Kelas II"},
                      {"fldKamar", "Kamar 101"},
                      {"fldAsalRujukan", "Datang Sendiri"},
                      {"fldDpjp", "dr. Andi Wijaya, Sp.PD"}});
    // Six service lines, each once although the patient has two address rows;
    // the first address by id is printed.
    const QStringList products = doc.textsOf("fldNamaProduk");
    EXPECT_EQ(products.size(), 6);
    EXPECT_EQ(products.count("Konsultasi Dokter Spesialis"), 1);
    EXPECT_EQ(doc.textsOf("fldAlamat").value(0), "Jl. Kenari 5");
    // The doctor of a line is its staff member of type 4; the drug line has none.
    QStringList doctors = doc.textsOf("fldDokter");
    // Duplicates are removed and the list sorted, so only the set of doctor texts is compared, not
    // their order or count.
    doctors.removeDuplicates();
    doctors.sort();
    EXPECT_EQ(doctors, QStringList({" - ", "dr. Sari Utami"}));
    // Line total: quantity times (price less discount) plus the service fee; the
    // unit price falls back to the selling price.
    const int drug = products.indexOf("Paracetamol 500 mg");
    ASSERT_GE(drug, 0);
    EXPECT_EQ(doc.textsOf("fldTotal").value(drug), "10,000.00");
    const int consultation = products.indexOf("Konsultasi Dokter Spesialis");
    EXPECT_EQ(doc.textsOf("fldHargaSatuan").value(consultation), "150,000.00");
    // 150,000 + 10,000 + 300,000 + 300,000 + 750,000 + 500,000
    EXPECT_EQ(doc.textOf("fldGrandTotal"), "2,010,000.00");
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# " + common::words::RupiahWordsUpper(2010000) + " #");
}

// Both the patient without a sex entry and the unknown number still give a delivered job. It has
// no lines, a dash for the birth date, and the words "# NOL #".
TEST_F(KwitansiLayanan, ReceivableReceiptWithoutLines) {
    // A patient without a sex entry drops out of the inner joins; an unknown number matches nothing.
    for (const QString noreg : {"2403000006", "2499999999"}) {
        SCOPED_TRACE(noreg.toStdString());
        recorder.clear();
        printReceipt<frmKwitansiLayananPiutang>(noreg);
        EXPECT_TRUE(lastOutcome().delivered);
        const auto& doc = onlyJob().document;
        EXPECT_TRUE(doc.textsOf("fldNamaProduk").isEmpty());
        expectTexts(doc, {{"txtTglLahir", "-"}, {"txtTerbilang", "# NOL #"}});
    }
}

// Only ambulance tariff lines appear, and two equal lines come out once. Unlike the other
// receipts, the birth date uses the locale's short format and the operator is empty. Each line
// total shows its unit price, and the words are those of 300,000 + 750,000 = 1,050,000.
TEST_F(KwitansiLayanan, AmbulanceReceiptListsOnlyAmbulanceTariffs) {
    printReceipt<frmKwitansiLayananNonLayanan>("2403000001", "false", "kasir01");
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Kw-Piutang");
    EXPECT_EQ(job.title, "Cr_cetakkwitansiayananpiutang");
    const auto& doc = job.document;
    expectTexts(doc, kLetterhead);
    // Two equal lines come out once; "TARIF AMBULAN" in capitals counts, "Ambulans" does not.
    QStringList products = doc.textsOf("fldNamaProduk");
    products.sort();
    EXPECT_EQ(products, QStringList({"TARIF AMBULAN luar kota", "Tarif Ambulance Dalam Kota"}));
    expectTexts(doc, {{"txtOperator", ""},
                      {"txtTglLahir", QLocale().toString(QDate(1990, 2, 14), QLocale::ShortFormat)},
                      {"fldPenjamin", "BPJS"},
                      {"fldRuanganAkhir", "Melati"},
                      {"fldRuanganPeriksa", "Melati"},
                      {"fldKelas", "Kelas II"},
                      {"fldAlamat", "Jl. Kenari 5"},
                      {"fldDpjp", "dr. Andi Wijaya, Sp.PD"}});
    // The line total shows the unit price; the words are those of their sum.
    QStringList totals = doc.textsOf("fldTotal");
    totals.sort();
    EXPECT_EQ(totals, QStringList({"300,000.00", "750,000.00"}));
    EXPECT_EQ(doc.textOf("txtTerbilang"), "# " + common::words::RupiahWordsUpper(1050000) + " #");
}

// A registration with another profile still delivers a receipt, with no lines and a dash for the
// birth date.
TEST_F(KwitansiLayanan, AmbulanceReceiptOfAnotherProfileIsEmpty) {
    printReceipt<frmKwitansiLayananNonLayanan>("2403000004");
    EXPECT_TRUE(lastOutcome().delivered);
    EXPECT_TRUE(onlyJob().document.textsOf("fldNamaProduk").isEmpty());
    EXPECT_EQ(onlyJob().document.textOf("txtTglLahir"), "-");
}

// Both receipts are previewed so that the report's own texts can be read through reportAt(0),
// including objects the template hides. The receivable receipt leaves bare "Rp. " texts and empty
// strings, while the ambulance receipt fills in zeros and " - ".
TEST_F(KwitansiLayanan, PaymentTextsOfTheReceiptsWithoutPayment) {
    // Their template keeps these texts out of sight; the report still holds what the receipts set.
    struct Case {
        bool ambulance;
        std::map<QString, QString> texts;
    };
    const Case cases[] = {
        {false,
         {{"txtTglBayar", ""},
          {"txtUangDiterima", "Rp. "},
          {"txtPembulatan", "Rp. 0.00"},
          {"txtTotalBayar", "Rp. "},
          {"txtKasir", ""},
          {"txtNoBayar", ""}}},
        {true,
         {{"txtTglBayar", ""},
          {"txtUangDiterima", "Rp. 0.00"},
          {"txtPembulatan", "Rp. 0.00"},
          {"txtTotalBayar", "Rp. 0.00"},
          {"txtKasir", " - "},
          {"txtNoBayar", " - "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ambulance ? "ambulance" : "receivable");
        report_window::ReportForm* window = nullptr;
        if (c.ambulance) {
            printReceipt<frmKwitansiLayananNonLayanan>("2403000001", "true");
            window = previews<frmKwitansiLayananNonLayanan>().value(0);
        } else {
            printReceipt<frmKwitansiLayananPiutang>("2403000001", "true");
            window = previews<frmKwitansiLayananPiutang>().value(0);
        }
        // The null check stops the case before text() is called on a missing window or report.
        ASSERT_TRUE(window && window->reportAt(0));
        for (const auto& [object, text] : c.texts) {
            EXPECT_EQ(window->reportAt(0)->text(object), text) << object.toStdString();
        }
    }
}

// Previews preselect printers from different load keys than direct prints use: Lap-Pulang for the
// payment receipt, and Lap-Piutang for the receivable and ambulance receipts. "False" and the
// empty string preview like "true". The payment numbers are sorted because the order of the
// windows is not fixed.
TEST_F(KwitansiLayanan, PreviewsStayOpenOnTheirLoadKeyPrinters) {
    printReceipt<frmKwitansiLayanan>("SBM-KL1", "False");
    printReceipt<frmKwitansiLayanan>("SBM-300", "");
    printReceipt<frmKwitansiLayananPiutang>("2403000001", "true");
    printReceipt<frmKwitansiLayananNonLayanan>("2403000001", "true");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto payments = previews<frmKwitansiLayanan>();
    ASSERT_EQ(payments.size(), 2);
    QStringList numbers;
    for (auto* window : payments) {
        EXPECT_EQ(window->cboPrinter().currentText(), "Lap-Pulang");
        EXPECT_EQ(window->windowTitle(), "Orbalin");
        numbers << window->CRViewer1().document().textOf("txtNoBayar");
    }
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({"KL2403000001", "KL2403000002"}));
    ASSERT_EQ(previews<frmKwitansiLayananPiutang>().size(), 1);
    EXPECT_EQ(previews<frmKwitansiLayananPiutang>()[0]->cboPrinter().currentText(), "Lap-Piutang");
    ASSERT_EQ(previews<frmKwitansiLayananNonLayanan>().size(), 1);
    EXPECT_EQ(previews<frmKwitansiLayananNonLayanan>()[0]->cboPrinter().currentText(), "Lap-Piutang");
}

} // namespace
} // namespace cashierdocs
