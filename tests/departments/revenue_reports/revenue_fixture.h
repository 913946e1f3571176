#pragma once
// The test database, printers and job recorder the revenue report tests
// share, with a few helpers to read what a report printed.
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QStringList>

namespace revenuetest {

inline const testsupport::department::Printers kPrinters = {
    {"LaporanPenerimaan", "Lap-Penerimaan"},
    {"RekapPenerimaan", "Rekap-Penerimaan"},
    {"LaporanPendapatanRuanganDetail", "Lap-Ruangan"},
};

inline const QString kVersion = QStringLiteral("RS 2024-12 build 2.0");

class RevenueTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a direct print sent (fails the test unless exactly one).
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest();
    // The texts an object shows, on every page, in order (one per row of a list).
    static QStringList column(const platform::document::RenderedDocument& doc, const QString& object);

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace revenuetest
