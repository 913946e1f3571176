#include "service/db/ConnectionPool.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>
#include <poll.h>

namespace service::db {

QString ConnectionPool::keyOf(const ConnectionValues& v, const QString& connectOptions) {
    // Unit separators keep the values apart whatever they hold; the key is never logged.
    const QChar sep(0x1f);
    return v.host + sep + v.port + sep + v.database + sep + v.user + sep + v.password + sep + connectOptions;
}

PGconn* ConnectionPool::handleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The QPSQL driver hands out its libpq connection as "PGconn*" or "pg_conn*".
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

bool ConnectionPool::healthy(const QSqlDatabase& db) {
    if (!db.isOpen()) return false;
    PGconn* conn = handleOf(db);
    if (!conn) return false;
    // A server that shut down or was restarted has closed the socket after
    // its last word: looking, without waiting, finds that here instead of in
    // the middle of the caller's work.
    // An idle session has nothing to say: anything the server sent (its
    // "terminating connection" notice) or a closed socket means it is gone.
    if (PQstatus(conn) != CONNECTION_OK) return false;
    pollfd socket{PQsocket(conn), POLLIN, 0};
    if (socket.fd < 0 || ::poll(&socket, 1, 0) != 0) return false;
    switch (PQtransactionStatus(conn)) {
    case PQTRANS_IDLE:
        return true;
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR: {
        // Closing a connection used to end a transaction its user left open:
        // the next user must not inherit it.
        QSqlQuery rollback(db);
        return rollback.exec(QStringLiteral("ROLLBACK")) && PQtransactionStatus(conn) == PQTRANS_IDLE;
    }
    default:
        return false; // a command still running, or an unknown state
    }
}

void ConnectionPool::drop(int index) {
    const QString name = slots_[index].name;
    // Its statements go first: a query may not outlive its connection.
    slots_[index].statements.clear();
    slots_.removeAt(index);
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase ConnectionPool::acquire(const ConnectionValues& values, const QString& connectOptions,
                                     QString* error) {
    const QString key = keyOf(values, connectOptions);
    for (int i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.inUse || slot.key != key) continue;
        if (healthy(QSqlDatabase::database(slot.name, false))) {
            slot.inUse = true;
            return QSqlDatabase::database(slot.name, false);
        }
        drop(i); // broken: a new one is opened below
        break;
    }
    if (slots_.size() >= size_) {
        // Full: make room by closing an idle connection opened with other values.
        int idle = -1;
        for (int i = 0; i < slots_.size() && idle < 0; ++i)
            if (!slots_[i].inUse) idle = i;
        if (idle < 0) {
            if (error) *error = QStringLiteral("every connection of the pool (%1) is in use").arg(size_);
            return {};
        }
        drop(idle);
    }
    const QString name = QStringLiteral("printvb-pool-%1").arg(++serial_);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (!db.isValid()) {
            failure = QStringLiteral("the PostgreSQL driver (QPSQL) is not available");
        } else {
            int port = -1; // libpq's default
            if (!values.port.trimmed().isEmpty()) port = values.port.trimmed().toInt();
            db.setHostName(values.host);
            db.setPort(port);
            db.setDatabaseName(values.database);
            db.setUserName(values.user);
            db.setPassword(values.password);
            db.setConnectOptions(connectOptions);
            if (db.open() && db.isOpen()) {
                slots_.append(Slot{name, key, true});
                return db;
            }
            failure = db.lastError().text();
            if (failure.trimmed().isEmpty()) failure = QStringLiteral("the connection could not be opened");
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (error) *error = failure;
    return {};
}

void ConnectionPool::release(const QSqlDatabase& db) {
    for (int i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name != db.connectionName()) continue;
        if (!db.isOpen()) {
            drop(i);
            return;
        }
        slots_[i].inUse = false;
        return;
    }
}

ConnectionPool::Slot* ConnectionPool::slotOf(const QSqlDatabase& db) {
    for (Slot& slot : slots_)
        if (slot.name == db.connectionName()) return &slot;
    return nullptr;
}

QSqlQuery* ConnectionPool::statement(const QSqlDatabase& db, const QString& sql, QString* error) {
    Slot* slot = slotOf(db);
    if (!slot || !db.isOpen()) return nullptr;
    auto& kept = slot->statements;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (kept[i].first != sql) continue;
        if (i != kept.size() - 1) kept.move(i, kept.size() - 1);
        return kept.last().second.get();
    }
    auto query = std::make_shared<QSqlQuery>(db);
    // Whole results: a forward-only query reads row by row and leaves its
    // session busy until the query is destroyed, which a kept one is not.
    query->setForwardOnly(false);
    if (!query->prepare(sql)) {
        if (error) *error = query->lastError().text();
        return nullptr;
    }
    if (kept.size() >= kMaxStatements) kept.removeFirst();
    kept.append({sql, std::move(query)});
    return kept.last().second.get();
}

void ConnectionPool::forgetStatement(const QSqlDatabase& db, const QString& sql) {
    if (Slot* slot = slotOf(db))
        slot->statements.removeIf([&](const auto& entry) { return entry.first == sql; });
}

void ConnectionPool::closeIdle() {
    for (int i = int(slots_.size()) - 1; i >= 0; --i)
        if (!slots_[i].inUse) drop(i);
}

void ConnectionPool::setSize(int size) {
    size_ = qMax(1, size);
    for (int i = int(slots_.size()) - 1; i >= 0 && slots_.size() > size_; --i)
        if (!slots_[i].inUse) drop(i);
}

int ConnectionPool::openCount() const {
    int n = 0;
    for (const Slot& s : slots_)
        n += QSqlDatabase::database(s.name, false).isOpen() ? 1 : 0;
    return n;
}

int ConnectionPool::idleCount() const {
    int n = 0;
    for (const Slot& s : slots_)
        n += s.inUse ? 0 : 1;
    return n;
}

ConnectionPool& connectionPool() {
    static ConnectionPool pool;
    return pool;
}

} // namespace service::db
