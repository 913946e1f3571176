#pragma once
// What the tests of the pharmacy's period reports share: the printers of
// their job kinds, a call that previews a report and hands back its window,
// and readers of the rows the report was given.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/report_window/ReportForm.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QStringList>

namespace pharmacyreports {

inline const testsupport::department::Printers kPrinters = {
    {"LaporanPenerimaan", "Penerimaan-A4"},         {"LaporanPenjualan", "Penjualan-A4"},
    {"LaporanPenjualanHarianFarmasi", "Harian-A4"}, {"LaporanPenjualanObatPerDokter", "PerDokter-A4"},
    {"LaporanRekapPenjualanObat", "RekapObat-A4"},
};

// The period every test asks for unless it tests the bounds.
inline const QString kFrom = QStringLiteral("2024-12-01 00:00");
inline const QString kTo = QStringLiteral("2024-12-31 23:59");

class ReportTest : public testsupport::department::DepartmentTest {
protected:
    // Loads `fixture` once per process and sets up the environment.
    void setUpReports(const char* fixture);
    void TearDown() override { tearDownEnvironment(); }

    // Runs `call` on a new window of class W as a request does, expecting it
    // to preview; the window (still open) or nullptr when nothing was shown.
    template <class W, class Call> W* preview(Call call) {
        for (W* open : previews<W>())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        report_window::beginCall();
        W& window = report_window::defaultInstance<W>();
        call(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<W*> shown = previews<W>();
        return shown.isEmpty() ? nullptr : shown.back();
    }

    // The values of a column, row by row (a null as "<null>").
    static QStringList column(const report_window::ReportForm* window, const char* name, int slot = 0);
    // The different values of a column (nulls left out).
    static QSet<QString> distinct(const report_window::ReportForm* window, const char* name, int slot = 0);
    // The column names of the rows, in order.
    static QStringList columns(const report_window::ReportForm* window, int slot = 0);
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace pharmacyreports
