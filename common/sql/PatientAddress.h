#pragma once
// The one way a query reaches a patient's address. The hospital keeps any
// number of `alamat_m` rows per patient; a query that joined the table
// directly listed (and summed) every line once per address row. This join
// gives each patient one row at most: the first enabled address by id.
#include <QString>

namespace common::sql {

enum class AddressJoin {
    Left,  // a patient without an address keeps the row; the address columns are null
    Inner, // only where the query must drop a patient without an address
};

// The SQL text of the join, to be put where the query joined `alamat_m`:
//   LEFT JOIN LATERAL (SELECT * FROM alamat_m ... LIMIT 1) <alias> ON true
// `patientId` is the SQL expression of the patient's id (for example "pm.id"),
// `alias` the name the query reads the address columns by. Both are fixed
// texts of the query, never request values.
QString patientAddressJoin(const QString& patientId, const QString& alias,
                           AddressJoin kind = AddressJoin::Left);

} // namespace common::sql
