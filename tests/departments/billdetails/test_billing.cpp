// The patient bill against the test database: the lines read from the
// transaction tables, the total in words, and the bills that print nothing.
#include "departments/billdetails/frmCRCetakBilling.h"
#include "tests/departments/billdetails/test_recap_fixture.h"

namespace recaptest {
namespace {

using platform::document::RenderedDocument;
using report_window::lastOutcome;

// Fixture for the patient bill, whose helper makes one billing call on the default window instance
// and leaves the recorder holding only that call's jobs.
class PatientBill : public RecapTest {
protected:
    // The call passes copies before view, and view is a string such as "false" or "true" rather
    // than a bool; the default of "false" with one copy is what most tests use.
    void bill(QString noreg, QString view = QStringLiteral("false"), short copies = 1) {
        recorder.clear();
        report_window::beginCall();
        report_window::defaultInstance<frmCRCetakBilling>().CetakBilling(noreg, copies, view);
        // Processes objects queued with deleteLater during the call, so windows the call discarded
        // are gone before previews are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(PatientBill, ListsEveryServiceOfTheRegistrationByKind) {
    // Asks for three copies so the next assertions can show that exactly one job is printed.
    bill(kPatientBill, "false", 3);
    const RenderedDocument doc = printed();
    // ASSERT stops the test here, so front() is never read on an empty job list.
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().front().printer, kBillingPrinter);
    EXPECT_EQ(recorder.jobs().front().copies, 1) << "three asked for, one printed";
    // Deposits and undated services are lines like any other.
    EXPECT_EQ(doc.textsOf("fldjenisproduk"), QStringList({"Deposit", "Obat", "Tindakan"}));
    // Four lines but three kinds: lines are grouped by kind (Deposit, Obat, then the two Tindakan
    // lines Visite and Kamar), and each kind is printed once for its group.
    EXPECT_EQ(doc.textsOf("fldnamaproduk"),
              QStringList({"Deposit", "Paracetamol 500 mg", "Visite Dokter Spesialis", "Kamar Kelas II"}));
    // The room line PP-B4 has a null service date, which shows as an empty text rather than
    // dropping the line.
    EXPECT_EQ(doc.textsOf("fldtglpelayanan"), QStringList({"05-03-2024", "05-03-2024", "05-03-2024", ""}));
    // The doctor comes from the visit: the laboratory visit has no doctor, so Paracetamol's is
    // empty, while every line of the ward visit shows dr. Rina Kusuma.
    EXPECT_EQ(doc.textsOf("flddokter"),
              QStringList({"dr. Rina Kusuma", "", "dr. Rina Kusuma", "dr. Rina Kusuma"}));
    // jumlah x (hargajual - discount), a null discount counting as 0.
    EXPECT_EQ(doc.textsOf("flddiskon"), QStringList({"0.00", "0.00", "2,500.00", "0.00"}));
    // Visite is 2 x (15,000 - 2,500) = 25,000, and Paracetamol is 10 x (500 - 0) = 5,000 because
    // its discount is null; the deposit and the room keep their price.
    EXPECT_EQ(doc.textsOf("fldtotal"), QStringList({"300,000.00", "5,000.00", "25,000.00", "250,000.00"}));
    // The bill total is 300,000 + 5,000 + 25,000 + 250,000 = 580,000, so the deposit counts in it,
    // and the words keep a double space before RUPIAH.
    expectTexts(doc, {
                         {"fldnoregistrasi", "2403100031"},
                         {"fldnocm", "00061001"},
                         {"fldnamapasienjk", "Siti Aminah ( P )"},
                         {"fldnamaruangan", "Melati"},
                         {"fldnamakelas", "Kelas II"},
                         {"fldnamalengkap", "dr. Bambang Setiadi, Sp.PD"},
                         {"fldnamarekanan", "BPJS Kesehatan Cabang Lembah Hijau"},
                         {"fldnamakamar", "Melati 201"},
                         {"fldtglpulang", "07-03-2024 09:30"},
                         {"fldJumlahTagihan", "580,000.00"},
                         {"txtTerbilang", "LIMA RATUS DELAPAN PULUH RIBU  RUPIAH"},
                     });
}

TEST_F(PatientBill, WordsOfAZeroAndOfANegativeTotal) {
    struct Case {
        QString noreg, words;
    };
    // After the loop, printed() still holds the last case, so the check below the loop concerns
    // the negative bill.
    for (const Case& c : {Case{kZeroBill, "NOL"}, Case{kNegativeBill, ""}}) {
        SCOPED_TRACE(c.noreg.toStdString());
        bill(c.noreg);
        EXPECT_EQ(printed().textOf("txtTerbilang"), c.words);
    }
    // No partner, no discharge, a visit without a ward room.
    expectTexts(printed(), {{"fldnamarekanan", "-"}, {"fldtglpulang", "-"}, {"fldnamakamar", "-"}});
}

TEST_F(PatientBill, NothingToBillPrintsAndShowsNothing) {
    // Both printing ("false") and preview ("true") are tried, and neither may produce output when
    // there is nothing to bill.
    for (const QString view : {"false", "true"}) {
        bill(kNoServices, view);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    }
    // This is checked once after both calls, so a preview left by the "true" call would show up
    // here.
    EXPECT_TRUE(previews<frmCRCetakBilling>().isEmpty());
}

} // namespace
} // namespace recaptest
