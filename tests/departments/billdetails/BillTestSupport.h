#pragma once
// The test database, settings and printer recorder the bill tests share: a
// registration fixture that shows each rule of the bills, two printers for
// their job kinds, and a call helper that runs a print method as the
// cashier router does.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/report_window/ReportForm.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

namespace billtest {

// The bills' printers in the drive-root Setting.ini.
inline const QString kBillPrinter = QStringLiteral("Billing-Epson");     // RincianBiayaPelayanan
inline const QString kDrugBillPrinter = QStringLiteral("Farmasi-Epson"); // RincianObatAlkes

// Registrations of the fixture (see BillTestSupport.cpp for what each holds).
inline const QString kBpjsStay = QStringLiteral("2402000001");      // BPJS, every kind of line
inline const QString kNoLines = QStringLiteral("2402000002");       // no bill lines, group 1
inline const QString kNullSep = QStringLiteral("2402000003");       // group 4, SEP number null
inline const QString kPartner = QStringLiteral("2402000004");       // guarantor total 250000
inline const QString kHalfDown = QStringLiteral("2402000005");      // one line of 2500.5
inline const QString kHalfUp = QStringLiteral("2402000006");        // 2501.5, amount due -500
inline const QString kPrescriptions = QStringLiteral("2402000007"); // prescribed lines

class BillTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One call as the cashier router makes it: outcome reset, default
    // instance, deferred deletions run afterwards.
    template <class Window, class Method>
    void call(Method method, QString noreg, QString nostruk = {}, QString user = QStringLiteral("kasir01"),
              QString view = QStringLiteral("false")) {
        QString nokwitansi = QStringLiteral("KW-1");
        report_window::beginCall();
        (report_window::defaultInstance<Window>().*method)(noreg, nostruk, nokwitansi, user, view);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The one job printed since the last clear (fails the test otherwise).
    const platform::document::RenderedDocument& printed();
    static testsupport::DbValues values;
};

} // namespace billtest
