#pragma once
// A small pool of physical database connections, as the workstation's
// data-access layer pooled its sessions: when code closes a connection, the
// physical one stays open here, and the next open with the same values takes
// it back instead of logging in again. A connection is checked before it is
// handed out and opened anew when the check fails (the server was restarted,
// the network dropped it), so the first request after a restart works. Never
// more physical connections are open than the pool's size. Everything runs on
// the one GUI thread.
#include "service/db/ConnectionString.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QString>

#include <memory>

typedef struct pg_conn PGconn;

namespace service::db {

class ConnectionPool {
public:
    static constexpr int kDefaultSize = 4;

    // A checked, open connection for these values and QPSQL connect options;
    // an invalid QSqlDatabase with `error` set when none can be opened (the
    // database's own message) or every connection of the pool is in use.
    QSqlDatabase acquire(const ConnectionValues& values, const QString& connectOptions, QString* error = nullptr);
    // Gives the connection back; it stays open for the next acquire. A
    // connection that is not open is dropped.
    void release(const QSqlDatabase& db);
    // Closes every idle connection (in-use ones stay as they are).
    void closeIdle();

    // The prepared statement of `sql` on this pooled connection: prepared at
    // its first use and kept, with its plan, while the connection stays open,
    // so a request's query costs one round trip instead of three (prepare,
    // execute, deallocate) and the server stops planning it anew. Null when the
    // connection is not the pool's or the statement cannot be prepared (`error`
    // says why). The most recently used kMaxStatements are kept per connection.
    QSqlQuery* statement(const QSqlDatabase& db, const QString& sql, QString* error = nullptr);
    // Forgets a kept statement (after the server refused to run it as prepared).
    void forgetStatement(const QSqlDatabase& db, const QString& sql);
    static constexpr int kMaxStatements = 64;

    int size() const { return size_; }
    void setSize(int size); // closes idle connections beyond the new size
    int openCount() const;  // physical connections open now, in use or idle
    int idleCount() const;

private:
    struct Slot {
        QString name; // the QSqlDatabase connection name
        QString key;  // values and options it was opened with
        bool inUse = false;
        // Prepared statements by their text, most recently used last.
        QList<QPair<QString, std::shared_ptr<QSqlQuery>>> statements;
    };
    Slot* slotOf(const QSqlDatabase& db);
    static QString keyOf(const ConnectionValues& values, const QString& connectOptions);
    static PGconn* handleOf(const QSqlDatabase& db);
    static bool healthy(const QSqlDatabase& db);
    void drop(int index);

    QList<Slot> slots_;
    int size_ = kDefaultSize;
    int serial_ = 0;
};

// The service's one pool: the shared connection and the report engine's.
ConnectionPool& connectionPool();

} // namespace service::db
