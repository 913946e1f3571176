#pragma once
// The chart window's own database connection: the keys ChartDbServer,
// ChartDbPort, ChartDbName, ChartDbUser and ChartDbPassword of section
// "Service" (the password stored protected, as the connection password of
// "Koneksi" is). Without ChartDbServer the chart writes where the shared
// connection reads, with the values of "Koneksi".
#include <QString>

namespace dental {

// The connection text (ConnectionString.h form) of the chart connection.
// The text holds the password: never log it.
QString chartConnectionText();

} // namespace dental
