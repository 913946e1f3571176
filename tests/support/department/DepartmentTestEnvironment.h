#pragma once
// What a department test runs in: temporary folders as drive root and
// application folder, the connection settings of the test database, the
// printers of each job kind, a job recorder in place of the printing system,
// the connection, the letterhead of one fixed hospital, and the locale.
#include "platform/document/RenderedDocument.h"
#include "platform/printing/JobRecorder.h"
#include "service/db/HospitalProfile.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

// Readable failures: texts as texts, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace testsupport::department {

// Printer of each job kind, as the drive-root Setting.ini holds them.
using Printers = std::map<QString, QString>;

// Expected texts of a document, by object name.
using Texts = std::map<QString, QString>;
// Every expected text of `texts` in the document, each failure naming its object.
void expectTexts(const platform::document::RenderedDocument& doc, const Texts& texts);

struct Options {
    // Off where the code under test opens the connection itself.
    bool openConnection = true;
    // What the main window sets at start; left as it is when empty.
    QString applicationVersion = {};
    // Starts the outcome of one call, for tests that call windows directly.
    bool beginCall = false;
};

// The test database with the rows of `fixture`, each fixture run once per
// process however many suites ask for it. Empty values when no test database
// was started (the tests then skip).
DbValues loadFixture(const char* fixture);

// What zbarimg reads from a page of `doc` rendered at 300 dpi (the PNG goes
// into `dir`), one symbol per line; empty when zbarimg is missing.
QStringList decodeBarcodes(const platform::document::RenderedDocument& doc, const QString& dir, int page = 0);

// The letterhead every department test prints: "Rsud Velmara".
service::db::ProfileRecord velmaraProfile();

// The [Koneksi] section of the application-folder Setting.ini, pointing at
// the test database.
void writeConnectionSettings(const DbValues& values);

class DepartmentTest : public ::testing::Test {
protected:
    // Call from SetUp inside ASSERT_NO_FATAL_FAILURE: a folder or a
    // connection that cannot be made fails the test. The recorder lists
    // "PDF" (its default) and every printer of `printers`.
    void setUpEnvironment(const DbValues& values, const Printers& printers, const Options& options = {});
    // Closes the windows left, runs deferred deletions and undoes the set-up.
    void tearDownEnvironment();

    // Visible preview windows of a class.
    template <class Window> QList<Window*> previews() {
        QList<Window*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) shown << window;
        return shown;
    }

    QTemporaryDir dir;
    platform::printing::JobRecorder recorder;
};

} // namespace testsupport::department
