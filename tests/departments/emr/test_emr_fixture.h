#pragma once
// What the tests of the EMR windows share: a few patients, a registration
// with room, class and doctor, employees with and without a NIP, the printer
// of every EMR key, and instances made per case with the items they hold.
#include "departments/emr/EmrForms.h"
#include "platform/report/ReportViewer.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QComboBox>
#include <QVariant>

#include <vector>

namespace emrtest {

// Printer of each EMR key: the key's own name with "P-" before it.
extern const testsupport::department::Printers kPrinters;

// Patients: 00960001 Ratna Sari Dewi (born 1980-03-05, female, one address),
// 00960002 Budi (male, no address row, born 1990-03-10), 00960003 Sex-less (null sex,
// two address rows, the district null in the first).
inline const QString kRatna = QStringLiteral("00960001");
inline const QString kBudi = QStringLiteral("00960002");
inline const QString kTwoAddresses = QStringLiteral("00960003");

struct Value {
    long long item;
    QString type;
    QVariant value;       // a null QVariant is a database null
    long long form = 0;   // 0: the instance's form
    QVariant nourut = {}; // the item's order number on its form
};

class EmrTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A new instance of `form` for `nocm` holding `values`; returns its norec.
    // Items are defined on the fly with the type the value names.
    QString instance(long long form, const QString& nocm, const std::vector<Value>& values,
                     const QString& registration = QStringLiteral("2403960001"));
    // The one job a direct print sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    static void endRequest();
    // Starts a call and clears the recorder.
    void begin();

    static testsupport::DbValues values;
    static int next;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace emrtest
