// The three progress-note sheets end to end: a GET of the EMR route to the
// real binary, the sheet filled from the demo rows, printed at once on the
// printer of its key and read back as the PDF that reached that queue.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const char* const kQueue = "EMR-SuratPernyataanPenolakan";
const char* const kPrinting = R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";

class ProgressNotesE2E : public e2e::DemoPrintTest {};

// The patient, a note and a line of its sheet each sheet must hold.
const std::vector<e2e::PrintRow> kSheets = {
    {"/printvb/e-rekammedis?cetak-emr-cppt-rajal=1&a=00204001&b=DEMO-PN-APD-1&c=DEMO-PN-94&d=false",
     kPrinting,
     kQueue,
     {"Wulan Sari", "Nyeri ulu hati sejak dua hari", "dr. Hendra Wijaya, Sp.PD"}},
    {"/printvb/e-rekammedis?cetak-emr-cppt-ranap=1&a=00204002&b=DEMO-PN-APD-2&c=DEMO-PN-443&d=false",
     kPrinting,
     kQueue,
     {"Agus Salim", "Sesak napas", "Tidak ada keluhan."}},
    // The new-style sheet, last: only it makes the signature folder.
    {"/printvb/"
     "e-rekammedis?cetak-emr-cppt-rajal-new=1&a=00204001&b=DEMO-PN-APD-1&c=DEMO-PN-210222&d=false",
     kPrinting,
     kQueue,
     {"Wulan Sari", "Nyeri kepala berdenyut", "01-07-2024 15:10"}},
};

TEST_F(ProgressNotesE2E, EverySheetPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kSheets));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QString signFolder = QDir(service.driveRoot()).filePath("sign_temp");
    for (const e2e::PrintRow& sheet : kSheets) {
        EXPECT_EQ(QDir(signFolder).exists(), false) << "only the new-style sheet makes the folder";
        e2e::printTable(service, {sheet}, {.simplified = true});
    }
    EXPECT_TRUE(QDir(signFolder).exists());
}

TEST_F(ProgressNotesE2E, AVisitOfAnotherPatientPrintsNothing) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    EXPECT_EQ(service
                  .get("/printvb/"
                       "e-rekammedis?cetak-emr-cppt-ranap=1&a=00204001&b=DEMO-PN-APD-2&c=DEMO-PN-94&d=false")
                  .body,
              QByteArray("\xEF\xBB\xBF") + R"({"Status":"Error","Message":"Data tidak ditemukan"})");
}

} // namespace
