#pragma once
// Texts the cashier's documents share beyond the frame's letterhead helpers.
#include "service/db/Recordset.h"

#include <QString>

namespace cashier {

// A column of the current row as text, "-" where the database holds no value.
QString textOrDash(const service::db::Recordset& rs, const QString& column);

// Today's date on the workstation as "dd MMM yyyy" (Indonesian month abbreviations).
QString todayText();

} // namespace cashier
