#pragma once
// The query the cytology and histopathology results share: the result
// records of one laboratory service line with the registration, the patient,
// the order and its orderer, the payment receipts of the line and the person
// responsible for the result.
#include <QString>

namespace examresults {

// `columns` are the result columns after the common ones (noregistrasi, nocm,
// namapasien, umur, tglorder, tgljawab, tglterima, tglbayar, namalengkap), for
// the aliases hpl (the result), pgj (the responsible person). $1 is the
// service line's norec.
QString labResultSql(const QString& columns);

} // namespace examresults
