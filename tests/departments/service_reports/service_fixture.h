#pragma once
// What the service-report tests share: the masters every fixture uses
// (departments, rooms, classes, patient groups, product groups, kinds and
// products, employees, patients), the printers of the reports' job kinds,
// and readers of a printed or previewed document. Each test file adds the
// rows of its own month.
#include "platform/document/RenderedDocument.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QStringList>

namespace service_reports_test {

// Masters, loaded once per test program.
extern const char* kMasters;

class ServiceReportTest : public testsupport::department::DepartmentTest {
protected:
    // Call after REQUIRE_DATABASE(), inside ASSERT_NO_FATAL_FAILURE. Loads the masters and `fixture`, and
    // sets up the printers of RegisterPelayanan, LaporanPedapatan, LaporanPendapatanPoli and
    // LaporanPenerimaan ("Register", "Pendapatan", "Poli", "Penerimaan").
    void setUpWith(const char* fixture);
    void TearDown() override { tearDownEnvironment(); }

    // The one document a direct print sent to `printer`; fails unless exactly
    // one went out and the call delivered.
    platform::document::RenderedDocument printed(const char* printer);
    // Whether the last call printed nothing and said so.
    void expectNothingPrinted();

    // Closes every preview left open, so the next call's preview is the only one.
    void closePreviews();

    // The preview shown by the last call of a window class (its slot's report).
    template <class Window> platform::document::RenderedDocument shown(int slot = 0) {
        const auto windows = previews<Window>();
        EXPECT_FALSE(windows.isEmpty()) << "no preview";
        if (windows.isEmpty()) return {};
        auto* report = windows.back()->reportAt(slot);
        EXPECT_NE(report, nullptr);
        return report ? report->render() : platform::document::RenderedDocument{};
    }
};

// Each row of a document as the texts of `fields` joined by "|", sorted
// (most reports set no order among equal keys).
QStringList rows(const platform::document::RenderedDocument& doc, const QStringList& fields);

} // namespace service_reports_test
