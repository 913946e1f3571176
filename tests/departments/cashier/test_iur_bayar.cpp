// The co-payment proof.
#include "departments/cashier/frmIurBayar.h"
#include "tests/departments/cashier/test_documents_fixture.h"

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Each test prints one co-payment proof through the default frmIurBayar window, so lastOutcome()
// and the shared recorder reflect exactly that request; anything a test reads afterwards comes
// from this single call.
class IurBayar : public DocumentTest {
protected:
    // The view text defaults to "false", which makes a direct print that records a job; the
    // preview test passes "False" instead. The user is fixed to kasir01, which is the value the
    // operator fields are expected to show.
    void print(QString nostruk, QString view = "false") {
        QString user = "kasir01";
        // beginCall opens the request whose outcome lastOutcome() reports, and endRequest runs the
        // deferred deletions afterwards. Calling Cetak outside this pair would leave objects from
        // one print alive into the next.
        report_window::beginCall();
        defaultInstance<frmIurBayar>().Cetak(nostruk, user, view);
        endRequest();
    }
};

// Prints the fixture bill that moved from Kelas II to VIP and checks every letterhead, patient and
// amount field.
TEST_F(IurBayar, TheProofOfABillThatChangedClass) {
    print("IB2403000001");
    // If delivery fails, the window's reason is streamed into the failure message.
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    EXPECT_EQ(onlyJob().printer, "Iur-Bayar");
    // The expected amounts agree with the amount due being the target-class bill less the
    // initial-class bill: 1,750,000.00 − 1,000,000.00 = 750,000.00. The txt fields carry the "Rp.
    // " prefix, while fldTotalPenjamin shows the same 1,000,000.00 without it.
    expectTexts(onlyJob().document,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                 {"txtKota", "Velmara"},
                 {"txtNoCm", "00020001"},
                 {"txtNamaPasien", "Dewi Kartika (P) "},
                 {"txtTglLahir", "14/02/1990"},
                 {"txtTglRegistrasi", "05/03/2024"},
                 {"txtDepartemen", "Rawat Inap"},
                 {"txtRuangan", "Melati"},
                 {"txtKelas", "Kelas II"},
                 {"txtOperator", "kasir01"},
                 {"txtOperator2", "kasir01"},
                 {"txtKelasAwal", "Kelas II"},
                 {"txtKelasTujuan", "VIP"},
                 {"txtTagihanKelasAwal", "Rp. 1,000,000.00"},
                 {"txtTagihanKelasTujuan", "Rp. 1,750,000.00"},
                 {"txtHarusDibayar", "Rp. 750,000.00"},
                 {"txtHarusDibayar2", "Rp. 750,000.00"},
                 {"txtVersi", kVersion},
                 // The template's own fields read the command's columns.
                 {"fldNoStruk", "IB2403000001"},
                 {"fldNoRegistrasi", "2403000001"},
                 {"fldTglPulang", "09/03/2024"},
                 {"fldTotalPenjamin", "1,000,000.00"}});
}

// A null sex, target class or target bill each print as "-", and so does the amount due derived
// from them.
TEST_F(IurBayar, NullsPrintAsDashes) {
    // A patient without a sex entry, a detail without a target class or its bill.
    print("IB2403000002");
    // Only the initial bill, which is not null, still gets its currency formatting.
    expectTexts(onlyJob().document, {{"txtNamaPasien", "-"},
                                     {"txtKelasTujuan", "-"},
                                     {"txtTagihanKelasTujuan", "-"},
                                     {"txtHarusDibayar", "-"},
                                     {"txtTagihanKelasAwal", "Rp. 800,000.00"}});
}

// Checks an unknown bill number and an empty one: in both cases the letterhead and version come
// from settings, while every bill-derived field stays empty.
TEST_F(IurBayar, ABillWithoutDetailsStillPrintsItsLetterhead) {
    // SCOPED_TRACE names which of the two numbers failed.
    for (const QString nostruk : {"IB9999999999", ""}) {
        SCOPED_TRACE(nostruk.toStdString());
        // The recorder is cleared on each pass because onlyJob() fails unless exactly one job was
        // sent.
        recorder.clear();
        print(nostruk);
        EXPECT_TRUE(lastOutcome().delivered);
        expectTexts(onlyJob().document, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                                         {"txtKota", "Velmara"},
                                         {"txtVersi", kVersion},
                                         {"txtNoCm", ""},
                                         {"txtOperator", ""},
                                         {"fldNoStruk", ""}});
    }
}

// Passing "False" instead of "false" sends no job and opens a preview. The preview's printer box
// starts on "Rincian", which kPrinters maps to RincianBiayaPelayanan and not to BuktiIurPasien.
TEST_F(IurBayar, PreviewPreselectsTheBillDetailsPrinter) {
    print("IB2403000001", "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmIurBayar>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->cboPrinter().currentText(), "Rincian");
    // The window title is checked as well.
    EXPECT_EQ(shown[0]->windowTitle(), "Orbalin");
    // Its print button prints there, unless the operator picks another printer.
    shown[0]->cmdCetak_Click();
    // The print button sends exactly one job, to the printer still selected in the combo box.
    EXPECT_EQ(onlyJob().printer, "Rincian");
}

} // namespace
} // namespace cashierdocs
