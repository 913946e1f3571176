/*
 * Checks both names against an identifier pattern, then fills them into a fixed lateral subquery
 * that picks one enabled address row.
 */
#include "common/sql/PatientAddress.h"

#include <QRegularExpression>
#include <stdexcept>

namespace common::sql {

QString patientAddressJoin(const QString& patientId, const QString& alias, AddressJoin kind) {
    // Only identifiers and dots: the two texts are pasted into SQL.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    // patientId may be qualified, as in "pm.id", but the alias must be a single identifier. Any
    // other text raises std::invalid_argument.
    if (!name.match(patientId).hasMatch() || !name.match(alias).hasMatch() || alias.contains(u'.'))
        throw std::invalid_argument("patientAddressJoin: not an identifier");
    // For an inner join, %1 is empty and the text starts with a space before JOIN. trimmed()
    // removes that space, and a plain JOIN is an inner join.
    return QStringLiteral("%1 JOIN LATERAL (\n"
                          "    SELECT adr.* FROM alamat_m adr\n"
                          "    WHERE adr.nocmfk = %2 AND adr.statusenabled\n"
                          "    ORDER BY adr.id\n"
                          "    LIMIT 1\n"
                          ") %3 ON true")
        .arg(kind == AddressJoin::Left ? QStringLiteral("LEFT") : QString(), patientId, alias)
        .trimmed();
}

} // namespace common::sql
