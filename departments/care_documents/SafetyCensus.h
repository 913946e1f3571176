#pragma once
// What the three patient-safety censuses share: the counted set of incident
// reports, the room condition, the letterhead and user texts and the binding
// of their fields.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace care::safety {

// The SQL of the census and its bound values, built from the request.
struct CensusQuery {
    QString sql;
    QVariantList params;
};

// The daily census: one row per incident type, day columns `i`..`xxxi` for the
// month (and year) of tglAwal; no incident counts when either date is empty.
CensusQuery dailyQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan);
// The annual census: one row per incident type, month columns `jan`..`des`.
CensusQuery annualQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan);
// The monthly census: one row per incident report and distinct regrading.
CensusQuery monthlyQuery(const QString& tglAwal, const QString& tglAkhir, const QString& strIdRuangan);

// The lower-case Roman numeral of a day, 1 to 31.
QString romanDay(int day);
// The month columns of the annual census, January first.
const QStringList& monthColumns();

// The letterhead lines, the period title and both user texts; every field of
// `columns` bound as "{ado.<column>}" (field "fld<column>").
void fillCensus(platform::report::Report& report, const QString& title, const QString& strUser,
                const QStringList& columns);

} // namespace care::safety
