#pragma once
// What the report windows of several departments (the revenue reports, the
// finance office's journals and receivables, the remuneration reports) write
// alike around their queries: the query-parameter builder and the optional
// conditions a request adds, a request value read as a number, the period
// text and the binding of columns to fields.
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

namespace report_window {

// --- query parameters ---------------------------------------------------------------------
// Collects the values of one query in order; bind() gives the "$n" to write.
class QueryParams {
public:
    QString bind(const QVariant& value);
    // "$n::integer": an id sent as text, cast in the database (a bad id fails there).
    QString id(const QString& text);
    // "$n::timestamp".
    QString timestamp(const QString& text);
    // "$n::integer[]" of a fixed list of ids.
    QString ids(std::initializer_list<int> values);
    const QVariantList& values() const { return values_; }
    platform::report::Command command(const QString& sql) const { return {sql, values_}; }

private:
    QVariantList values_;
};

// "<column> BETWEEN $a::timestamp AND $b::timestamp": the request's period,
// both ends inclusive, a bare end date running to the end of its day.
QString periodCondition(QueryParams& q, const QString& column, const QString& tglAwal, const QString& tglAkhir);
// " AND <column> contains $n", case-blind, when `value` is not empty, else "";
// "%" and "_" in the value are plain characters, not wildcards.
QString containsText(QueryParams& q, const QString& column, const QString& value);
// " AND <column> = $n::integer" when `value` is not empty, else "".
QString optionalId(QueryParams& q, const QString& column, const QString& value);

// A request value read as a number; error 13 "Type mismatch" when it is not
// one, raised with the source "revenue_reports" that the request log shows.
double numberOrTypeMismatch(const QString& text);

// --- texts -----------------------------------------------------------------------------------
// "Periode : " + tglAwal + " s/d " + tglAkhir + tail, the dates as sent.
QString periodText(const QString& tglAwal, const QString& tglAkhir, const QString& tail = {});

// Each column bound to the field "fld<column>" as "{ado.<column>}".
void bindColumns(platform::report::Report& report, std::initializer_list<const char*> columns);

} // namespace report_window
