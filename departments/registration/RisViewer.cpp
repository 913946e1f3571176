// Action "RIS": the outside radiology image viewer, opened in a browser with
// a launch address that names the patient and the view. The address carries
// the viewer's login, so it is never logged.
#include "departments/registration/frmPendaftaran.h"

#include "departments/report_window/CallOutcome.h"
#include "platform/desktop/Process.h"
#include "service/settings/SavetoFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Letters, digits and "-" "." "_" "~" stay; every other byte of the UTF-8
// form becomes "%" and two upper-case hex digits, so a request value cannot
// add a parameter to the address or an argument to the browser.
QString percentEncoded(const QString& value) {
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

} // namespace

void frmPendaftaran::RIS(QString& PID, QString& VTYPE) {
    using service::settings::ServiceSecret;
    using service::settings::ServiceSetting;
    const QString browser = ServiceSetting(QStringLiteral("RisBrowser"), QStringLiteral("/usr/bin/firefox"));
    const QString address = QStringLiteral("zetta://URL=") + ServiceSetting(QStringLiteral("RisServer"), {}) +
                            QStringLiteral("&LID=") + ServiceSetting(QStringLiteral("RisLogin"), {}) +
                            QStringLiteral("&LPW=") + ServiceSecret(QStringLiteral("RisPassword"), {}) +
                            QStringLiteral("&LICD=") + ServiceSetting(QStringLiteral("RisCode"), {}) +
                            QStringLiteral("&PID=") + percentEncoded(PID) + QStringLiteral("&VTYPE=") +
                            percentEncoded(VTYPE);
    // The browser by its full path only: no search of PATH, no shell.
    if (!QDir::isAbsolutePath(browser) || !QFileInfo(browser).isExecutable()) {
        report_window::markNotDelivered(QStringLiteral("Browser RIS tidak ditemukan: ") + browser,
                                        QStringLiteral("frmPendaftaran.RIS"));
        return;
    }
    if (!platform::desktop::startDetached(browser, {address})) {
        report_window::markNotDelivered(QStringLiteral("Browser RIS tidak dapat dijalankan"),
                                        QStringLiteral("frmPendaftaran.RIS"));
        return;
    }
    report_window::markDelivered();
}
