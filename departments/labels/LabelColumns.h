#pragma once
// Column expressions several label queries share, so each label reads the
// patient's age, a mixture's quantity, the expiry and the dosing times the
// same way.
#include "platform/report/Report.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace labels {

// "(44Thn 2 Bln 5 Hr)": the age from the birth date to the registration
// date, both taken as dates.
QString ageColumn(const QString& birthDate, const QString& registrationDate);

// The expiry as "DD-MM-YYYY HH24:MI" (the 24-hour clock every document
// prints), the empty text when there is none.
QString expiryColumn(const QString& expiry);

// A mixture ingredient's quantity, quantity over dose times strength, in
// numeric: 1 of a dose of 2 is 0.5, and a zero or missing dose leaves the
// quantity null instead of failing the whole query. `strength` is the SQL of
// the strength, so a caller decides what a missing one counts as.
QString mixtureQuantity(const QString& line, const QString& strength);

// "Pagi", "Siang", "Sore", "Malam" for the dosing flags of `line` that are
// set, `unset` (SQL) for the others, as the columns pagi, siang, sore, malam.
QString dosingTimeColumns(const QString& line, const QString& unsetNoonMorning, const QString& unsetEveningNight);

// The patient's name with the sex's display text in brackets, the name
// alone without a sex row.
QString nameWithSex(const QString& patient, const QString& sex);

// A number as the label writes it: no trailing zeros, null as the empty text.
QString quantityText(const QString& number);

// `sql` with each named part ("$JOINS") replaced by its text.
QString withParts(QString sql, std::initializer_list<std::pair<const char*, QString>> parts);

// "INSTALASI FARMASI " and the hospital's external name in upper case.
QString pharmacyHeader();

// The text `target` of each label set from three of its fields joined by
// the separators; a field without a value adds nothing, its separator stays.
void joinFieldsPerLabel(platform::report::Report& report, const QString& target, const QString& first,
                        const QString& separator1, const QString& second, const QString& separator2,
                        const QString& third);

} // namespace labels
