/*
 * Fills the test database with the demo SQL once per binary, and skips demo print tests when the
 * database or the captured-job folder is missing.
 */
#include "tests/e2e/DemoDatabase.h"

#include "tests/support/capture/CapturedJobs.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace e2e {

void loadDemoData() {
    if (!testsupport::databaseAvailable()) return;
    // Set only after every file ran; a failed ASSERT returns early and leaves it false.
    static bool loaded = false;
    if (loaded) return;
    testsupport::freshDatabase();
    QDir demo(testsupport::sourcePath("db/demo"));
    for (const QString& file : demo.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(demo.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        testsupport::exec(QString::fromUtf8(f.readAll()));
    }
    loaded = true;
}

void DemoPrintTest::SetUp() {
    REQUIRE_DATABASE();
    if (testsupport::capturedJobsDir().isEmpty()) GTEST_SKIP() << "no private CUPS (run scripts/test)";
}

} // namespace e2e
