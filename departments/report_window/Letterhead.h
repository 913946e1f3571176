#pragma once
// The letterhead texts report windows print, built from the hospital profile
// read at start, so every window writes them the same way.
#include <QString>
#include <QVariant>

namespace platform::report {
class Report;
}

namespace report_window {

// The shared letterhead block's three texts: txtNamaRs (full name),
// txtAlamatRs (address line) and txtKontakRs (contact line).
void fillLetterhead(platform::report::Report& report);
// The four-line letterhead: txtNamaRs (full name), txtAlamatRs (address,
// postcode: hospitalStreetLine), txtTeleponRs (phone, fax: hospitalPhoneLine)
// and txtKontakRs (contact line).
void fillFourLineLetterhead(platform::report::Report& report);

// The hospital's full name.
QString hospitalFullName();
// The hospital's external name, as stored.
QString hospitalName();
// One address line: address, ", ", postcode, ", ", phone line, ", ", fax line.
QString hospitalAddressLine();
// The two lines of a four-line letterhead: address, ", ", postcode; and the
// phone line, ", ", the fax line.
QString hospitalStreetLine();
QString hospitalPhoneLine();
// The city followed by ", ", written before a date.
QString hospitalPlace();
// The e-mail line and the website line, joined by ", ".
QString hospitalContactLine();
// The program's version comment, as the main window shows it (the host sets
// it as the application version at start).
QString versionText();

// A column value as text, a null as `ifNull`: documents print an empty text
// (or "-") where the database holds no value, instead of stopping.
QString textOrEmpty(const QVariant& value, const QString& ifNull = {});

} // namespace report_window
