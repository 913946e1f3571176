#pragma once
// The test database, settings, letterhead and job recorder the registration
// documents' tests share: one small hospital of rows for all of them.
#include "departments/report_window/CallOutcome.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

namespace registrationdocs {

// Printer of each job kind, as the drive-root settings file holds them.
inline const testsupport::department::Printers kPrinters = {
    {"BuktiPendaftaran", "Slip"},   {"Tracer1", "Tracer"},         {"CetakSep", "Sep"},
    {"BuktiLayanan", "Layanan"},    {"BuktiDental", "Dental"},     {"BuktiLayananRuangan", "Ruangan"},
    {"LabelPasien", "Label"},       {"KartuPasien", "Kartu"},      {"PasienDaftar", "Daftar"},
};

class DocumentTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job the call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Ends the request: deferred deletions run.
    static void endRequest();
    // The outcome of the last call, as the router reads it.
    static report_window::CallOutcome outcome() { return report_window::lastOutcome(); }

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace registrationdocs

#include <QProcess>
#include <QStandardPaths>

namespace registrationdocs {

// What zbarimg reads from a page rendered at 300 dpi, one symbol per line;
// empty when zbarimg is missing.
QStringList decodeBarcodes(const platform::document::RenderedDocument& doc, const QString& dir, int page = 0);

} // namespace registrationdocs
