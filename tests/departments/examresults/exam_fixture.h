#pragma once
// The test database, settings, letterhead and job recorder the tests of the
// examination results share: one fixture of radiology findings and orders,
// laboratory results, blood collections and the laboratory result map.
#include "departments/report_window/ReportForm.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>
#include <QStringList>

namespace examtest {

inline const testsupport::department::Printers kPrinters = {
    {"PasienDaftar", "Daftar-A4"},
    {"ExpertiseRadiologi", "Radiologi-A4"},
    {"HasilLaboratoriumSistologi", "Sitologi-A4"},
    {"HasilLaboratoriumHispatologi", "Histo-A4"},
    {"PemerisaanPenunjang", "Label-Penunjang"},
    {"NotaPengambilanDarah", "Nota-Darah"},
};

class ExamTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

// What the letterheads print from the test hospital.
inline const QString kAddressLine =
    QStringLiteral("Jl. Merdeka No. 10 Kode Pos : 40111 Tlpn. (022) 555-0100 Fax. (022) 555-0101");
inline const QString kGovernment = QStringLiteral("Pemerintah Kota Velmara");
using testsupport::department::decodeBarcodes;

} // namespace examtest
