#pragma once
// The amounts every receivables document prints the same way: the stamp duty
// a guarantor invoice carries, the grand total, the amount in figures and in
// words, and the sum of a column over the rows of a query.
#include "service/db/Recordset.h"

#include <QString>

namespace receivables {

// The stamp duty on a guarantor invoice of `total`: 6000 from 1,000,000, 3000
// from 250,000 (a total with cents just under 1,000,000 still pays 3000) and
// nothing below.
double stampDuty(double total);

// The total plus its stamp duty, taken to a whole rupiah (a half to the even
// neighbour).
double grandTotal(double total);

// A whole amount in words between hash marks: "# " + RupiahWordsUpper + " #";
// "# NOL #" for 0 and "#  #" for a negative amount.
QString amountInWords(double wholeAmount);

// "##,##0.00" in the workstation's separators.
QString amountInFigures(double amount);

// The sum of `column` over every row of `rs` (a null counting 0), taken to a
// whole rupiah, a half to the even neighbour: the balance or the payments a
// report puts into words. Leaves the recordset after its last row.
double wholeSumOf(service::db::Recordset& rs, const QString& column);

// A text column upper-cased, "-" when it is null.
QString upperOrDash(const service::db::Recordset& rs, const QString& column);

} // namespace receivables
