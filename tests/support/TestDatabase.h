#pragma once
// A fresh PostgreSQL database per test binary, built from db/schema/*.sql on
// the private server that scripts/test (or scripts/testdb) started.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace testsupport {

struct DbValues {
    QString host, port, user, password, database;
};

// True when scripts/test exported the private server's connection values.
bool databaseAvailable();

// Creates (once per process) the database "printvb_t_<pid>_<n>" from
// db/schema/*.sql, in file-name order, and returns its connection values.
// The database is dropped when the process ends normally.
DbValues freshDatabase();

// Opens (or reuses) a QPSQL connection with the given name to the fresh database.
QSqlDatabase connect(const QString& connectionName = QStringLiteral("test"));

// Runs SQL text (several statements allowed) on the fresh database; fails the
// test with the database's message when it does not run.
void exec(const QString& sql);

// Path of a file below the source tree.
QString sourcePath(const QString& relative);

} // namespace testsupport

// Skips the current test when no private database was started (a developer
// running one binary by hand without scripts/test).
#define REQUIRE_DATABASE()                                                                          \
    do {                                                                                            \
        if (!testsupport::databaseAvailable()) GTEST_SKIP() << "no test database (run scripts/test)"; \
    } while (0)
