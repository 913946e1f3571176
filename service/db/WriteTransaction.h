#pragma once
// A write of one or more statements that must land together or not at all
// (a photo and the row that names it, a chart and its lines, an uploaded file
// and its record). It runs on a database connection of its own, opened from
// the shared connection's text, so an open transaction never holds up, or is
// ended by, the shared connection's recordsets.
//
// Every statement states how many rows it must change. The transaction
// commits only when each changed exactly that many; otherwise, or when a
// statement fails, it rolls back and says why. Values are bound, never
// pasted: write $1, $2, ... and pass the values in order (common/sql's
// binding rule: a QByteArray goes as bytea, a local date-time as its
// wall-clock text, a null QVariant as NULL).
#include <QList>
#include <QString>
#include <QVariantList>

namespace service::db {

struct WriteResult {
    bool committed = false;
    // Why nothing was saved (empty when committed).
    QString reason;
    // The rows each statement changed, as far as they ran.
    QList<int> rowsChanged;
};

class WriteTransaction {
public:
    // Any number of rows: for a statement whose count does not matter (the
    // delete of the old lines before their new ones are written).
    static constexpr int kAnyRows = -1;

    // `connectionText` in the form of ConnectionString.h; empty means the
    // shared connection's (DbConnectionString(), read from the settings
    // first when the shared connection was never opened).
    explicit WriteTransaction(QString connectionText = {});

    // Adds a statement; it runs in the order added.
    WriteTransaction& add(const QString& sql, const QVariantList& params, int expectedRows);

    // Opens the connection, runs every statement inside one transaction and
    // commits or rolls back as above; the connection is closed afterwards.
    // Never throws: a failure is a result that was not committed.
    WriteResult run();

private:
    struct Statement {
        QString sql;
        QVariantList params;
        int expectedRows;
    };
    QString connectionText_;
    QList<Statement> statements_;
};

} // namespace service::db
