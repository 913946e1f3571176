/*
 * Helpers shared by department tests: fixture loading into the per-process test database, barcode
 * reading from rendered pages, the fixed hospital profile, and DepartmentTest's set-up and
 * tear-down. setUpEnvironment points the drive root and application folder at the test's temporary
 * folder and writes the connection and printer settings there. It then installs the job recorder
 * as the printing system and may open the connection; tearDownEnvironment undoes these steps. The
 * locale is US English during a test and C afterwards.
 */
#include "tests/support/department/DepartmentTestEnvironment.h"

#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/ReportForm.h"
#include "platform/desktop/Folders.h"
#include "platform/document/DocumentPainter.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>

#include <set>
#include <string>

namespace testsupport::department {

void expectTexts(const platform::document::RenderedDocument& doc, const Texts& texts) {
    for (const auto& [object, text] : texts)
        EXPECT_EQ(doc.textOf(object), text) << object.toStdString();
}

DbValues loadFixture(const char* fixture) {
    if (!databaseAvailable()) return {};
    // freshDatabase runs before the fixture, so the schema's tables exist before its rows are
    // inserted.
    const DbValues values = freshDatabase();
    // Marked before it runs: a fixture that fails has failed its test and is
    // not run a second time on top of its half-inserted rows.
    static std::set<std::string> loaded;
    // Keyed by the fixture's text rather than its pointer, so equal SQL from different suites runs
    // once; insert(...).second is true only the first time.
    if (loaded.insert(fixture).second) exec(QString::fromUtf8(fixture));
    return values;
}

QStringList decodeBarcodes(const platform::document::RenderedDocument& doc, const QString& dir, int page) {
    // E.g. dir "/tmp/x" and page 0 give "/tmp/x/page0.png"; a later call for the same page
    // overwrites it.
    const QString png = QStringLiteral("%1/page%2.png").arg(dir).arg(page);
    EXPECT_TRUE(platform::document::renderPageImage(doc, page, 300).save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    // waitForFinished is also false when zbarimg cannot start, so a missing tool gives an empty
    // list.
    if (!zbar.waitForFinished(20000)) return {};
    // SkipEmptyParts drops the empty entry after the final newline.
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

service::db::ProfileRecord velmaraProfile() {
    service::db::ProfileRecord profile;
    profile.ExternalName = "Rsud Velmara";
    profile.FullName = "Rumah Sakit Umum Daerah Velmara";
    profile.Address = "Jl. Merdeka No. 10";
    profile.PostalCode = "40111";
    profile.PhoneLine = "Tlpn. (022) 555-0100";
    profile.FaxLine = "Fax. (022) 555-0101";
    profile.EmailLine = "Email. info@velmara.example";
    profile.WebsiteLine = "Website www.velmara.example";
    profile.City = "Velmara";
    return profile;
}

void writeConnectionSettings(const DbValues& values) {
    using service::settings::WriteIniApp;
    // The five values go under keys "a" to "e" of [Koneksi] in the application-folder file, while
    // the printers below go to the drive-root file through WriteIniDrive.
    WriteIniApp("Setting.ini", "Koneksi", "a", values.host);
    WriteIniApp("Setting.ini", "Koneksi", "b", values.port);
    WriteIniApp("Setting.ini", "Koneksi", "c", values.user);
    WriteIniApp("Setting.ini", "Koneksi", "d", values.password);
    WriteIniApp("Setting.ini", "Koneksi", "e", values.database);
}

void DepartmentTest::setUpEnvironment(const DbValues& values, const Printers& printers,
                                      const Options& options) {
    ASSERT_TRUE(dir.isValid());
    // Set before anything renders, so dates and numbers format the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!options.applicationVersion.isEmpty())
        QCoreApplication::setApplicationVersion(options.applicationVersion);
    // Both folders are the test's temporary folder, so every settings file written here goes away
    // with it.
    platform::desktop::setDriveRoot(dir.path());
    platform::desktop::setAppDir(dir.path());
    writeConnectionSettings(values);
    // "PDF" is always listed and made the default, whatever `printers` holds; a printer named
    // under several keys is listed more than once.
    QStringList installed{"PDF"};
    for (const auto& [key, printer] : printers) {
        service::settings::WriteIniDrive("Setting.ini", "Printer", key, printer);
        installed << printer;
    }
    recorder.setInstalledPrinters(installed);
    recorder.setDefaultPrinter("PDF");
    if (options.openConnection) {
        service::db::OpenConnection();
        // A failing ASSERT returns from setUpEnvironment and skips the profile, recorder and call
        // set-up below, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(service::db::ConnectionIsOpen());
    }
    service::db::SetHospitalProfile(velmaraProfile());
    platform::printing::setPrinting(&recorder);
    if (options.beginCall) report_window::beginCall();
}

void DepartmentTest::tearDownEnvironment() {
    // Closing may only schedule deletion through deleteLater, so the posted DeferredDelete events
    // are sent next, before the printing system and connection are taken away.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<report_window::ReportForm*>(widget)) widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::printing::setPrinting(nullptr);
    service::db::CloseConnection();
    platform::desktop::setDriveRoot({});
    platform::desktop::setAppDir({});
    QLocale::setDefault(QLocale::c());
}

} // namespace testsupport::department
