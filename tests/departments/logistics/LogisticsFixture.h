#pragma once
// The test database, settings, letterhead and job recorder the tests of the
// logistics documents share: one fixture of receipts, issues, orders, stock
// rows, closings and histories for all of them.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

namespace logisticstest {

// Printer of each job kind the documents use, as the drive-root settings file holds them.
inline const testsupport::department::Printers kPrinters = {
    {"Logistik_A4", "Gudang-A4"},
    {"LaporanPedapatan", "Laporan-A4"},
    {"LaporanPenerimaan", "Laporan-Pilihan"},
};

inline const QString kVersion = QStringLiteral("RS 2024-03-01 build 3.1.4");

class LogisticsTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // One call of a print method as the router makes it: a fresh outcome, the
    // call through the window's default instance, the end of the request.
    template <class Window, class Method, class... Args>
    report_window::CallOutcome print(Method method, Args... args) {
        recorder.clear();
        const report_window::CallOutcome outcome =
            report_window::runPrintCall([&] { (report_window::defaultInstance<Window>().*method)(args...); });
        endRequest();
        return outcome;
    }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace logisticstest
