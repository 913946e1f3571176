#include "service/db/Koneksi.h"

#include "common/sql/BindValue.h"

#include "common/error/ComError.h"
#include "platform/desktop/DataProtection.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/ConnectionPool.h"
#include "service/db/ConnectionString.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/frmSettingKoneksi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace service::db {

Recordset Rs1, Rs2, Rs3, Rs4, Rs5, Rs6, Rs7;
QString SqlText, SqlText2;

namespace {

const QString kSource = QStringLiteral("Koneksi");
const QString kConnectionName = QStringLiteral("printvb_shared");
const QString kSection = QStringLiteral("Koneksi");
// Provider errors reach callers with the platform's number for them.
constexpr long kProviderError = -2147467259;
constexpr long kConnectionClosed = 3709;

QString g_connectionString;
QString g_host;
// The pooled physical connection the shared connection stands for while it
// is open; empty while it is closed.
QString g_leased;
const QString kConnectOptions = QStringLiteral("connect_timeout=15;options='-c statement_timeout=30000'");

void connectionFailed() {
    platform::desktop::messageBox(
        QStringLiteral("Koneksi ke database error, ganti nama Server dan nama Database"),
        QStringLiteral("Validasi"), platform::desktop::Buttons::Ok, platform::desktop::Icon::Critical);
    settings::ShowSettingKoneksiModeless();
}

// "26000": no prepared statement of that name (the session was reset);
// "0A000": a cached plan whose result columns would change.
bool isStaleStatement(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    return state == QLatin1String("26000") || state == QLatin1String("0A000");
}

QSqlQuery run(const QString& sql, const QVariantList& params) {
    QSqlDatabase db = DbConnection();
    if (!db.isOpen())
        throw common::ComError(
            kConnectionClosed,
            QStringLiteral("The connection cannot be used to perform this operation. It is "
                           "either closed or invalid in this context."),
            kSource);
    if (!params.isEmpty()) {
        // A statement the server holds prepared from an earlier request runs
        // again with new values. One the server no longer knows, or whose
        // result columns changed with the tables under it, did not run at all:
        // it is prepared anew once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString error;
            QSqlQuery* kept = connectionPool().statement(db, sql, &error);
            if (!kept) {
                if (!error.isEmpty()) throw common::ComError(kProviderError, error, kSource);
                break; // not a pooled connection: prepared for this call only, below
            }
            for (int i = 0; i < params.size(); ++i)
                kept->bindValue(i, common::sql::bindable(params[i]));
            if (kept->exec()) return *kept;
            const QSqlError failure = kept->lastError();
            connectionPool().forgetStatement(db, sql);
            if (attempt == 0 && isStaleStatement(failure)) continue;
            throw common::ComError(kProviderError, failure.text(), kSource);
        }
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant& p : params)
                query.addBindValue(common::sql::bindable(p));
            ok = query.exec();
        }
    }
    if (!ok) throw common::ComError(kProviderError, query.lastError().text(), kSource);
    return query;
}

void openInto(Recordset& slot, const QString& sql, const QVariantList& params) {
    slot = Recordset(); // a failed query leaves the slot unopened
    slot = OpenRecordset(sql, params);
}

const QRegularExpression& identifierPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return pattern;
}

} // namespace

QSqlDatabase DbConnection() {
    if (!g_leased.isEmpty()) return QSqlDatabase::database(g_leased, false);
    // Closed: a connection that is never opened, so every use of it fails as on a closed one.
    if (QSqlDatabase::contains(kConnectionName)) return QSqlDatabase::database(kConnectionName, false);
    return QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConnectionName);
}

bool ConnectionIsOpen() {
    return DbConnection().isOpen();
}

void CloseConnection() {
    if (g_leased.isEmpty()) return;
    // The physical connection goes back to the pool, open, for the next request.
    const QSqlDatabase db = QSqlDatabase::database(g_leased, false);
    g_leased.clear();
    connectionPool().release(db);
}

const QString& DbConnectionString() {
    return g_connectionString;
}
const QString& DbHost() {
    return g_host;
}

