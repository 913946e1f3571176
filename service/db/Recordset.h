#pragma once
// A read-only result set held whole in memory (the rows of one query), with
// the members the report windows use: Eof/Bof, RecordCount, MoveNext,
// MoveFirst, MoveLast and Fields("name"). Column names are matched without
// regard to case; a null column stays a null QVariant.
//
// (The end-of-data flag is Eof(), not EOF(): EOF is a C library macro.)
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace service::db {

class Recordset {
public:
    // A recordset that was never opened (every read raises error 3704).
    Recordset() = default;

    // Reads every row of an executed query.
    static Recordset fromQuery(QSqlQuery& query);
    // Built from columns and rows (tests of code that reads recordsets).
    static Recordset fromRows(QStringList columns, QList<QVariantList> rows);

    bool IsOpen() const { return open_; }
    bool Eof() const;
    bool Bof() const;
    qsizetype RecordCount() const;

    void MoveNext();
    void MoveFirst();
    void MoveLast();

    // The value of a column of the current row. Raises common::ComError 3265
    // naming the column when the query has no such column, 3021 when there is
    // no current row (Eof or Bof), 3704 when the recordset is not open.
    QVariant Fields(const QString& name) const;
    QVariant Fields(int index) const;
    bool IsNull(const QString& name) const;
    // The column as text; `ifNull` when it is null.
    QString Text(const QString& name, const QString& ifNull = {}) const;

    int FieldCount() const;
    QString FieldName(int index) const;

private:
    int columnIndex(const QString& name) const;
    const QVariantList& currentRow() const;
    void requireOpen() const;

    bool open_ = false;
    QStringList columns_;
    QList<QVariantList> rows_;
    qsizetype position_ = 0; // -1 = before the first row (Bof), rows_.size() = Eof
};

} // namespace service::db
