#pragma once
// Services of March 2024 (and one day of the 2018 evening period) in the
// laboratory, the inpatient wards, the emergency department and the
// operating theatre, at the boundary seconds of the out-of-hours windows, by
// a type-1 doctor (1401), a type-2 doctor (1402) and one without a type
// (1403); the holders of positions 82, 155, 437 and, as an earlier post, 438.
// A call helper runs a window's CetakLaporan as the cashier router does and
// hands back its preview.
#include "departments/ffs_reports/FfsReport.h"
#include "service/db/Koneksi.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QStringList>

namespace ffstest {

inline const QString kPrinter = QStringLiteral("LaporanPenerimaan"); // the queue of the job kind of that name
inline const QString kTypeOne = QStringLiteral("1401");
inline const QString kTypeTwo = QStringLiteral("1402");
inline const QString kNoType = QStringLiteral("1403");

using testsupport::department::expectTexts;
using testsupport::department::Texts;

class FfsTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One call through the window's default instance, outcome reset first;
    // the window left showing its preview, or nullptr.
    template <class Window, class... Args> Window* call(void (Window::*method)(Args...), std::vector<QString> args) {
        // As the router does: the outpatient details close the shared connection after their preview.
        if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
        report_window::beginCall();
        Window& window = report_window::defaultInstance<Window>();
        invoke(window, method, args, std::index_sequence_for<Args...>{});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto shown = previews<Window>();
        return shown.isEmpty() ? nullptr : shown.last();
    }

    // The report's rows as "yyyy-MM-dd HH:mm:ss <harihari> <namaproduk> <total>", in their order.
    static QStringList lines(const report_window::ReportForm* window, const QString& amount = QStringLiteral("total"));
    // A column of every row.
    static QStringList column(const report_window::ReportForm* window, const QString& name);
    // The outcome's reason ("" when the call delivered).
    static QString reason();
    void closePreviews();

    static testsupport::DbValues values;

private:
    template <class Window, class Method, std::size_t... I>
    static void invoke(Window& window, Method method, std::vector<QString>& args, std::index_sequence<I...>) {
        (window.*method)(args[I]...);
    }
};

} // namespace feeforservicetest
