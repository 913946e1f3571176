// The dental chart end to end: the outpatient route of the real binary opens
// the chart window on the demo visit and keeps it open while the service goes
// on answering other routes and further chart requests.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/ServiceProcess.h"

#include <gtest/gtest.h>

using e2e::ServiceProcess;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

class DentalE2E : public e2e::DemoPrintTest {};

TEST_F(DentalE2E, TheChartRequestAnswersAndTheWindowKeepsServing) {
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    const QByteArray chart = "/formvb/rawat-jalan?form-odontogram=1&a=DEMO-APD-GIGI-1&b=17&c=4";

    const e2e::HttpReply first = service.get(chart);
    ASSERT_TRUE(first.received);
    EXPECT_EQ(first.body, kBom + R"({"Status":"Cetak Billing!!"})") << first.body.toStdString();

    // Another route is served while the window is open.
    const e2e::HttpReply other = service.get("/formvb/rawat-jalan?x=1&y=2&z=3&w=4");
    ASSERT_TRUE(other.received);
    EXPECT_EQ(other.body, kBom + R"({"Status":"Error"})");
    const e2e::HttpReply missing = service.get("/formvb/rawat-jalan?form-odontogram=1&a=NO-VISIT&b=17&c=4");
    EXPECT_EQ(missing.body, kBom + R"({"Status":"Error","Message":"Data tidak ditemukan"})");

    // The open window takes the visit again.
    const e2e::HttpReply again = service.get(chart);
    ASSERT_TRUE(again.received);
    EXPECT_EQ(again.body, kBom + R"({"Status":"Cetak Billing!!"})");
    EXPECT_TRUE(service.running());
}

} // namespace
