// The patient discharge card.
#include "common/format/Format.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/cashier/frmCRKIP.h"
#include "tests/departments/cashier/test_documents_fixture.h"

namespace cashierdocs {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class Kip : public DocumentTest {
protected:
    // The view argument is a string, and only the exact text "false" prints directly. The copies
    // argument is passed through, but the first test shows that a request for two copies still
    // yields a job of one copy.
    void print(QString noreg, QString view = "false", short copies = 1) {
        // This login is what the card shows as txtDicetakOleh.
        QString user = "kasir01";
        // beginCall opens the call before CetakKIP and endRequest closes it afterwards, so the
        // lastOutcome() read after print belongs to this call.
        report_window::beginCall();
        defaultInstance<frmCRKIP>().CetakKIP(noreg, copies, user, view);
        endRequest();
    }
};

TEST_F(Kip, TheCardOfADischargedPatient) {
    // Two copies are requested, and the job at 29 still carries one.
    print("2403000001", "false", 2);
    // On failure the outcome's reason is streamed out, so the log shows why the card was not
    // delivered.
    EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
    const auto& job = onlyJob();
    EXPECT_EQ(job.printer, "Kasir-Epson");
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.document.pageCount(), 1);
    // The place-and-date text ends with today's date, so that expectation is built at run time
    // from cashier::todayText() instead of being fixed.
    expectTexts(job.document,
                {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                 {"txtAlamatRs", "Jl. Merdeka No. 10, 40111, Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                 {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                 {"txtNoRegistrasi", "2403000001"},
                 {"txtNoCm", "00020001"},
                 {"txtNamaPasien", "Dewi Kartika"},
                 {"txtRuangan", "Melati"},
                 {"txtDokter", "dr. Andi Wijaya, Sp.PD"},
                 {"txtTglMasuk", "05/03/2024 14:07"},
                 {"txtTglPulang", "09/03/2024 10:30"},
                 {"txtKelompokPasien", "BPJS"},
                 {"txtTempatTanggal", "Velmara, " + cashier::todayText()},
                 {"txtDicetakOleh", "kasir01"}});
}

// Three cases are covered: a registration with no doctor in charge, a number that matches nothing,
// and an empty number. Each must give the kNoData reason, not a job or a window.
TEST_F(Kip, RegistrationsThatGiveNoCard) {
    // A card that is not there is told as not delivered, and nothing is left behind.
    for (const QString noreg : {"2403000003" /* no doctor in charge */, "2499999999", ""}) {
        SCOPED_TRACE(noreg.toStdString());
        // Clearing the recorder each round keeps a job from an earlier registration from hiding a
        // stray job from this one.
        recorder.clear();
        print(noreg);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, report_window::kNoData);
    }
    // This check runs once, after all three calls, to show that no failed call left a preview
    // window open.
    EXPECT_TRUE(previews<frmCRKIP>().isEmpty());
}

// Registration 2403000002 has no discharge yet. Both "false" and "true" give the same reason text
// and neither gives a job or a preview, so this check is made before the call chooses between
// printing and previewing.
TEST_F(Kip, APatientStillInCareGetsNoCard) {
    for (const QString view : {"false", "true"}) {
        SCOPED_TRACE(view.toStdString());
        print("2403000002", view);
        EXPECT_TRUE(recorder.jobs().isEmpty());
        EXPECT_FALSE(lastOutcome().delivered);
        EXPECT_EQ(lastOutcome().reason, "Pasien belum pulang");
    }
    EXPECT_TRUE(previews<frmCRKIP>().isEmpty());
}

// The view text is compared literally. "False", "true" and the empty string all differ from
// "false", so all three calls preview. That gives three windows and no print job.
TEST_F(Kip, AnyOtherViewPreviewsOnTheKwitansiPrinter) {
    for (const QString view : {"False", "true", ""})
        print("2403000001", view);
    EXPECT_TRUE(recorder.jobs().isEmpty());
    const auto shown = previews<frmCRKIP>();
    ASSERT_EQ(shown.size(), 3);
    for (auto* window : shown) {
        // Each preview preselects the same printer that a direct print uses, and its viewer holds
        // the card for the requested registration.
        EXPECT_EQ(window->cboPrinter().currentText(), "Kasir-Epson");
        EXPECT_EQ(window->CRViewer1().document().textOf("txtNoRegistrasi"), "2403000001");
    }
}

} // namespace
} // namespace cashierdocs
