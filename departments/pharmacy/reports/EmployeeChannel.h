#pragma once
// The employee channels of an over-the-counter sale
// (strukpelayanan_t.namakurirpengirim) and the report titles they set.
#include <QString>

namespace pharmacy::reports {

inline const QString kKaryawan = QStringLiteral("Karyawan");
inline const QString kPoliKaryawan = QStringLiteral("Poli Karyawan");

// The title of the employee reports for `karyawan`; empty (the template's
// own title) for any other value.
QString employeeTitle(const QString& karyawan);

} // namespace pharmacy::reports
