// The receipts recap end to end on the demo period: the registration of two
// visits (clinic and laboratory) with one 415,000 cash bill counts that bill
// once, so the recap's total cash is what the cashier took.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

class RevenueTotalsE2E : public e2e::DemoPrintTest {};

TEST_F(RevenueTotalsE2E, TheReceiptsRecapCountsABillOfTwoVisitsOnce) {
    ServiceOptions options;
    options.printers.insert("RekapPenerimaan", "RekapPenerimaan");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QStringList before = testsupport::capturedJobs("RekapPenerimaan");
    const e2e::HttpReply reply = service.get(
        "/printvb/kasir?cetak-rekap-penerimaan=9506&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri%20Wahyuni&f=false");
    ASSERT_TRUE(reply.received);
    EXPECT_EQ(reply.body, QByteArray("\xEF\xBB\xBF") + R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"@tarnel"})");
    const auto job = testsupport::waitForCapturedJob("RekapPenerimaan", before, [](const QByteArray& bytes) {
        return testsupport::pdfText(bytes).contains("REKAP PENERIMAAN KASIR");
    });
    ASSERT_TRUE(job.has_value()) << "no recap reached the queue";
    const QString text = testsupport::pdfText(*job);
    QString total;
    for (const QString& line : text.split('\n'))
        if (line.trimmed().startsWith("TOTAL")) total = line.simplified();
    // Sri's one cash bill of 415,000 once (once per visit it was 830,000), the two guaranteed bills,
    // and the medical fees of the three bills, the two-visit bill's 90,000 once.
    EXPECT_EQ(total, "TOTAL 1 0 2 415,000.00 0.00 850,000.00 650,000.00 185,000.00") << text.toStdString();
    EXPECT_FALSE(text.contains("830,000.00")) << text.toStdString();
}

} // namespace
