#pragma once
// Where the report engine gets the database connection for a command. Without
// a source installed it opens a connection of its own and closes it after the
// command; the service installs its connection pool, so the physical
// connection stays open between documents.
#include "common/sql/ConnectionString.h"

#include <QSqlDatabase>
#include <QString>

namespace platform::report {

class ConnectionSource {
public:
    virtual ~ConnectionSource() = default;
    // An open connection for these values and QPSQL connect options, or an
    // invalid one with `error` set.
    virtual QSqlDatabase acquire(const common::sql::ConnectionValues& values, const QString& connectOptions,
                                 QString* error) = 0;
    // The command is done with it.
    virtual void release(const QSqlDatabase& db) = 0;
};

// Installs the source (not owned); nullptr: each command opens its own connection.
void setConnectionSource(ConnectionSource* source);
ConnectionSource* connectionSource();

} // namespace platform::report
