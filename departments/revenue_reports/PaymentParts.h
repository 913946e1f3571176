#pragma once
// How a receipt was paid, as one row per receipt, so that a report can join
// a bill's receipt without repeating the bill (or its lines) once per
// payment method. The row, under the alias "pay":
//
//   parts, cashparts, noncashparts  how many payment-method rows, of cash
//                                   (carabayar_m 1) and of any other method
//   firstmethod                     the lowest method id (the only one of a
//                                   receipt paid one way)
//   cashpaid, noncashpaid           the parts' own amounts by kind; null when
//                                   no part of the receipt has an amount
//   cashshare, noncashshare         the fraction of the receipt paid each way:
//                                   by the parts' amounts, or, when none has
//                                   one, by the number of parts; 0 without parts
//
// A receipt paid 60,000 in cash and 40,000 by card thus gives 60,000 and
// 40,000 (or 0.6 and 0.4 of each line it pays), never the whole on each.
#include <QString>

namespace revenue_reports {

// "LEFT JOIN LATERAL (...) pay ON true" for the receipt whose norec is the
// SQL expression `receipt` (for instance "sbm.norec"); a null receipt gives a
// row of no parts.
QString paymentPartsJoin(const QString& receipt);

} // namespace revenue_reports
