#include "departments/report_window/Letterhead.h"

#include "platform/report/Report.h"
#include "service/db/HospitalProfile.h"

#include <QCoreApplication>

namespace report_window {

using service::db::HospitalProfile;

QString hospitalFullName() {
    return HospitalProfile().FullName;
}

QString hospitalName() {
    return HospitalProfile().ExternalName;
}

QString hospitalAddressLine() {
    const auto& profile = HospitalProfile();
    const QString separator = QStringLiteral(", ");
    return profile.Address + separator + profile.PostalCode + separator + profile.PhoneLine + separator +
           profile.FaxLine;
}

QString hospitalStreetLine() {
    return HospitalProfile().Address + QStringLiteral(", ") + HospitalProfile().PostalCode;
}

QString hospitalPhoneLine() {
    return HospitalProfile().PhoneLine + QStringLiteral(", ") + HospitalProfile().FaxLine;
}

QString hospitalPlace() {
    return HospitalProfile().City + QStringLiteral(", ");
}

QString hospitalContactLine() {
    return HospitalProfile().EmailLine + QStringLiteral(", ") + HospitalProfile().WebsiteLine;
}

QString versionText() {
    return QCoreApplication::applicationVersion();
}

QString textOrEmpty(const QVariant& value, const QString& ifNull) {
    return value.isNull() ? ifNull : value.toString();
}

void fillLetterhead(platform::report::Report& report) {
    report.SetText(QStringLiteral("txtNamaRs"), hospitalFullName());
    report.SetText(QStringLiteral("txtAlamatRs"), hospitalAddressLine());
    report.SetText(QStringLiteral("txtKontakRs"), hospitalContactLine());
}

void fillFourLineLetterhead(platform::report::Report& report) {
    report.SetText(QStringLiteral("txtNamaRs"), hospitalFullName());
    report.SetText(QStringLiteral("txtAlamatRs"), hospitalStreetLine());
    report.SetText(QStringLiteral("txtTeleponRs"), hospitalPhoneLine());
    report.SetText(QStringLiteral("txtKontakRs"), hospitalContactLine());
}

} // namespace report_window
