#pragma once
// The test database, settings, letterhead and job recorder of the label
// tests: prescriptions of ready-made lines and mixtures, patients with none,
// one and two address rows, and the diet orders of a ward.
#include "departments/report_window/ReportForm.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

namespace labelstest {

inline const testsupport::department::Printers kPrinters = {
    {"LabelFarmasi", "Label-Farmasi"},
    {"LabelGizi", "Label-Gizi"},
    {"LaporanPenerimaan", "Laporan-Penerimaan"},
    {"LabelIdentitasPasien", "Label-Identitas"},
    {"RekapLabelFarmasi", "Rekap-Label"},
    {"RekapLabelFarmasiBiru", "Rekap-Label-Biru"},
};

class LabelsTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static void endRequest() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace labelstest
