/*
 * Binds the shared sales template's fields to the columns of whatever query a window gives it.
 * Each field's source becomes an ado column reference, and a field whose column is nullptr keeps
 * the source the template already has.
 */
#include "departments/pharmacy/reports/DailySalesFields.h"

#include <utility>

namespace pharmacy::reports {

// For example, amount "subtotal" gives fldSubtotal the source {ado.subtotal}. kSalesLineColumns
// gives fldSubtotal2 that same column too.
void bindDailySales(platform::report::Report& report, const DailySalesColumns& c) {
    const std::pair<const char*, const char*> fields[] = {
        {"fldTanggal", c.date},
        {"fldNomor", c.number},
        {"fldRuangan", c.visitRoom},
        {"fldKelompokPasien", c.patientGroup},
        {"fldNoRegistrasi", c.registration},
        {"fldNamaPasien", c.patient},
        {"fldJenisKelamin", c.gender},
        {"fldPetugas", c.staff},
        {"fldJumlah", c.quantity},
        {"fldSubtotal", c.amount},
        {"fldDiskon", c.discount},
        {"fldJasa", c.fee},
        {"fldPpn", c.tax},
        {"fldJumlah2", c.quantity2},
        {"fldSubtotal2", c.amount2},
        {"fldDiskon2", c.discount2},
        {"fldJasa2", c.fee2},
        {"fldPpn2", c.tax2},
        {"fldStatusBayar", c.paidStatus},
        {"fldKasir", c.cashier},
        {"fldRke", c.lineNumber},
        {"fldDepo", c.pharmacyRoom},
        {"fldNorec", c.key},
    };
    // The nullptr check is what lets a window leave a field as the template has it.
    for (const auto& [field, column] : fields)
        if (column)
            report.SetUnboundFieldSource(QString::fromLatin1(field), QStringLiteral("{ado.%1}").arg(column));
}

} // namespace pharmacy::reports
