/*
 * Builds numbered SQL placeholders and the optional condition fragments that use them, so every
 * request value reaches the database as a parameter and not as text inside the statement. Each
 * helper appends to the same QueryParams, so a fragment's placeholder numbers depend on how many
 * values were bound before it. The finished values list is handed over with the SQL through
 * command().
 */
#include "departments/report_window/ReportQuery.h"

#include "common/error/ComError.h"
#include "common/sql/Period.h"

#include <QStringList>

namespace report_window {

// --- query parameters ---------------------------------------------------------------------

QString QueryParams::bind(const QVariant& value) {
    // The value is appended before the size is read, so placeholders are one-based: the first bind
    // gives "$1", the third "$3".
    values_ << value;
    return QStringLiteral("$") + QString::number(values_.size());
}

QString QueryParams::id(const QString& text) {
    return bind(text) + QStringLiteral("::integer");
}

QString QueryParams::timestamp(const QString& text) {
    return bind(text) + QStringLiteral("::timestamp");
}

QString QueryParams::ids(std::initializer_list<int> values) {
    QStringList list;
    for (int v : values) list << QString::number(v);
    // The whole list goes as one bound value of decimal texts, so {1, 3, 5} uses a single
    // placeholder however many ids it holds.
    return bind(list) + QStringLiteral("::integer[]");
}

QString periodCondition(QueryParams& q, const QString& column, const QString& tglAwal, const QString& tglAkhir) {
    // The start is bound before the end, so it always gets the lower number; only the end date
    // goes through periodEnd.
    const QString from = q.timestamp(tglAwal);
    const QString to = q.timestamp(common::sql::periodEnd(tglAkhir));
    return column + QStringLiteral(" BETWEEN ") + from + QStringLiteral(" AND ") + to;
}

QString containsText(QueryParams& q, const QString& column, const QString& value) {
    // An empty value binds nothing, so the placeholders that follow keep their numbers.
    if (value.isEmpty()) return {};
    return QStringLiteral(" AND strpos(lower(") + column + QStringLiteral("), lower(") + q.bind(value) +
           QStringLiteral(")) > 0");
}

QString optionalId(QueryParams& q, const QString& column, const QString& value) {
    if (value.isEmpty()) return {};
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ") + q.id(value);
}

double numberOrTypeMismatch(const QString& text) {
    bool ok = false;
    // Spaces around the text are trimmed first; an empty or non-numeric text fails the conversion
    // and throws.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"), QStringLiteral("revenue_reports"));
    return value;
}

// --- texts ----------------------------------------------------------------------------------------

QString periodText(const QString& tglAwal, const QString& tglAkhir, const QString& tail) {
    return QStringLiteral("Periode : ") + tglAwal + QStringLiteral(" s/d ") + tglAkhir + tail;
}

void bindColumns(platform::report::Report& report, std::initializer_list<const char*> columns) {
    for (const char* column : columns) {
        const QString name = QString::fromLatin1(column);
        // For the column "total", the field "fldtotal" gets the source "{ado.total}".
        report.SetUnboundFieldSource(QStringLiteral("fld") + name, QStringLiteral("{ado.%1}").arg(name));
    }
}

} // namespace report_window
