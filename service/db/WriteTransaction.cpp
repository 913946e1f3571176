/*
 * Runs a queued list of statements as one all-or-nothing write on a QPSQL connection of its own,
 * apart from the shared connection and the pool. add appends a statement with its bound values and
 * the rows it must change; run opens a fresh connection from the given text or the shared
 * connection's text, begins a transaction, runs the statements in order, and commits only when
 * each succeeded with the expected count. Any failure rolls back and returns a WriteResult with a
 * reason, logged as a warning, instead of raising.
 */
#include "service/db/WriteTransaction.h"

#include "common/sql/BindValue.h"
#include "service/db/ConnectionString.h"
#include "service/db/Koneksi.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace service::db {
namespace {

// Every statement is prepared even without values, so values are only ever bound. The result is
// the driver's error text, empty on success, and *rows is set only on success.
QString runIn(QSqlDatabase& db, const QString& sql, const QVariantList& params, int* rows) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& p : params)
            query.addBindValue(common::sql::bindable(p));
        ok = query.exec();
    }
    if (!ok) return query.lastError().text();
    *rows = query.numRowsAffected();
    return {};
}

WriteResult failed(WriteResult result, const QString& reason) {
    result.committed = false;
    result.reason = reason;
    qWarning().noquote() << "write rolled back:" << reason;
    return result;
}

} // namespace

WriteTransaction::WriteTransaction(QString connectionText) : connectionText_(std::move(connectionText)) {}

WriteTransaction& WriteTransaction::add(const QString& sql, const QVariantList& params, int expectedRows) {
    statements_.append({sql, params, expectedRows});
    return *this;
}

WriteResult WriteTransaction::run() {
    WriteResult result;
    // An empty list fails without opening any connection.
    if (statements_.isEmpty()) return failed(result, QStringLiteral("nothing to write"));
    QString text = connectionText_;
    if (text.isEmpty()) {
        // When none was built yet, OpenConnection is tried first; if it fails the text stays empty
        // and the host check below reports that no connection is set up.
        if (DbConnectionString().isEmpty()) OpenConnection();
        text = DbConnectionString();
    }
    const ConnectionValues values = parseConnectionString(text);
    if (values.host.isEmpty() || values.database.isEmpty())
        return failed(result, QStringLiteral("no database connection is set up"));

    // Gives each run a distinct connection name, e.g. printvb-write-0 then printvb-write-1, so
    // runs never share a connection.
    static QAtomicInt serial;
    const QString name = QStringLiteral("printvb-write-%1").arg(serial.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(values.host);
        bool portOk = true;
        if (!values.port.trimmed().isEmpty()) db.setPort(values.port.trimmed().toInt(&portOk));
        db.setDatabaseName(values.database);
        db.setUserName(values.user);
        db.setPassword(values.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=15;options='-c statement_timeout=30000'"));
        // A bad port text such as "54x2" is reported here, before any attempt to open.
        if (!portOk) {
            result = failed(result, QStringLiteral("the database port is not a number"));
        } else if (!db.open()) {
            result =
                failed(result, QStringLiteral("cannot connect to the database: ") + db.lastError().text());
        } else if (!db.transaction()) {
            result = failed(result, QStringLiteral("cannot begin a transaction: ") + db.lastError().text());
        } else {
            QString reason;
            // Stops at the first reason. rowsChanged gets the count of each statement that ran,
            // including one whose count was wrong: expected 1 but changed 0 gives "statement 2
            // changed 0 rows, expected 1" and a rollback.
            for (int i = 0; i < statements_.size() && reason.isEmpty(); ++i) {
                const Statement& s = statements_[i];
                int rows = 0;
                const QString error = runIn(db, s.sql, s.params, &rows);
                if (!error.isEmpty()) {
                    reason = QStringLiteral("statement %1 failed: %2").arg(i + 1).arg(error);
                    break;
                }
                result.rowsChanged << rows;
                if (s.expectedRows != kAnyRows && rows != s.expectedRows)
                    reason = QStringLiteral("statement %1 changed %2 rows, expected %3")
                                 .arg(i + 1)
                                 .arg(rows)
                                 .arg(s.expectedRows);
            }
            // Commit is tried only when every statement passed; its failure also leads to the
            // rollback below.
            if (reason.isEmpty() && !db.commit())
                reason = QStringLiteral("the commit failed: ") + db.lastError().text();
            if (reason.isEmpty()) {
                result.committed = true;
            } else {
                // The rollback's own result is not checked; the returned result is marked not
                // committed either way.
                db.rollback();
                result = failed(result, reason + QStringLiteral("; nothing was saved"));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace service::db
