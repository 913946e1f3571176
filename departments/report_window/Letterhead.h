#pragma once
// The letterhead texts report windows print, built from the hospital profile
// read at start, so every window writes them the same way.
#include <QString>
#include <QVariant>

namespace platform::report {
class Report;
}

namespace report_window {

// What the lines of a document's letterhead say, from the hospital profile.
// Each document names its own text objects; an empty name: the document has
// no such line. The default is the three lines most documents print:
// txtNamaRs (full name), txtAlamatRs (address line), txtKontakRs (contact line).
//   fillLetterhead(rpt, LetterheadShape().address(Address::WithPostcode).phone("txtTelpRs").contact({}));
struct LetterheadShape {
    enum class Name {
        Full,          // the full name
        External,      // the external name, as stored
        ExternalUpper, // the external name in capitals
    };
    enum class Address {
        WithPhoneAndFax, // address, postcode, phone line, fax line (hospitalAddressLine)
        WithPostcode,    // address, postcode (hospitalStreetLine): the phone has its own line
        AsStored,        // the address alone
        ProfileLine,     // the profile's address line: address " Kode Pos : " postcode " " phone " " fax
    };
    enum class Contact {
        EmailFirst,   // the e-mail line, separator, the website line
        WebsiteFirst, // the website line, separator, the e-mail line
    };
    // The government's name.
    LetterheadShape& government(QString object = QStringLiteral("txtPemerintahan"));
    LetterheadShape& name(Name text, QString object = QStringLiteral("txtNamaRs"));
    LetterheadShape& address(Address text, QString object = QStringLiteral("txtAlamatRs"));
    // The phone line, `separator`, the fax line.
    LetterheadShape& phone(QString object, QString separator = QStringLiteral(", "));
    // The e-mail line, `separator`, the website line (or the website line first).
    LetterheadShape& contact(QString object, Contact text = Contact::EmailFirst,
                             QString separator = QStringLiteral(", "));
    // The e-mail line alone.
    LetterheadShape& email(QString object);

    QString governmentObject;
    QString nameObject = QStringLiteral("txtNamaRs");
    Name nameText = Name::Full;
    QString addressObject = QStringLiteral("txtAlamatRs");
    Address addressText = Address::WithPhoneAndFax;
    QString phoneObject;
    QString phoneSeparator = QStringLiteral(", ");
    QString contactObject = QStringLiteral("txtKontakRs");
    Contact contactText = Contact::EmailFirst;
    QString contactSeparator = QStringLiteral(", ");
    QString emailObject;
};
void fillLetterhead(platform::report::Report& report, const LetterheadShape& shape = {});
// A letterhead of the name line alone (txtNamaRs unless named otherwise).
LetterheadShape nameOnlyLetterhead(LetterheadShape::Name text = LetterheadShape::Name::Full,
                                   QString object = QStringLiteral("txtNamaRs"));
// The four-line letterhead of the registers and service reports: txtNamaRs,
// txtAlamatRs (address, postcode), txtTeleponRs (phone, fax), txtKontakRs.
LetterheadShape fourLineLetterhead();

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