void OpenConnection() {
    ConnectionValues values;
    try {
        using settings::kSettingFile;
        using settings::ReadIniApp;
        values.host = ReadIniApp(kSettingFile, kSection, QStringLiteral("a"));
        values.port = ReadIniApp(kSettingFile, kSection, QStringLiteral("b"));
        values.user = ReadIniApp(kSettingFile, kSection, QStringLiteral("c"));
        values.password =
            platform::desktop::unprotect(ReadIniApp(kSettingFile, kSection, QStringLiteral("d")));
        values.database = ReadIniApp(kSettingFile, kSection, QStringLiteral("e"));
    } catch (const std::exception& e) {
        qWarning().noquote() << "database connection settings:" << e.what();
        connectionFailed();
        return;
    }
    g_connectionString = BuildConnectionString(values);
    g_host = values.host;

    CloseConnection(); // reopened with what the file says now
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        qWarning() << "the PostgreSQL driver (QPSQL) is not available";
        connectionFailed();
        return;
    }

    int port = -1; // libpq's default
    if (!values.port.trimmed().isEmpty()) {
        bool ok = false;
        port = values.port.trimmed().toInt(&ok);
        if (!ok || port <= 0 || port > 65535) {
            qWarning().noquote() << "database port is not a number:" << values.port;
            connectionFailed();
            return;
        }
    }
    values.port = port > 0 ? QString::number(port) : QString();
    QString error;
    const QSqlDatabase db = connectionPool().acquire(values, kConnectOptions, &error);
    if (!db.isValid() || !db.isOpen()) {
        qWarning().noquote() << "database connection failed:" << error;
        connectionFailed();
        return;
    }
    g_leased = db.connectionName();
}

void OpenRs1(const QString& sql, const QVariantList& params) {
    openInto(Rs1, sql, params);
}
void OpenRs2(const QString& sql, const QVariantList& params) {
    if (!ConnectionIsOpen()) OpenConnection();
    openInto(Rs2, sql, params);
}
void OpenRs3(const QString& sql, const QVariantList& params) {
    openInto(Rs3, sql, params);
}
void OpenRs4(const QString& sql, const QVariantList& params) {
    openInto(Rs4, sql, params);
}
void OpenRs5(const QString& sql, const QVariantList& params) {
    openInto(Rs5, sql, params);
}
void OpenRs6(const QString& sql, const QVariantList& params) {
    openInto(Rs6, sql, params);
}
void OpenRs7(const QString& sql, const QVariantList& params) {
    openInto(Rs7, sql, params);
}

// A kept statement's result is let go at once: a result still being read
// keeps its session busy, and a busy session is not handed out again.
Recordset OpenRecordset(const QString& sql, const QVariantList& params) {
    QSqlQuery query = run(sql, params);
    Recordset rows = Recordset::fromQuery(query);
    query.finish();
    return rows;
}

int ExecuteCommand(const QString& sql, const QVariantList& params) {
    QSqlQuery query = run(sql, params);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

void ResetSharedState() {
    for (Recordset* rs : {&Rs1, &Rs2, &Rs3, &Rs4, &Rs5, &Rs6, &Rs7})
        *rs = Recordset();
    SqlText.clear();
    SqlText2.clear();
}

namespace {

// The counter table is not part of the hospital's own schema: it is made the
// first time a database without it is asked for a code (checked first, since
// CREATE ... IF NOT EXISTS needs the right to create even when it exists).
void ensureCounterTable() {
    const Recordset rs =
        OpenRecordset(QStringLiteral("select to_regclass('code_counter_s') is null as missing"));
    if (!rs.Fields(0).toBool()) return;
    ExecuteCommand(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS code_counter_s (
    tablename text NOT NULL,
    fieldname text NOT NULL,
    prefix text NOT NULL,
    lastvalue bigint NOT NULL,
    PRIMARY KEY (tablename, fieldname, prefix)
)
)sql"));
}

} // namespace

QString NextCode(const QString& table, const QString& field, const QString& prefix) {
    if (!identifierPattern().match(table).hasMatch() || !identifierPattern().match(field).hasMatch())
        throw common::ComError(common::kInvalidCall, QStringLiteral("Invalid procedure call or argument"),
                               kSource);
    ensureCounterTable();
    // The counter row is taken under the row lock of its upsert, so two
    // workstations asking at once get consecutive numbers; the seed from the
    // table itself keeps codes made before (or by others) from being handed out again.
    const QString sql = QStringLiteral(R"sql(
WITH seed AS (
  SELECT greatest(count(%2),
                  coalesce(max(CASE WHEN left(%2::text, char_length($3::text)) = $3::text
                                     AND substr(%2::text, char_length($3::text) + 1) ~ '^[0-9]{1,18}$'
                                    THEN substr(%2::text, char_length($3::text) + 1)::bigint END), 0)) AS used
  FROM %1)
INSERT INTO code_counter_s (tablename, fieldname, prefix, lastvalue)
SELECT $1::text, $2::text, $3::text, used + 1 FROM seed
ON CONFLICT (tablename, fieldname, prefix)
DO UPDATE SET lastvalue = greatest(code_counter_s.lastvalue, excluded.lastvalue - 1) + 1
RETURNING lastvalue
)sql")
                            .arg(table, field);
    Recordset rs = OpenRecordset(sql, {table.toLower(), field.toLower(), prefix});
    if (rs.RecordCount() == 0)
        throw common::ComError(kProviderError, QStringLiteral("the code counter returned no row"), kSource);
    return prefix + QString::number(rs.Fields(0).toLongLong());
}

} // namespace service::db
