#pragma once
// The test database, settings, letterhead and job recorder the tests of the
// pharmacy's documents share: one fixture of prescriptions, sales, returns,
// queue rows and drug forms for all of them.
#include "departments/report_window/ReportForm.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QCoreApplication>

namespace pharmacytest {

// Printer of each job kind the documents use, as the drive-root settings file holds them.
inline const testsupport::department::Printers kPrinters = {
    {"CetakResep", "Resep-Epson"},         {"CetakRincianObat", "Rincian-Obat"},
    {"AntrianFarmasi", "Antrian-Thermal"}, {"FRM-DelegasiPemberianObat", "Delegasi-A4"},
    {"CetakLabelEtiket", "Label-Zebra"},
};

inline const QString kVersion = QStringLiteral("RS 2024-05-01 build 2.0.1");

class PharmacyTest : public testsupport::department::DepartmentTest {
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

// The letterhead of every receipt: "Rsud Velmara" of the test environment.
inline const Texts kLetterhead = {
    {"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
    {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
    {"txtTelpRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
};

} // namespace pharmacytest
