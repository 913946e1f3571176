#pragma once
// SQL pieces the fee-for-service queries share: the first joins from a
// registration to its services, their price components and staff, and the
// day name of the time column.
#include <QString>

namespace feeforservice {

// pd -> apd -> pp -> ppd -> ppp -> ps -> pr, all left joins.
inline const QString kServiceJoins = QStringLiteral(R"sql(
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
LEFT JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN produk_m pr ON pr.id = ppd.produkfk)sql");

inline const QString kDoctorJoin = QStringLiteral("\nLEFT JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk");
inline const QString kRoomJoin = QStringLiteral("\nLEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");
inline const QString kGroupJoin =
    QStringLiteral("\nLEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

// The patient's name with the patient group's in brackets, in upper case; a
// missing group leaves the name alone, a missing name prints empty.
inline const QString kNameWithGroup = QStringLiteral(
    "upper(concat(ps.namapasien, ' (' || kp.kelompokpasien || ')')) AS namapasien");

// A detail lists a service once for each of its price components; this
// column names the service and the staff member it is listed under, so the
// template counts the services ("Jumlah layanan") and not their components.
inline const QString kServiceOfStaff = QStringLiteral("concat(pp.norec, '/', ppp.norec) AS layanan");

// The officer role of the doctor in charge of a service.
inline const QString kDoctorInCharge = QStringLiteral("ppp.objectjenispetugaspefk = 4");

} // namespace feeforservice
