#pragma once
// The demo database the end-to-end suites print from: db/schema and then
// db/demo loaded into the test binary's fresh database.
#include <gtest/gtest.h>

namespace e2e {

// Loads the demo rows, in file-name order, once per test binary; does
// nothing when no private database was started.
void loadDemoData();

// A suite that runs the service against the demo database and reads the jobs
// that reach the private CUPS: skipped without either server.
class DemoPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadDemoData(); }
    void SetUp() override;
};

} // namespace e2e
