#pragma once
// What the three service receipts (payment, receivable, ambulance) share:
// the letterhead texts, the field objects of their two templates, and the
// templates' section handlers for the version text and the total in words.
#include "platform/report/Report.h"

#include <QString>

#include <array>

namespace cashier::service_receipt {

// The 25 field objects of the service-receipt templates, in this order:
// registration number, record number, patient name, sex, service detail
// type, examining room, patient group, guarantor, referral source, last
// room, quantity, room (bed), class, doctor, doctor (second field),
// examining room (second field), registration date, service date, product,
// unit price, discount, quantity (second field), line total, address,
// responsible doctor.
constexpr int kFieldCount = 25;

// The column a field shows; a column ending in "?" shows " - " where the
// database holds no value. An empty entry leaves the field alone (the
// template of that member has no such field).
using FieldColumns = std::array<const char*, kFieldCount>;
void bindFields(platform::report::Report& report, const FieldColumns& columns);

// Hospital name, address line, contact line and place (city and ", ").
void fillLetterhead(platform::report::Report& report);

// The receipt's lines: `sql` ($1 the norec) read on Rs1 for the texts and
// handed to the report, then the letterhead and the fields of `columns`.
void readLines(platform::report::Report& report, const QString& sql, const QString& strNorec,
               const FieldColumns& columns);
// The birth date of Rs1's first line as the query wrote it (column
// tglKelahiran); "-" without a line or a birth date.
QString birthDateText();

// How the words under the total are written.
enum class Words {
    RupiahFromRoundedText, // the total rounded half to even, through RupiahWordsFromText
    Upper,                 // the total as it is, through RupiahWordsUpper
};
// Section7 writes the version text, Section9 "# <words of the total> #".
void installSectionHandlers(platform::report::Report& report, Words words);

} // namespace cashier::service_receipt
