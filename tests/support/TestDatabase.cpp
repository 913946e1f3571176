/*
 * Builds one PostgreSQL database per test process from the schema files and hands out connections
 * to it. On its first call, freshDatabase creates the database through an admin connection to
 * "postgres", registers dropAtExit and runs each schema file; later calls only return the same
 * values, remembered in g_database. connect and exec both go through freshDatabase, so whichever
 * is called first creates the database. All connection values come from PRINTVB_PG* environment
 * variables.
 */
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testsupport {
namespace {

DbValues serverValues(const QString& database) {
    return {qEnvironmentVariable("PRINTVB_PGHOST", "127.0.0.1"), qEnvironmentVariable("PRINTVB_PGPORT"),
            qEnvironmentVariable("PRINTVB_PGUSER", "postgres"), qEnvironmentVariable("PRINTVB_PGPASSWORD"),
            database};
}

QSqlDatabase open(const QString& name, const DbValues& v) {
    // A registered connection is reused. Passing false fetches it without opening it, so an
    // already-open handle keeps its values and a closed one is filled from `v` below.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase("QPSQL", name);
    if (!db.isOpen()) {
        db.setHostName(v.host);
        db.setPort(v.port.toInt());
        db.setUserName(v.user);
        db.setPassword(v.password);
        db.setDatabaseName(v.database);
        // A failed open is only a non-fatal failure, and the closed handle is still returned, so
        // the caller's own queries then fail too.
        if (!db.open()) {
            ADD_FAILURE() << "cannot open test database " << v.database.toStdString() << ": "
                          << db.lastError().text().toStdString();
        }
    }
    return db;
}

// Name of the database this process created; it stays empty until the first freshDatabase call,
// and it marks both "already created" and "something to drop".
QString g_database;

void dropAtExit() {
    if (g_database.isEmpty()) return;
    {
        // Every connection of this process is closed before the drop; WITH (FORCE) lets PostgreSQL
        // drop the database even if sessions are still attached.
        for (const QString& name : QSqlDatabase::connectionNames()) QSqlDatabase::database(name, false).close();
        QSqlDatabase admin = open("printvb_admin", serverValues("postgres"));
        QSqlQuery q(admin);
        q.exec(QString("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(g_database));
        admin.close();
    }
}

} // namespace

// Only the port variable decides, since serverValues gives it no fallback.
bool databaseAvailable() { return !qEnvironmentVariableIsEmpty("PRINTVB_PGPORT"); }

QString sourcePath(const QString& relative) {
    return QDir(QString::fromUtf8(PRINTVB_SOURCE_DIR)).filePath(relative);
}

DbValues freshDatabase() {
    if (!g_database.isEmpty()) return serverValues(g_database);
    static int counter = 0;
    // The process id and a counter make the name, e.g. pid 4321 gives printvb_t_4321_1, so test
    // binaries running at the same time get separate databases.
    const QString name = QString("printvb_t_%1_%2").arg(getpid()).arg(++counter);
    {
        QSqlDatabase admin = open("printvb_admin", serverValues("postgres"));
        QSqlQuery q(admin);
        // Copying template0 with UTF8 gives an empty database whose encoding does not depend on
        // the server's template1.
        if (!q.exec(QString("CREATE DATABASE \"%1\" TEMPLATE template0 ENCODING 'UTF8'").arg(name)))
            ADD_FAILURE() << "create database: " << q.lastError().text().toStdString();
    }
    // The name is kept and the drop registered even when CREATE failed, so a later call returns
    // early instead of trying again.
    g_database = name;
    std::atexit(dropAtExit);
    QSqlDatabase db = open("printvb_schema", serverValues(name));
    QDir schema(sourcePath("db/schema"));
    // Schema files run in file-name order, so a file's name decides what already exists when it
    // runs. Each file is sent whole to one exec, and a file that fails is reported while the rest
    // still run.
    for (const QString& file : schema.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(schema.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.toStdString();
            continue;
        }
        QSqlQuery q(db);
        if (!q.exec(QString::fromUtf8(f.readAll())))
            ADD_FAILURE() << "schema " << file.toStdString() << ": " << q.lastError().text().toStdString();
    }
    return serverValues(name);
}

QSqlDatabase connect(const QString& connectionName) { return open(connectionName, freshDatabase()); }

void exec(const QString& sql) {
    // This reuses the "printvb_schema" connection the schema ran on.
    QSqlDatabase db = connect("printvb_schema");
    QSqlQuery q(db);
    // A failing ASSERT returns only from exec itself, so the calling test goes on unless it checks
    // for fatal failures.
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
}

} // namespace testsupport
