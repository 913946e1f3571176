// The frame of the 24 EMR windows: their keys, the view rule, previews of
// their own, the two windows whose keys differ and the one fixed border.
#include "departments/emr/BlankForms.h"
#include "departments/emr/frmCetakEmrAsesmenAwalKeperawatanIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisRanap.h"
#include "departments/emr/frmCetakEmrAsesmenKeperawatanJiwaARRaJal.h"
#include "departments/emr/frmCetakEmrAsesmenMedisGadar.h"
#include "departments/emr/frmCetakEmrAsesmenMedisRaJal.h"
#include "departments/emr/frmCetakEmrCatatanEdukasi.h"
#include "departments/emr/frmCetakEmrKeteranganKelahiran.h"
#include "departments/emr/frmCetakEmrPemulasaranJenazah.h"
#include "departments/emr/frmCetakEmrSkriningPasien.h"
#include "departments/emr/frmCetakEmrSkriningPasienIGD.h"
#include "departments/emr/frmCetakEmrTriasePengkajianIGD.h"
#include "departments/emr/frmCetakLaporanOperasi.h"
#include "departments/emr/frmCetakSuratPermintaanRawatInap.h"
#include "tests/departments/emr/test_emr_fixture.h"

#include <functional>
#include <memory>

namespace emrtest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

// Frame tests use EmrTest as it is; its SetUp already seeds the database and the printers.
class Frame : public EmrTest {};

// Returns a factory rather than a window, so each row's window is built inside its own loop pass
// and scoped trace.
template <class W> std::function<std::unique_ptr<emr::EmrWindow>()> make() {
    return [] { return std::make_unique<W>(); };
}

// The table checks the load key, print key and title of all 24 windows. Load and print keys differ
// only for Fiksasi, which prints on the anaesthesia key, and for Edukasi, which prints on the
// refusal key.
TEST_F(Frame, EveryWindowHasItsKeys) {
    const QString penolakan = "EMR-SuratPernyataanPenolakan";
    struct Keys {
        const char* window;
        std::function<std::unique_ptr<emr::EmrWindow>()> make;
        QString load, print;
    };
    const std::vector<Keys> table = {
        {"Fiksasi", make<frmCetakTindakanFiksasi>(), "EMR-TidakanFiksasi", "EMR-TidakanAnastesiUmum"},
        {"Injeksi", make<frmCetakTindakanInjeksi>(), "EMR-TidakanInjeksi", "EMR-TidakanInjeksi"},
        {"ECT", make<frmCetakTindakanECT>(), "EMR-TidakanECT", "EMR-TidakanECT"},
        {"Penolakan", make<frmCetakSuratPernyataanPenolakan>(), penolakan, penolakan},
        {"PemberianInformasi", make<frmCetakPemberianInformasi>(), "EMR-PemberianInformasi",
         "EMR-PemberianInformasi"},
        {"BarangMilikPasien", make<frmCetakSuratBarangMilikPasien>(), "EMR-SuratBarangMilikPasien",
         "EMR-SuratBarangMilikPasien"},
        {"AnastesiUmum", make<frmCetakTindakanAnastesiUmum>(), "EMR-TidakanAnastesiUmum",
         "EMR-TidakanAnastesiUmum"},
        {"RencanaPulang", make<frmCetakKebutuhanRencanaPulang>(), "EMR-KebutuhanRencanaPulang",
         "EMR-KebutuhanRencanaPulang"},
        {"Infus", make<frmCetakTindakanInfus>(), "EMR-TidakanInfus", "EMR-TidakanInfus"},
        {"Kateter", make<frmCetakTindakanKateter>(), "EMR-TidakanKateter", "EMR-TidakanKateter"},
        {"AsesmenMedisRaJal", make<frmCetakEmrAsesmenMedisRaJal>(), penolakan, penolakan},
        {"KeperawatanJiwa", make<frmCetakEmrAsesmenKeperawatanJiwaARRaJal>(), penolakan, penolakan},
        {"MedisGadar", make<frmCetakEmrAsesmenMedisGadar>(), penolakan, penolakan},
        {"PermintaanRawatInap", make<frmCetakSuratPermintaanRawatInap>(), penolakan, penolakan},
        {"Skrining", make<frmCetakEmrSkriningPasien>(), penolakan, penolakan},
        {"SkriningIGD", make<frmCetakEmrSkriningPasienIGD>(), penolakan, penolakan},
        {"Triase", make<frmCetakEmrTriasePengkajianIGD>(), penolakan, penolakan},
        {"KeperawatanIGD", make<frmCetakEmrAsesmenAwalKeperawatanIGD>(), penolakan, penolakan},
        {"Jenazah", make<frmCetakEmrPemulasaranJenazah>(), penolakan, penolakan},
        {"AwalMedisIGD", make<frmCetakEmrAsesmenAwalMedisIGD>(), penolakan, penolakan},
        {"AwalMedisRanap", make<frmCetakEmrAsesmenAwalMedisRanap>(), "EMR-AssemenAwalMedisRawatInap",
         "EMR-AssemenAwalMedisRawatInap"},
        {"Edukasi", make<frmCetakEmrCatatanEdukasi>(), "EMR-CatatanEdukasi", penolakan},
        {"Kelahiran", make<frmCetakEmrKeteranganKelahiran>(), penolakan, penolakan},
        {"Operasi", make<frmCetakLaporanOperasi>(), penolakan, penolakan},
    };
    // SCOPED_TRACE names the row under test, since all the rows fail through one loop.
    for (const Keys& k : table) {
        SCOPED_TRACE(k.window);
        auto window = k.make();
        EXPECT_EQ(window->LoadKey(), k.load);
        EXPECT_EQ(window->PrintKey(), k.print);
        EXPECT_EQ(window->windowTitle(), "Halvenor");
        // Only the emergency nursing assessment has a fixed border without minimise and maximise.
        const bool fixed = QString::fromLatin1(k.window) == "KeperawatanIGD";
        const Qt::WindowFlags flags = window->windowFlags();
        // The fixed-size hint must be set for KeperawatanIGD and clear for every other row.
        EXPECT_EQ(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), fixed);
        if (fixed) {
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint) ||
                         flags.testFlag(Qt::WindowMinimizeButtonHint));
        }
    }
}

