#pragma once
// Period bounds as requests send them, for queries that compare a timestamp
// column with "BETWEEN $a::timestamp AND $b::timestamp". A bare end date
// ("2024-12-31") or an end at "yyyy-MM-dd 23:59" (with or without ":00"
// seconds) would stop the period at the start of its last day or minute; the
// period then runs to the end of that day. An end with any other time is used as given, and a text that is no
// date is passed on unchanged, so the database refuses it as it would.
#include <QString>

namespace common::sql {

// The upper bound to bind for the end text of a request.
QString periodEnd(const QString& tglAkhir);

// The first instant of the day a request's date names ("yyyy-MM-dd 00:00:00"),
// and the last instant of its day (for periods counted in whole days whatever
// time the request carries). A text that is no date is passed on unchanged.
QString startOfDay(const QString& date);
QString endOfDay(const QString& date);

} // namespace common::sql
