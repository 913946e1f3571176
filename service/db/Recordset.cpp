/*
 * Holds a query's result whole in memory and reads it through a cursor position over the copied
 * rows. The two factories mark the recordset open; a default one stays closed. Every read checks
 * openness first (3704), then that the cursor sits on a row (3021). Column names are resolved to
 * indexes without regard to case (3265 when absent), and every error carries the "ADODB.Recordset"
 * source.
 */
#include "service/db/Recordset.h"

#include "common/error/ComError.h"

#include <QSqlRecord>

namespace service::db {
namespace {

const QString kSource = QStringLiteral("ADODB.Recordset");

[[noreturn]] void noCurrentRow() {
    throw common::ComError(
        3021,
        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                       "Requested operation requires a current record."),
        kSource);
}

} // namespace

// Column names come from the query's record even for a statement that is not a select; such a
// statement gives an open recordset with no rows. The cursor starts at 0, so a non-empty result is
// already on its first row.
Recordset Recordset::fromQuery(QSqlQuery& query) {
    Recordset rs;
    rs.open_ = true;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rs.columns_ << record.fieldName(i);
    if (query.isSelect()) {
        while (query.next()) {
            QVariantList row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i)
                row << query.value(i);
            rs.rows_ << row;
        }
    }
    return rs;
}

Recordset Recordset::fromRows(QStringList columns, QList<QVariantList> rows) {
    Recordset rs;
    rs.open_ = true;
    rs.columns_ = std::move(columns);
    rs.rows_ = std::move(rows);
    return rs;
}

void Recordset::requireOpen() const {
    if (!open_)
        throw common::ComError(3704, QStringLiteral("Operation is not allowed when the object is closed."),
                               kSource);
}

bool Recordset::Eof() const {
    requireOpen();
    return position_ >= rows_.size();
}

// An empty recordset is Bof and Eof at once, since position 0 is not below size 0.
bool Recordset::Bof() const {
    requireOpen();
    return rows_.isEmpty() || position_ < 0;
}

qsizetype Recordset::RecordCount() const {
    requireOpen();
    return rows_.size();
}

// Stepping one past the last row is allowed: with 3 rows, MoveNext from position 2 gives 3, where
// Eof is true; one more MoveNext raises 3021.
void Recordset::MoveNext() {
    if (Eof()) noCurrentRow();
    ++position_;
}

void Recordset::MoveFirst() {
    requireOpen();
    position_ = 0;
}

void Recordset::MoveLast() {
    requireOpen();
    // On an empty recordset the cursor stays at 0, which is still Eof, so a following read raises
    // 3021.
    position_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
}

// The first match wins, so with two columns both named "id" the leftmost one is always read.
int Recordset::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const QVariantList& Recordset::currentRow() const {
    requireOpen();
    if (position_ < 0 || position_ >= rows_.size()) noCurrentRow();
    return rows_[position_];
}

QVariant Recordset::Fields(const QString& name) const {
    requireOpen();
    // The name is resolved before the row is checked, so an unknown column reports 3265 even at
    // Eof.
    const int index = columnIndex(name);
    if (index < 0)
        throw common::ComError(3265,
                               QStringLiteral("Item cannot be found in the collection corresponding to the "
                                              "requested name or ordinal: %1")
                                   .arg(name),
                               kSource);
    return currentRow()[index];
}

QVariant Recordset::Fields(int index) const {
    requireOpen();
    if (index < 0 || index >= columns_.size())
        throw common::ComError(3265,
                               QStringLiteral("Item cannot be found in the collection corresponding to the "
                                              "requested name or ordinal: %1")
                                   .arg(index),
                               kSource);
    return currentRow()[index];
}

bool Recordset::IsNull(const QString& name) const {
    return Fields(name).isNull();
}

QString Recordset::Text(const QString& name, const QString& ifNull) const {
    const QVariant value = Fields(name);
    return value.isNull() ? ifNull : value.toString();
}

int Recordset::FieldCount() const {
    requireOpen();
    return int(columns_.size());
}

QString Recordset::FieldName(int index) const {
    requireOpen();
    // QStringList::value gives an empty name for an index out of range instead of raising.
    return columns_.value(index);
}

} // namespace service::db
