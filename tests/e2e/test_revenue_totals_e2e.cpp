// The receipts recap end to end on the demo period: the registration of two
// visits (clinic and laboratory) with one 415,000 cash bill counts that bill
// once, so the recap's total cash is what the cashier took.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

class RevenueTotalsE2E : public e2e::DemoPrintTest {};

TEST_F(RevenueTotalsE2E, TheReceiptsRecapCountsABillOfTwoVisitsOnce) {
    const std::vector<e2e::PrintRow> recap = {
        {"/printvb/kasir?cetak-rekap-penerimaan=9506&a=2024-12-01&b=2024-12-31&c=&d=&e=Sri%20Wahyuni&f=false",
         R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"@tarnel"})",
         "RekapPenerimaan",
         {"REKAP PENERIMAAN KASIR"},
         1,
         {"830,000.00"}}};
    ServiceProcess service(e2e::printersOf(recap));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QByteArray job = e2e::printTable(service, recap).front().value(0);
    ASSERT_FALSE(job.isEmpty()) << "no recap reached the queue";
    const QString text = testsupport::pdfText(job);
    QString total;
    for (const QString& line : text.split('\n'))
        if (line.trimmed().startsWith("TOTAL")) total = line.simplified();
    // Sri's one cash bill of 415,000 once (once per visit it was 830,000), the two guaranteed bills,
    // and the medical fees of the three bills, the two-visit bill's 90,000 once.
    EXPECT_EQ(total, "TOTAL 1 0 2 415,000.00 0.00 850,000.00 650,000.00 185,000.00") << text.toStdString();
}

} // namespace
