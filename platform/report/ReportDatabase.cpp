#include "common/error/ComError.h"
#include "common/sql/BindValue.h"
#include "common/sql/ConnectionString.h"
#include "platform/report/Report.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace platform::report {

int RowSet::indexOf(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant RowSet::value(int row, const QString& column) const {
    const int c = indexOf(column);
    if (row < 0 || row >= rows.size() || c < 0) return {};
    return rows[row].value(c);
}

ConnectionValues parseConnectionString(const QString& connectionString) {
    const ConnectionValues v = common::sql::parseConnectionString(connectionString);
    if (v.host.isEmpty() || v.database.isEmpty())
        throw common::ComError(kReportError,
                               QStringLiteral("the connection text names no SERVER or DATABASE"),
                               QStringLiteral("platform::report"));
    return v;
}

namespace {

// A text list goes to PostgreSQL as an array literal, for "= ANY($1)".
} // namespace

void ReportDatabase::AddADOCommand(const QString& connectionString, const Command& command) {
    static QAtomicInt serial;
    const ConnectionValues values = parseConnectionString(connectionString);
    const QString name = QStringLiteral("printvb-report-%1").arg(serial.fetchAndAddRelaxed(1));
    RowSet rows;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(values.host);
        if (!values.port.isEmpty()) db.setPort(values.port.toInt());
        db.setDatabaseName(values.database);
        db.setUserName(values.user);
        db.setPassword(values.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=15"));
        if (!db.open()) {
            error = QStringLiteral("cannot connect to the database: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
            if (!query.prepare(command.sql)) {
                error = query.lastError().text();
            } else {
                for (const QVariant& v : command.values)
                    query.addBindValue(common::sql::bindable(v));
                if (!query.exec()) error = query.lastError().text();
            }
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
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw common::ComError(kReportError, owner_ + QStringLiteral(": the command failed: ") + error,
                               QStringLiteral("platform::report"));
    SetRows(std::move(rows));
}

void ReportDatabase::SetRows(RowSet rows) {
    rows_ = std::move(rows);
    hasSource_ = true;
}

} // namespace platform::report
