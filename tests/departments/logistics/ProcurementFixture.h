#pragma once
// The test database of the procurement letters and the state-asset export:
// procurement orders with their officers, and one month of goods receipts,
// issues and dispensed items. The logistics test environment, with these rows.
#include "tests/departments/logistics/LogisticsFixture.h"

namespace logisticstest {

class ProcurementTest : public LogisticsTest {
protected:
    static void SetUpTestSuite();
};

} // namespace logisticstest
