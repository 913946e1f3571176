#pragma once
// The EMR store as the print windows read it: the value rows of one filled-in
// form instance (emrpasiend_t joined with its instance, item and form), and
// whether an instance key names an instance of the patient at all.
#include <QString>
#include <QStringList>

#include <vector>

namespace emr {

// The item query of one window: its form ids, any columns it reads beyond the
// standard eleven, and its order (by item id unless it says otherwise).
struct ItemQuery {
    std::vector<long long> formIds;
    // Further output columns, SQL expressions with their names
    // ("ep.noregistrasifk"); fixed texts of the window, never request values.
    QStringList extraColumns = {};
    QString orderBy = QStringLiteral("epd.emrdfk");
};

// The SQL text of the query; $1 the patient's nocm, $2 the instance norec, $3
// the form ids (a text array).
QString itemSql(const ItemQuery& query);

// Builds the query into SqlText2 and opens it into Rs1, the patient's nocm and
// the instance key bound. Raises what OpenRs1 raises.
void openItems(const ItemQuery& query, const QString& nocm, const QString& emr);

// Whether `emr` is the norec of an instance of the patient `nocm` that is one
// of the forms `formIds`. A key that names no instance, or an instance whose
// value rows all belong to other forms, prints nothing; an instance without
// any value rows still prints its blank form.
bool instanceExists(const QString& nocm, const QString& emr, const std::vector<long long>& formIds);

} // namespace emr
