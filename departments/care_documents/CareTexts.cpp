#include "departments/care_documents/CareTexts.h"

#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

namespace care {

void giveCommand(platform::report::Report& report, const QString& sql, const QVariantList& params) {
    report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, params});
}

QString textOrDash(const service::db::Recordset& rs, const QString& column) {
    return rs.Text(column, QStringLiteral("-"));
}

QString mark(bool ticked) {
    return ticked ? QStringLiteral("V") : QString();
}

QString addressWithPostalCode() {
    const auto& profile = service::db::HospitalProfile();
    return profile.Address + QStringLiteral(", ") + profile.PostalCode;
}

QString phoneAndFax() {
    const auto& profile = service::db::HospitalProfile();
    return profile.PhoneLine + QStringLiteral(", ") + profile.FaxLine;
}

QString emailAndWebsite() {
    const auto& profile = service::db::HospitalProfile();
    return profile.EmailLine + QStringLiteral(", ") + profile.WebsiteLine;
}

} // namespace care
