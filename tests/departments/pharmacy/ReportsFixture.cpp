/*
 * Implements ReportTest's setup and its row readers. setUpReports loads a fixture and prepares the
 * environment for a call. column, distinct and columns all reach a window's report rows through
 * rowsOf. rowsOf yields nullptr for a null window or an empty slot, so each reader then returns an
 * empty result instead of failing.
 */
#include "tests/departments/pharmacy/ReportsFixture.h"

#include "platform/report/Report.h"

namespace pharmacyreports {

void ReportTest::setUpReports(const char* fixture) {
    REQUIRE_DATABASE();
    const testsupport::DbValues values = testsupport::department::loadFixture(fixture);
    ASSERT_NO_FATAL_FAILURE(setUpEnvironment(values, kPrinters, {.beginCall = true}));
}

namespace {
const platform::report::RowSet* rowsOf(const report_window::ReportForm* window, int slot) {
    if (!window || !window->reportAt(slot)) return nullptr;
    return &window->reportAt(slot)->Database().rows();
}
} // namespace

QStringList ReportTest::column(const report_window::ReportForm* window, const char* name, int slot) {
    QStringList values;
    const platform::report::RowSet* rows = rowsOf(window, slot);
    if (!rows) return values;
    EXPECT_GE(rows->indexOf(QString::fromLatin1(name)), 0) << "no column " << name;
    for (int i = 0; i < rows->size(); ++i) {
        const QVariant v = rows->value(i, QString::fromLatin1(name));
        // A null becomes the marker "<null>" so it compares apart from an empty string. distinct
        // drops that marker, which also drops a real "<null>" text.
        values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return values;
}

QSet<QString> ReportTest::distinct(const report_window::ReportForm* window, const char* name, int slot) {
    QSet<QString> found;
    for (const QString& v : column(window, name, slot))
        if (v != QStringLiteral("<null>")) found << v;
    return found;
}

QStringList ReportTest::columns(const report_window::ReportForm* window, int slot) {
    const platform::report::RowSet* rows = rowsOf(window, slot);
    return rows ? rows->columns : QStringList{};
}

} // namespace pharmacyreports
