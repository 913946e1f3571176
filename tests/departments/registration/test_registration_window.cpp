// The registration print window's buttons: the per-user store preselects,
// the print button refuses an empty choice and stores the printer it used,
// a direct print never touches the store, and previews keep their reports.
#include "departments/registration/frmBuktiLayananOrder.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "service/settings/UserStore.h"
#include "tests/departments/registration/registration_fixture.h"

#include <QComboBox>

namespace registrationdocs {
namespace {

using report_window::defaultInstance;
using Window = DocumentTest;

// Opens the slip with view "true" on the default instance and returns that window, so a test can
// press its print button later. No beginCall precedes it.
frmCetakPendaftaran* previewSlip(const QString& number) {
    QString noreg = number, petugas = "Rina", view = "true";
    auto& window = defaultInstance<frmCetakPendaftaran>();
    window.cetakBuktiPendaftaran(noreg, petugas, view);
    return &window;
}

// The stored user printer preselects the combo. Pressing print uses the edited text, records one
// job on that printer and writes it back to the store, so the next window opens with it.
TEST_F(Window, StorePreselectsAndThePrintButtonStores) {
    service::settings::WriteUserPrinter("Sep");
    frmCetakPendaftaran* first = previewSlip("2501000101");
    EXPECT_EQ(first->cboPrinter().currentText(), "Sep");
    first->cboPrinter().setEditText("Layanan");
    first->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().at(0).printer, "Layanan");
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Layanan");
    // The next preview, of another document, opens with that printer.
    QString noreg = "2501000101", nocm = "00012345", view = "";
    auto& second = defaultInstance<frmCetakPendaftaran>();
    second.cetakTracer(noreg, nocm, view);
    // defaultInstance gave a different window for the second document, so its preselection can
    // only come from the store, not from the first window's combo.
    EXPECT_NE(&second, first);
    EXPECT_EQ(second.cboPrinter().currentText(), "Layanan");
}

// With view "false" the slip goes straight to the Slip printer. The stored "Sep" is neither used
// nor overwritten, and no preview stays open.
TEST_F(Window, DirectPrintLeavesTheStoreAlone) {
    service::settings::WriteUserPrinter("Sep");
    QString noreg = "2501000101", petugas = "Rina", view = "false";
    defaultInstance<frmCetakPendaftaran>().cetakBuktiPendaftaran(noreg, petugas, view);
    endRequest();
    EXPECT_EQ(onlyJob().printer, "Slip");
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Sep");
    EXPECT_TRUE(previews<frmCetakPendaftaran>().isEmpty());
}

// Each preview keeps the document it opened with: printing from the first window after the second
// opened still gives the first registration number.
TEST_F(Window, TwoPreviewsKeepTheirOwnReports) {
    frmCetakPendaftaran* first = previewSlip("2501000101");
    frmCetakPendaftaran* second = previewSlip("2501000102");
    endRequest();
    ASSERT_EQ(previews<frmCetakPendaftaran>().size(), 2);
    for (auto [window, number] : {std::pair{first, "2501000101"}, std::pair{second, "2501000102"}}) {
        recorder.clear();
        window->cboPrinter().setEditText("Slip");
        window->cmdCetak_Click();
        ASSERT_EQ(recorder.jobs().size(), 1);
        EXPECT_EQ(recorder.jobs().at(0).document.textOf("noregistrasi"), number);
    }
}

// An empty printer text makes the print button do nothing: no job is recorded and the store still
// holds "Sep".
TEST_F(Window, AnEmptyChoiceIsRefused) {
    service::settings::WriteUserPrinter("Sep");
    frmCetakPendaftaran* window = previewSlip("2501000101");
    window->cboPrinter().setEditText("");
    window->cmdCetak_Click();
    EXPECT_TRUE(recorder.jobs().isEmpty());
    EXPECT_EQ(service::settings::ReadUserPrinter(), "Sep");
}

// The order slip's preview preselects "Daftar", and its print button sends one job with two
// product rows to that printer.
TEST_F(Window, OrderSlipPreviewPreselectsItsLoadKey) {
    QString order = "OR2501000001", officer = "2", view = "true";
    auto& window = defaultInstance<frmBuktiLayananOrder>();
    window.Cetak(order, officer, view);
    EXPECT_EQ(window.cboPrinter().currentText(), "Daftar");
    // Its print button prints the rows the preview shows, on the list's printer.
    window.cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().at(0).printer, "Daftar");
    EXPECT_EQ(recorder.jobs().at(0).document.textsOf("namaproduk").size(), 2);
}

} // namespace
} // namespace registrationdocs
