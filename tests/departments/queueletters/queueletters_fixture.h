#pragma once
// The test database, printers, letterhead, clock and job recorder of the
// queue tickets and the registration letters: queue entries of one fixed
// day, patients with their visits, letters, a birth record and appointments.
#include "common/error/ComError.h"
#include "departments/report_window/CallOutcome.h"
#include "platform/printing/JobRecorder.h"
#include "tests/support/department/DepartmentTestEnvironment.h"

#include <QDateTime>

namespace queueletterstest {

inline const testsupport::department::Printers kPrinters = {
    {"CetakAntrian", "Antrian"}, {"SuratKeterangan", "Surat"}, {"SuratKontrolBpjs", "Kontrol"},
    {"Perjanjian", "Janji"},     {"Kwitansi", "Kuitansi"},
};

// The day the queue entries of the fixture belong to, and the moment the
// tickets are printed at: Tuesday 5 March 2024, 14:07.
inline const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 0));

class QueueLetterTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts a fresh call: recorder emptied, outcome reset.
    void nextCall();
    // The one job the call sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Ends the request: deferred deletions run.
    static void endRequest();
    static report_window::CallOutcome outcome() { return report_window::lastOutcome(); }

    static testsupport::DbValues values;
};

// A printer that takes `accepted` jobs and refuses every one after them (the
// paper ran out).
class RefusingPrinter : public platform::printing::JobRecorder {
public:
    // The printers of `like`, installed and default.
    RefusingPrinter(platform::printing::JobRecorder& like, int accepted)
        : JobRecorder(like.installedPrinters(), like.defaultPrinter()), accepted_(accepted) {}
    void printPdf(const platform::document::RenderedDocument& doc, const QByteArray& pdf,
                  const QString& printerName, int copies, const QString& title) override {
        if (jobs().size() >= accepted_)
            throw common::ComError(platform::printing::kPrinterError, "Kertas habis",
                                   platform::printing::kPrintingSource);
        JobRecorder::printPdf(doc, pdf, printerName, copies, title);
    }

private:
    int accepted_;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace queueletterstest
