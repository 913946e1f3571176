#pragma once
// The test database, settings, letterhead and job recorder that the tests of
// the cashier's documents share: one fixture of hospital rows for all of them.
#include "departments/report_window/ReportForm.h"
#include "platform/report/ReportViewer.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>

#include <map>

namespace cashierdocs {

// Printer of each job kind the documents use, as the drive-root settings file holds them.
inline const testsupport::department::Printers kPrinters = {
    {"Kwitansi", "Kasir-Epson"},
    {"LaporanPasienPulang", "Lap-Pulang"},
    {"KwitansiLayananRajal", "Kw-Rajal"},
    {"LaporanPasienPulangPiutang", "Lap-Piutang"},
    {"KwitansiLayananPiutang", "Kw-Piutang"},
    {"RincianBiayaPelayanan", "Rincian"},
    {"BuktiIurPasien", "Iur-Bayar"},
    {"SuratPerintahMembayar", "Spb"},
};

inline const QString kVersion = QStringLiteral("RS 2024-03-01 build 1.4.2");

class DocumentTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a direct print sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest();

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace cashierdocs
