#pragma once
// Texts the cashier's documents share beyond the frame's letterhead helpers.
#include "platform/report/Report.h"
#include "service/db/Recordset.h"

#include <QString>

namespace cashier {

// A column of the current row as text, "-" where the database holds no value.
QString textOrDash(const service::db::Recordset& rs, const QString& column);

// `sql` ($1 `value`) read on Rs5 for the texts and handed to the report.
void readOnRs5(platform::report::Report& report, const QString& sql, const QString& value);

// txtNamaRs (full name), txtAlamatRs (address line) and txtKota (the city alone).
void fillLetterheadWithCity(platform::report::Report& report);

// The patient block of Rs5's current row: record number, name, birth date,
// registration date, department, room, class ("-" where null), and the
// operator in both its places.
void fillPatientBlock(platform::report::Report& report, const QString& strIdPegawai);

// Today's date on the workstation as "dd MMM yyyy" (Indonesian month abbreviations).
QString todayText();

} // namespace cashier
