/*
 * Helpers the care documents share: a query handed to a report's database on the configured
 * connection, a column read with a dash for null, and a tick mark.
 */
#include "departments/care_documents/CareTexts.h"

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

} // namespace care
