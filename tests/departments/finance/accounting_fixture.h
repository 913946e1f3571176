#pragma once
// The test database, printers and job recorder the journal tests share, with
// a few helpers to call a window and read what it printed.
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QStringList>

namespace accountingtest {

inline const testsupport::department::Printers kPrinters = {
    {"LaporanPenerimaan", "Lap-Penerimaan"},
    {"LaporanJurnal", "Lap-Jurnal"},
};

class AccountingTest : public testsupport::department::DepartmentTest {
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
    // Rows as "a|b|c" joined texts of several objects, sorted.
    static QStringList rowsOf(const platform::document::RenderedDocument& doc, const QStringList& objects);
    // Expected rows in the order rowsOf gives them.
    static QStringList sorted(QStringList rows);

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace accountingtest
