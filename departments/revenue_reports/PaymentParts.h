#pragma once
// The payment-method rows of a receipt, each with the part of the receipt it
// paid, for every report that splits money by payment method.
//
// A receipt paid with two methods has two rows whose parts add up to what was
// received; a report that puts the receipt's (or the bill's) whole amount on
// each method's row counts it once per method. A row recorded without a part
// of its own (written before parts were kept) takes what the receipt's known
// parts leave, shared evenly among the rows without one: a single-method
// receipt's row carries the whole receipt, and the parts never add up to more
// than was received.
//
// paymentPartsJoin: how a receipt was paid, as one row per receipt, so that a report can join
// a bill's receipt without repeating the bill (or its lines) once per
// payment method. The row, under the alias "pay":
//
//   parts, cashparts, noncashparts  how many payment-method rows, of cash
//                                   (carabayar_m 1) and of any other method
//   firstmethod                     the lowest method id (the only one of a
//                                   receipt paid one way)
//   cashpaid, noncashpaid           the parts' amounts by kind (read as
//                                   kPaymentRowsJoin reads them); null when
//                                   no part has an amount nor the receipt one
//   cashshare, noncashshare         the fraction of the receipt paid each way:
//                                   by the parts' amounts, or, when none has
//                                   one, by the number of parts; 0 without parts
//
// A receipt paid 60,000 in cash and 40,000 by card thus gives 60,000 and
// 40,000 (or 0.6 and 0.4 of each line it pays), never the whole on each.
//
// Both read the parts through the same rule, so a report that lists the rows
// and one that sums them per receipt agree.
#include <QString>

namespace revenue_reports {

// The payment-method rows of the receipt whose norec is the SQL expression
// `receipt` and whose amount received is `received`, as a subquery: norec,
// objectcarabayarfk and totaldibayar, the row's part (its own amount, or its
// share of what the receipt's known parts leave). Both joins below read the
// parts through it.
QString paymentPartRows(const QString& receipt, const QString& received);

// "LEFT JOIN LATERAL (...) sbmc ON true" after the receipt `sbm`: one row per
// payment-method row (none when the receipt has none), with
//   sbmc.norec, sbmc.objectcarabayarfk  as stored,
//   sbmc.totaldibayar                   the row's part of the receipt,
//   sbmc.bagian                         that part's share of the receipt (the
//                                       shares of one receipt add up to 1;
//                                       even shares for a receipt of 0).
// Join carabayar_m cb on sbmc.objectcarabayarfk after it, as before.
inline const QString kPaymentRowsJoin = QStringLiteral(R"sql(LEFT JOIN LATERAL (
    SELECT part.norec, part.objectcarabayarfk, part.totaldibayar,
           CASE WHEN coalesce(sum(part.totaldibayar) OVER (), 0) <> 0
                THEN part.totaldibayar / sum(part.totaldibayar) OVER ()
                ELSE 1.0 / count(*) OVER () END AS bagian
    FROM )sql") + paymentPartRows(QStringLiteral("sbm.norec"), QStringLiteral("sbm.totaldibayar")) +
                                         QStringLiteral(R"sql( part
) sbmc ON true)sql");

// tunai and nontunai of a receipt's method row: its part by method 1 (cash)
// or above; 0 in both for a receipt without a method row.
inline const QString kCashColumns = QStringLiteral(
    "CASE WHEN cb.id = 1 THEN sbmc.totaldibayar ELSE 0 END AS tunai, "
    "CASE WHEN cb.id > 1 THEN sbmc.totaldibayar ELSE 0 END AS nontunai");

// The amount received on a receipt's row: the method row's part, or the whole
// receipt when it has no method row.
inline const QString kPaymentPart = QStringLiteral("coalesce(sbmc.totaldibayar, sbm.totaldibayar)");

// True on the first listed row of a bill (receipt by receipt, method by
// method): the bill's own amounts stand on that row only, so a bill paid in
// parts or in several receipts counts once in every total of the list.
inline const QString kFirstRowOfBill = QStringLiteral(
    "row_number() OVER (PARTITION BY sp.norec ORDER BY sbm.tglsbm, sbm.norec, cb.id, sbmc.norec) = 1");

// "LEFT JOIN LATERAL (...) pay ON true" for the receipt whose norec is the
// SQL expression `receipt` (for instance "sbm.norec"); a null receipt gives a
// row of no parts.
QString paymentPartsJoin(const QString& receipt);

} // namespace revenue_reports
