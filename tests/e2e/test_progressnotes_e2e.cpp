// The three progress-note sheets end to end: a GET of the EMR route to the
// real binary, the sheet filled from the demo rows, printed at once on the
// printer of its key and read back as the PDF that reached that queue.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

const char* const kQueue = "EMR-SuratPernyataanPenolakan";
const QByteArray kPrinting =
    QByteArray("\xEF\xBB\xBF") + R"({"Status":"Sedang Dicetak!!","by":"vdk@tarnel"})";

class ProgressNotesE2E : public e2e::DemoPrintTest {};

TEST_F(ProgressNotesE2E, EverySheetPrintsOnItsPrinter) {
    ServiceOptions options;
    options.printers.insert(kQueue, kQueue);
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QString signFolder = QDir(service.driveRoot()).filePath("sign_temp");

    const struct {
        const char* target;
        const char* texts[3];
    } cases[] = {
        {"/printvb/e-rekammedis?cetak-emr-cppt-rajal=1&a=00204001&b=DEMO-PN-APD-1&c=DEMO-PN-94&d=false",
         {"Wulan Sari", "Nyeri ulu hati sejak dua hari", "dr. Hendra Wijaya, Sp.PD"}},
        {"/printvb/e-rekammedis?cetak-emr-cppt-ranap=1&a=00204002&b=DEMO-PN-APD-2&c=DEMO-PN-443&d=false",
         {"Agus Salim", "Sesak napas", "Tidak ada keluhan."}},
        {"/printvb/"
         "e-rekammedis?cetak-emr-cppt-rajal-new=1&a=00204001&b=DEMO-PN-APD-1&c=DEMO-PN-210222&d=false",
         {"Wulan Sari", "Nyeri kepala berdenyut", "01-07-2024 15:10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const bool newStyle = QByteArray(c.target).contains("rajal-new");
        EXPECT_EQ(QDir(signFolder).exists(), false) << "only the new-style sheet makes the folder";
        const QStringList before = testsupport::capturedJobs(kQueue);
        const e2e::HttpReply reply = service.get(c.target);
        ASSERT_TRUE(reply.received);
        EXPECT_EQ(reply.body, kPrinting) << reply.body.toStdString();
        const auto job = testsupport::waitForCapturedJob(kQueue, before, [&](const QByteArray& bytes) {
            if (!bytes.startsWith("%PDF")) return false;
            const QString text = testsupport::pdfText(bytes).simplified();
            for (const char* expected : c.texts)
                if (!text.contains(QString::fromUtf8(expected))) return false;
            return true;
        });
        EXPECT_TRUE(job.has_value()) << "no PDF with the sheet's texts reached " << kQueue;
        if (newStyle) EXPECT_TRUE(QDir(signFolder).exists());
    }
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
