#pragma once
// The test database, printers and letterhead of the registration desk's
// admission and identity sheets, general consent, laboratory results sheet,
// censuses and register: three patients with registrations of 17 to 21
// November 2023, their visits, logs, insurance, services and orders.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "platform/printing/JobRecorder.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

namespace sheetstest {

inline const testsupport::department::Printers kPrinters = {
    {"LembarRawatInap", "Ranap"},
    {"CetakLembarIdentitas", "Identitas"},
    {"SuratKeteranganMeninggal", "Consent"},
    {"cetakHasilPemeriksaan", "Lab"},
    {"Sensus", "SensusRuang"},
    {"SensusBPJS", "SensusBpjs"},
    {"PasienDaftar", "Daftar"},
    {"LaporanPasienPulang", "Pulang"},
};

class SheetsTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One print call on the window's default instance, as the router makes it:
    // the outcome started, an error taken as the outcome, the request ended.
    template <class Window, class Method, class... Args> void call(Method method, Args... args) {
        recorder.clear();
        report_window::beginCall();
        try {
            (report_window::defaultInstance<Window>().*method)(args...);
        } catch (const std::exception& error) {
            report_window::markFailed(error);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The one job the call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    static report_window::CallOutcome outcome() { return report_window::lastOutcome(); }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace sheetstest
