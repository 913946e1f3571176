// The bridging router's table: each row's call and author tag, the probe's
// three parts, rows without the pairs they hand on, the action's letter case,
// a value with a second "=", an empty query, and a call that delivered nothing.
#include "departments/examresults/frmBridging.h"
#include "service/db/Koneksi.h"
#include "tests/departments/examresults/exam_fixture.h"
#include "tests/support/department/RouterTable.h"

namespace examtest {
namespace {

// The answer a row gets when its action lacks one of the values it hands on.
const QString kMissing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";

class BridgingRouter : public ExamTest {
protected:
    // When the base SetUp skipped the test, nothing is attached, and TearDown detaches before the
    // base tears down.
    void SetUp() override {
        ExamTest::SetUp();
        if (IsSkipped()) return;
        service::db::CloseConnection(); // the router opens and closes it
        // From here the table records the calls the router makes and answers them.
        table.attach();
    }
    void TearDown() override {
        table.detach();
        ExamTest::TearDown();
    }

    testsupport::department::RouterTable table;
};

// Each row gives a query, the answer expected and the calls recorded; pairs are read by position,
// so "k=X=Y" still hands on X, cut at the second "=", and an extra pair is ignored.
TEST_F(BridgingRouter, EveryRowHandsItsValuesOnAndAnswersWithItsTag) {
    // A pacs order passes 0 as its third value, while a pacs report always passes "report"
    // whatever a says and needs c; an action in another letter case or an empty action answers
    // Error, and an empty query answers "" with no call.
    table.expect(frmBridging::Fungsi,
                 {
                     {"cek-konek", kMissing, {}},
                     {"cek-konek&x", kMissing, {}},
                     {"cek-konek&x&y", R"({"Status":"Ok!!"})", {}},
                     {"cek-konek=1&a=1&b=2&c=3", R"({"Status":"Ok!!"})", {}},
                     {"cetak-pacs-order=1&a=order&b=SO-1",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmBridging.kirimFilePacs(order, SO-1, 0)"}},
                     {"cetak-pacs-order=1&a=report&b=PP-1",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmBridging.kirimFilePacs(report, PP-1, 0)"}},
                     {"cetak-pacs-order=1&a=order", kMissing, {}},
                     {"cetak-pacs-report=1&a=&b=PP-1&c=ACC1",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmBridging.kirimFilePacs(report, PP-1, ACC1)"}},
                     {"cetak-pacs-report=1&a=order&b=PP-1&c=ACC1",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmBridging.kirimFilePacs(report, PP-1, ACC1)"}},
                     {"cetak-pacs-report=1&a=&b=PP-1", kMissing, {}},
                     {"cetak-expertise-radiologi=1&a='PP-1',&b=admin&c=false",
                      R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})",
                      {"frmExpertiseRadiologi.Cetak('PP-1',, admin, false)"}},
                     {"cetak-expertise-radiologi=1&a='PP-1',&b=admin", kMissing, {}},
                     {"cetak-hasil-lab-nonpapsmear=1&a=PP-2&b=admin&c=true",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmExpertiseLaboratoriumNonPapSmear.Cetak(PP-2, admin, true)"}},
                     {"cetak-hasil-lab-histopatologi=1&a=PP-3&b=&c=false",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmExpertiseLaboratoriumHistopatologi.Cetak(PP-3, , false)"}},
                     {"cetak-nota-darah=1&a=X&b=false",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmNotaPengambilanDarah.Cetak(X, false)"}},
                     {"cetak-nota-darah=1&k=X=Y&b=false&extra=1",
                      R"({"Status":"Sedang Dicetak!!","by":"@tarnel"})",
                      {"frmNotaPengambilanDarah.Cetak(X, false)"}},
                     {"cetak-nota-darah=1&a=X", kMissing, {}},
                     {"cetak-label-pemeriksaan=1&a=PP-4&b=false",
                      R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})",
                      {"frmExpertiseLaboratoriumHistopatologi.cetakLabelPemeriksaan(PP-4, false)"}},
                     {"cetak-label-pemeriksaan=1&a=PP-4&false", kMissing, {}},
                     {"Cetak-nota-darah=1&a=X&b=false", R"({"Status":"Error"})", {}},
                     {"=1&a=X&b=false", R"({"Status":"Error"})", {}},
                     {"", "", {}},
                 });
}

// A call marked not delivered answers Error with the message it gave, and it is still recorded as
// made.
TEST_F(BridgingRouter, ACallThatDeliveredNothingAnswersWhy) {
    // Replaces the call's recorded behaviour with one that only marks it not delivered.
    table.script["frmNotaPengambilanDarah.Cetak"] = [](departments::router::PrintCall&) {
        report_window::markNotDelivered(QStringLiteral("Data tidak ditemukan"));
    };
    table.expect(frmBridging::Fungsi, {{"cetak-nota-darah=1&a=X&b=false",
                                        R"({"Status":"Error","Message":"Data tidak ditemukan"})",
                                        {"frmNotaPengambilanDarah.Cetak(X, false)"}}});
}

} // namespace
} // namespace examtest
