#pragma once
// The hospital letterhead: 13 texts read once at start from the enabled row of
// profile_m, printed on receipts, tickets and report headers.
#include <QString>

namespace service::db {

struct ProfileRecord {
    QString ExternalName;   // namaexternal, as stored
    QString FullName;       // namalengkap, as stored
    QString GovernmentName; // namapemerintahan, "-" when null
    QString Address;        // alamatlengkap, "-" when null
    QString PhoneLine;      // "Tlpn. " + fixedphone (or "-")
    QString FaxLine;        // "Fax. " + faksimile (or "-")
    QString WebsiteLine;    // "Website " + website (or "-")
    QString PostalCode;     // kodepos, "-" when null
    QString EmailLine;      // "Email. " + alamatemail (or "-")
    QString City;           // namakota, "-" when null
    QString HospitalCode;   // nopkp, "-" when null
    QString HospitalClass;  // messagetopasien, "-" when null
    QString AddressLine;    // Address " Kode Pos : " PostalCode " " PhoneLine " " FaxLine
};

// The letterhead last loaded (all texts empty before LoadProfile).
const ProfileRecord& HospitalProfile();

// Reads the letterhead from the first enabled row of profile_m (the query goes
// into SqlText). Raises common::ComError when the connection is closed, when
// there is no enabled row, or when namaexternal or namalengkap is null; the
// letterhead is then left as it was.
void LoadProfile();

// Sets the letterhead without a database (tests and tools).
void SetHospitalProfile(const ProfileRecord& profile);

} // namespace service::db
