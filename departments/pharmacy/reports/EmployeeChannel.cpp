/*
 * Maps the two exact, case-sensitive employee channel values to their report titles; anything else
 * gets none.
 */
#include "departments/pharmacy/reports/EmployeeChannel.h"

namespace pharmacy::reports {

QString employeeTitle(const QString& karyawan) {
    if (karyawan == kKaryawan) return QStringLiteral("LAPORAN PENJUALAN OBAT KARYAWAN");
    if (karyawan == kPoliKaryawan) return QStringLiteral("LAPORAN PENJUALAN OBAT POLI KARYAWAN");
    return {};
}

} // namespace pharmacy::reports