// Only the exact lowercase "false" prints directly. "False", "FALSE", the empty string and "
// false" with a leading space all open a preview.
TEST_F(Frame, FalsePrintsOnThePrintKeyAnythingElsePreviews) {
    QString nocm = kRatna;
    for (const QString view : {"false", "False", "", " false", "FALSE"}) {
        SCOPED_TRACE(view.toStdString());
        begin();
        QString v = view;
        // A preview also counts as delivered, so the outcome check below holds for all five views.
        defaultInstance<frmCetakTindakanFiksasi>().Cetak(nocm, v);
        endRequest();
        EXPECT_TRUE(lastOutcome().delivered) << lastOutcome().reason.toStdString();
        // The direct print uses the print key's printer, which for this window is the anaesthesia
        // key and not its load key.
        if (view == "false") {
            EXPECT_EQ(onlyJob().printer, "P-EMR-TidakanAnastesiUmum");
        } else {
            EXPECT_TRUE(recorder.jobs().isEmpty());
        }
    }
    // Four previews, four windows of their own, each preselecting the fixation printer.
    const auto shown = previews<frmCetakTindakanFiksasi>();
    // One preview per non-"false" view: the loop gave four, and each opened a window of its own
    // rather than reusing one.
    ASSERT_EQ(shown.size(), 4);
    for (auto* window : shown) {
        // Previews preselect the load key's printer, unlike the direct print above, which used the
        // print key.
        EXPECT_EQ(window->cboPrinter().currentText(), "P-EMR-TidakanFiksasi");
        EXPECT_TRUE(window->isMaximized() || window->windowState().testFlag(Qt::WindowMaximized));
    }
    // Each preview prints its own report with its own button.
    recorder.clear();
    // Printing two previews in turn must give two jobs, and their reports must be distinct
    // objects, so no two previews share one report.
    shown[0]->cmdCetak_Click();
    shown[1]->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 2);
    EXPECT_EQ(recorder.jobs()[0].printer, "P-EMR-TidakanFiksasi");
    EXPECT_NE(shown[0]->reportAt(), shown[1]->reportAt());
}

// The direct print records P-EMR-SuratPernyataanPenolakan, while the preview preselects
// P-EMR-CatatanEdukasi.
TEST_F(Frame, TheEducationRecordPreselectsOneKeyAndPrintsOnAnother) {
    // Form 21050 is given one item, so the instance has a value row to print.
    QString nocm = kRatna, emr = instance(21050, kRatna, {{21005001, "combobox", "1~Indonesia"}});
    QString view = "false";
    begin();
    defaultInstance<frmCetakEmrCatatanEdukasi>().Cetak(nocm, emr, view);
    endRequest();
    EXPECT_EQ(onlyJob().printer, "P-EMR-SuratPernyataanPenolakan");
    // The second call only opens a preview, so it is checked through previews() rather than the
    // job list.
    view = "true";
    defaultInstance<frmCetakEmrCatatanEdukasi>().Cetak(nocm, emr, view);
    endRequest();
    const auto shown = previews<frmCetakEmrCatatanEdukasi>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->cboPrinter().currentText(), "P-EMR-CatatanEdukasi");
}

} // namespace
} // namespace emrtest
