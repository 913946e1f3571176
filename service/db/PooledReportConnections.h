#pragma once
// The report engine's connections, taken from the service's pool: the app
// installs it with platform::report::setConnectionSource(&pooledReportConnections()).
#include "platform/report/ReportConnections.h"
#include "service/db/ConnectionPool.h"

namespace service::db {

class PooledReportConnections : public platform::report::ConnectionSource {
public:
    QSqlDatabase acquire(const ConnectionValues& values, const QString& connectOptions, QString* error) override {
        return connectionPool().acquire(values, connectOptions, error);
    }
    void release(const QSqlDatabase& db) override { connectionPool().release(db); }
};

inline PooledReportConnections& pooledReportConnections() {
    static PooledReportConnections source;
    return source;
}

} // namespace service::db
