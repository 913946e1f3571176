/*
 * Loads the hospital letterhead from profile_m into one file-level record, which HospitalProfile
 * returns and SetHospitalProfile overwrites. LoadProfile builds a fresh record from the query's
 * current row. Two columns must not be null, and the rest read as "-" when null. The global is
 * assigned only at the end, and the query text is left in the shared SqlText.
 */
#include "service/db/HospitalProfile.h"

#include "common/error/ComError.h"
#include "service/db/Koneksi.h"

namespace service::db {
namespace {

ProfileRecord g_profile;

QString orDash(const Recordset& rs, const char* column) {
    return rs.Text(QString::fromLatin1(column), QStringLiteral("-"));
}

// Raises kInvalidUseOfNull naming the column when its value is null; a column absent from the
// query raises 3265 from Fields instead, and an empty result raises 3021.
QString required(const Recordset& rs, const char* column) {
    const QVariant value = rs.Fields(QString::fromLatin1(column));
    if (value.isNull())
        throw common::ComError(
            common::kInvalidUseOfNull,
            QStringLiteral("Invalid use of Null (profile_m.%1)").arg(QString::fromLatin1(column)),
            QStringLiteral("Koneksi"));
    return value.toString();
}

} // namespace

const ProfileRecord& HospitalProfile() {
    return g_profile;
}

void SetHospitalProfile(const ProfileRecord& profile) {
    g_profile = profile;
}

void LoadProfile() {
    SqlText = QStringLiteral(R"sql(
select namaexternal, namapemerintahan, namalengkap, alamatlengkap, fixedphone, faksimile, website,
       kodepos, alamatemail, namakota, messagetopasien as kelasrs, nopkp as koders
from profile_m
where statusenabled = true
)sql");
    // A fresh recordset sits on its first row, so every read below takes the first enabled row;
    // OpenRecordset itself raises 3709 when the shared connection is closed.
    const Recordset rs = OpenRecordset(SqlText);
    ProfileRecord p;
    p.ExternalName = required(rs, "namaexternal");
    p.FullName = required(rs, "namalengkap");
    p.Address = orDash(rs, "alamatlengkap");
    p.PhoneLine = QStringLiteral("Tlpn. ") + orDash(rs, "fixedphone");
    p.FaxLine = QStringLiteral("Fax. ") + orDash(rs, "faksimile");
    p.GovernmentName = orDash(rs, "namapemerintahan");
    p.WebsiteLine = QStringLiteral("Website ") + orDash(rs, "website");
    p.PostalCode = orDash(rs, "kodepos");
    p.EmailLine = QStringLiteral("Email. ") + orDash(rs, "alamatemail");
    p.City = orDash(rs, "namakota");
    // Built from the already prefixed texts: Address "Jl. A" with kodepos, fixedphone and
    // faksimile all null gives "Jl. A Kode Pos : - Tlpn. - Fax. -".
    p.AddressLine = p.Address + QStringLiteral(" Kode Pos : ") + p.PostalCode + QStringLiteral(" ") +
                    p.PhoneLine + QStringLiteral(" ") + p.FaxLine;
    p.HospitalCode = orDash(rs, "koders");
    p.HospitalClass = orDash(rs, "kelasrs");
    // Assigned only after every read succeeded, so any error raised above leaves the earlier
    // letterhead in place.
    g_profile = p;
}

} // namespace service::db
