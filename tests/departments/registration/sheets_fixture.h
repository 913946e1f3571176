#pragma once
// The test database, printers and job recorder of the wristbands, labels,
// per-action slips and patient sheets: three patients, their registrations,
// visits, actions with staff and price components, and diagnoses.
#include "departments/report_window/CallOutcome.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

namespace registrationsheets {

inline const testsupport::department::Printers kPrinters = {
    {"GelangPasien", "Gelang"},      {"GelangPasienBayi", "GelangBayi"}, {"LabelPasien", "Label"},
    {"BuktiLayananRuanganPerTindakan", "PerTindakan"}, {"SummaryList", "Summary"},
    {"CetakTriaseIGD", "Triase"},    {"CetakRMK", "Rmk"},               {"CetakGeneral", "General"},
    {"BlangkoBpjs", "Bpjs"},
};

class SheetTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts a fresh call: recorder emptied, outcome reset.
    void nextCall();
    // The one job the call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    static void endRequest();
    static report_window::CallOutcome outcome() { return report_window::lastOutcome(); }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace registrationsheets
