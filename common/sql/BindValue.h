#pragma once
// How a request or program value is bound as a query parameter, the same for
// the shared connection and for the report engine's own connections.
#include <QVariant>

namespace common::sql {

// A QStringList or QVariantList becomes one PostgreSQL array literal
// ({"a","b"}, nulls as NULL) for `= ANY($1::text[])`. A local date-time goes as
// its wall-clock text: the driver would send it as a UTC instant, and the
// hospital's columns hold wall-clock times. Anything else is bound as it is.
QVariant bindable(const QVariant& value);

} // namespace common::sql
