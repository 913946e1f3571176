/*
 * Builds the hospital letterhead texts from the fields of HospitalProfile() and writes them into a
 * report's text objects. The LetterheadShape setters each store an object name plus a text choice
 * and return the shape, so calls chain. fillLetterhead then writes one text for each non-empty
 * object name, picking the text from the shape's enum fields. nameOnlyLetterhead and
 * fourLineLetterhead are preset chains over the default shape.
 */
#include "departments/report_window/Letterhead.h"

#include "platform/report/Report.h"
#include "service/db/HospitalProfile.h"

#include <QCoreApplication>

namespace report_window {

using service::db::HospitalProfile;

QString hospitalFullName() {
    return HospitalProfile().FullName;
}

QString hospitalName() {
    return HospitalProfile().ExternalName;
}

QString hospitalAddressLine() {
    const auto& profile = HospitalProfile();
    const QString separator = QStringLiteral(", ");
    // Empty fields still get their separators: address "Jl. A", postcode "", phone "P", fax "F"
    // gives "Jl. A, , P, F".
    return profile.Address + separator + profile.PostalCode + separator + profile.PhoneLine + separator +
           profile.FaxLine;
}

QString hospitalStreetLine() {
    return HospitalProfile().Address + QStringLiteral(", ") + HospitalProfile().PostalCode;
}

QString hospitalPhoneLine() {
    return HospitalProfile().PhoneLine + QStringLiteral(", ") + HospitalProfile().FaxLine;
}

QString hospitalPlace() {
    // The trailing ", " is kept so that a date can be appended directly, e.g. "Kota, " followed by
    // the date.
    return HospitalProfile().City + QStringLiteral(", ");
}

QString hospitalContactLine() {
    return HospitalProfile().EmailLine + QStringLiteral(", ") + HospitalProfile().WebsiteLine;
}

QString versionText() {
    return QCoreApplication::applicationVersion();
}

QString textOrEmpty(const QVariant& value, const QString& ifNull) {
    // Only a null variant gives `ifNull`; a non-null empty string stays empty.
    return value.isNull() ? ifNull : value.toString();
}

// Every setter returns *this, so a shape can be built in one expression such as
// LetterheadShape().address(...).phone(...).
LetterheadShape& LetterheadShape::government(QString object) {
    governmentObject = std::move(object);
    return *this;
}

LetterheadShape& LetterheadShape::name(Name text, QString object) {
    nameText = text;
    nameObject = std::move(object);
    return *this;
}

LetterheadShape& LetterheadShape::address(Address text, QString object) {
    addressText = text;
    addressObject = std::move(object);
    return *this;
}

LetterheadShape& LetterheadShape::phone(QString object, QString separator) {
    phoneObject = std::move(object);
    phoneSeparator = std::move(separator);
    return *this;
}

// Passing an empty object name, as in contact({}), switches the contact line off, because
// fillLetterhead skips empty names.
LetterheadShape& LetterheadShape::contact(QString object, Contact text, QString separator) {
    contactObject = std::move(object);
    contactText = text;
    contactSeparator = std::move(separator);
    return *this;
}

LetterheadShape& LetterheadShape::email(QString object) {
    emailObject = std::move(object);
    return *this;
}

void fillLetterhead(platform::report::Report& report, const LetterheadShape& shape) {
    const auto& profile = HospitalProfile();
    using Name = LetterheadShape::Name;
    using Address = LetterheadShape::Address;
    // governmentObject is empty by default, so the government line is written only after
    // government() was called.
    if (!shape.governmentObject.isEmpty()) report.SetText(shape.governmentObject, profile.GovernmentName);
    // Any value other than Full or External falls through to the capitalised external name.
    if (!shape.nameObject.isEmpty())
        report.SetText(shape.nameObject, shape.nameText == Name::Full       ? profile.FullName
                                         : shape.nameText == Name::External ? profile.ExternalName
                                                                            : profile.ExternalName.toUpper());
    // The last branch covers AsStored, which is the address field alone.
    if (!shape.addressObject.isEmpty())
        report.SetText(shape.addressObject,
                       shape.addressText == Address::WithPhoneAndFax ? hospitalAddressLine()
                       : shape.addressText == Address::WithPostcode  ? hospitalStreetLine()
                       : shape.addressText == Address::ProfileLine   ? profile.AddressLine
                                                                     : profile.Address);
    if (!shape.phoneObject.isEmpty())
        report.SetText(shape.phoneObject, profile.PhoneLine + shape.phoneSeparator + profile.FaxLine);
    // Any value other than EmailFirst puts the website line first.
    if (!shape.contactObject.isEmpty())
        report.SetText(shape.contactObject,
                       shape.contactText == LetterheadShape::Contact::EmailFirst
                           ? profile.EmailLine + shape.contactSeparator + profile.WebsiteLine
                           : profile.WebsiteLine + shape.contactSeparator + profile.EmailLine);
    if (!shape.emailObject.isEmpty()) report.SetText(shape.emailObject, profile.EmailLine);
}

LetterheadShape nameOnlyLetterhead(LetterheadShape::Name text, QString object) {
    // Clearing the address and contact objects leaves only the name line, since government, phone
    // and email are empty by default.
    return LetterheadShape()
        .name(text, std::move(object))
        .address(LetterheadShape::Address::AsStored, {})
        .contact({});
}

// The name and contact lines keep their defaults (txtNamaRs with the full name, txtKontakRs e-mail
// first). The address loses phone and fax, which move to txtTeleponRs joined by ", ".
LetterheadShape fourLineLetterhead() {
    return LetterheadShape()
        .address(LetterheadShape::Address::WithPostcode)
        .phone(QStringLiteral("txtTeleponRs"));
}

} // namespace report_window
