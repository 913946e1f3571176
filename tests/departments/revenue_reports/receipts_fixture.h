#pragma once
// The fixture of the cashier receipt, cash book and inpatient reports: two
// cashiers' receipts of December 2024, the sales without a registration,
// inpatients discharged with deposits and inpatients still in care (dated
// from today), and one extract of each back-end table.
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QStringList>

namespace receiptstest {

inline const testsupport::department::Printers kPrinters = {
    {"LaporanPenerimaan", "Lap-Penerimaan"},
    {"LaporanPenerimaanKasir", "Lap-Kasir"},
    {"LaporanPasienPulang", "Lap-Pulang"},
};

class ReceiptsTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a direct print sent (fails the test unless exactly one).
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest();
    // The texts an object shows, on every page, in order.
    static QStringList column(const platform::document::RenderedDocument& doc, const QString& object);
    // The one text an object shows (empty when none, fails when several).
    static QString textOf(const platform::document::RenderedDocument& doc, const QString& object);

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace receiptstest
