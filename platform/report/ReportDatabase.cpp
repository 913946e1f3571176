/*
 * Fills a report's RowSet from one PostgreSQL command, either on a connection taken from the
 * installed ConnectionSource and released after the command, or on a connection opened just for
 * the command and closed after it. Every failure, connecting, preparing or executing, ends as a
 * common::ComError that names the owning template. Rows are stored only after the command
 * succeeded.
 */
#include "common/error/ComError.h"
#include "common/sql/BindValue.h"
#include "common/sql/ConnectionString.h"
#include "platform/report/Report.h"
#include "platform/report/ReportConnections.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace platform::report {

// A linear scan: with columns "NoReg" and "noreg", indexOf("NOREG") gives 0.
int RowSet::indexOf(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant RowSet::value(int row, const QString& column) const {
    const int c = indexOf(column);
    if (row < 0 || row >= rows.size() || c < 0) return {};
    // A row shorter than the column list also gives a null value.
    return rows[row].value(c);
}

ConnectionValues parseConnectionString(const QString& connectionString) {
    const ConnectionValues v = common::sql::parseConnectionString(connectionString);
    // Only SERVER and DATABASE are required; an empty port, user or password passes.
    if (v.host.isEmpty() || v.database.isEmpty())
        throw common::ComError(kReportError,
                               QStringLiteral("the connection text names no SERVER or DATABASE"),
                               QStringLiteral("platform::report"));
    return v;
}

namespace {

// One source for the whole process, not owned; setConnectionSource replaces it.
ConnectionSource* installedSource = nullptr;

constexpr const char* kConnectOptions = "connect_timeout=15";

// A connection opened for one command and closed after it: what the engine
// does when no source is installed.
class OwnConnection {
public:
    // The counter gives each instance its own connection name, such as printvb-report-0 and then
    // printvb-report-1, so commands never share a registered connection. A failed open is kept as
    // error_, and the connection is still removed by the destructor.
    explicit OwnConnection(const ConnectionValues& values) {
        static QAtomicInt serial;
        name_ = QStringLiteral("printvb-report-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setHostName(values.host);
        if (!values.port.isEmpty()) db.setPort(values.port.toInt());
        db.setDatabaseName(values.database);
        db.setUserName(values.user);
        db.setPassword(values.password);
        db.setConnectOptions(QString::fromLatin1(kConnectOptions));
        if (!db.open()) error_ = db.lastError().text();
    }
    // The inner scope ends the handle before removeDatabase, which Qt expects to find no handle
    // still in use.
    ~OwnConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    const QString& error() const { return error_; }

private:
    QString name_;
    QString error_;
};

// Runs the command on an open connection; the database's message on failure.
QString runCommand(QSqlDatabase db, const Command& command, RowSet& rows) {
    QString error;
    QSqlQuery query(db);
    // Numeric columns are read as double values, and the query is read once from start to end.
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query.prepare(command.sql)) {
        error = query.lastError().text();
    } else {
        for (const QVariant& v : command.values)
            query.addBindValue(common::sql::bindable(v));
        if (!query.exec()) error = query.lastError().text();
    }
    // Columns and rows are filled only on success, so a failed command leaves the RowSet empty.
    if (error.isEmpty()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            rows.columns << record.fieldName(i);
        while (query.next()) {
            QVariantList row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i)
                row << query.value(i);
            rows.rows << row;
        }
    }
    // The result is released before the connection is released to the pool or closed.
    query.finish();
    return error;
}

} // namespace

void setConnectionSource(ConnectionSource* source) {
    installedSource = source;
}

ConnectionSource* connectionSource() {
    return installedSource;
}

void ReportDatabase::AddADOCommand(const QString& connectionString, const Command& command) {
    const ConnectionValues values = parseConnectionString(connectionString);
    RowSet rows;
    QString error;
    if (ConnectionSource* source = installedSource) {
        QString failure;
        QSqlDatabase db = source->acquire(values, QString::fromLatin1(kConnectOptions), &failure);
        // Release is called only for a connection that was valid and open.
        if (!db.isValid() || !db.isOpen()) {
            error = QStringLiteral("cannot connect to the database: ") + failure;
        } else {
            error = runCommand(db, command, rows);
            source->release(db);
        }
    } else {
        const OwnConnection own(values);
        error = own.error().isEmpty() ? runCommand(own.db(), command, rows)
                                      : QStringLiteral("cannot connect to the database: ") + own.error();
    }
    // On failure the rows and source flag set earlier stay as they were.
    if (!error.isEmpty())
        throw common::ComError(kReportError, owner_ + QStringLiteral(": the command failed: ") + error,
                               QStringLiteral("platform::report"));
    SetRows(std::move(rows));
}

void ReportDatabase::SetRows(RowSet rows) {
    rows_ = std::move(rows);
    // Marks the database as having rows, which turns on the column check of strict bindings in
    // SetUnboundFieldSource.
    hasSource_ = true;
}

} // namespace platform::report
