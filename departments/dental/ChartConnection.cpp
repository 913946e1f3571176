/*
 * Builds the connection text for saving dental charts, either by reusing the shared connection's
 * text or by assembling one from the chart's own service settings and their defaults.
 */
#include "departments/dental/ChartConnection.h"

#include "service/db/ConnectionString.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

namespace dental {

QString chartConnectionText() {
    using service::settings::ServiceSecret;
    using service::settings::ServiceSetting;
    const QString server = ServiceSetting(QStringLiteral("ChartDbServer"), {});
    if (server.trimmed().isEmpty()) {
        // The shared text is empty until the shared connection is opened, so it is opened first
        // rather than handing back an empty text.
        if (service::db::DbConnectionString().isEmpty()) service::db::OpenConnection();
        return service::db::DbConnectionString();
    }
    service::db::ConnectionValues values;
    values.host = server;
    values.port = ServiceSetting(QStringLiteral("ChartDbPort"), QStringLiteral("5432"));
    values.database = ServiceSetting(QStringLiteral("ChartDbName"), QStringLiteral("qrvm_zt_production"));
    values.user = ServiceSetting(QStringLiteral("ChartDbUser"), QStringLiteral("postgres"));
    values.password = ServiceSecret(QStringLiteral("ChartDbPassword"), {});
    return service::db::BuildConnectionString(values);
}

} // namespace dental
