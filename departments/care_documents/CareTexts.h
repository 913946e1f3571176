#pragma once
// What the mortuary, medical-record and patient-safety windows share: reading
// one query on a shared recordset and handing the same query to the report,
// column texts with their placeholder.
#include "platform/report/Report.h"
#include "service/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace care {

// `sql` with `params` handed to the report as its command (the engine runs it
// on a connection of its own).
void giveCommand(platform::report::Report& report, const QString& sql, const QVariantList& params = {});

// A column of the current row as text; "-" where the database holds no value
// (an empty text stays empty).
QString textOrDash(const service::db::Recordset& rs, const QString& column);

// "V" for a box that is ticked, the empty text for one that is not.
QString mark(bool ticked);

} // namespace care
