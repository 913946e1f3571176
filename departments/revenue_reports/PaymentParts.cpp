/*
 * Writes the SQL for a receipt's payment-method rows and for a one-row summary of them. Both call
 * paymentPartRows, so a listed row's part and a summed part come from the same rule. The receipt
 * and the amount received are spliced in as SQL expression text, not bound as parameters.
 */
#include "departments/revenue_reports/PaymentParts.h"

namespace revenue_reports {

QString paymentPartRows(const QString& receipt, const QString& received) {
    // The window sums run over all rows of the receipt: received 100,000, one part of 60,000 and
    // two without a part gives each of those two 20,000. nullif stops a division by zero when
    // every row has its own part.
    return QStringLiteral(R"sql((SELECT m.norec, m.objectcarabayarfk,
         coalesce(m.totaldibayar,
                  (%2 - coalesce(sum(m.totaldibayar) OVER (), 0))
                      / nullif(count(*) FILTER (WHERE m.totaldibayar IS NULL) OVER (), 0)) AS totaldibayar
  FROM strukbuktipenerimaancarabayar_t m
  WHERE m.nosbmfk = %1))sql")
        .arg(receipt, received);
}

QString paymentPartsJoin(const QString& receipt) {
    // An aggregate without GROUP BY always returns one row, so joining ON true never repeats the
    // bill, and a receipt without parts still gets counts of 0. The amount received is read
    // through a subquery on the same receipt. Two parts without amounts, one of them cash, give a
    // cash share of 0.5.
    return QStringLiteral(R"sql(
LEFT JOIN LATERAL (
    SELECT count(*) AS parts,
           count(*) FILTER (WHERE cbp.id = 1) AS cashparts,
           count(*) FILTER (WHERE cbp.id > 1) AS noncashparts,
           min(cbp.id) AS firstmethod,
           CASE WHEN count(part.totaldibayar) > 0
                THEN coalesce(sum(part.totaldibayar) FILTER (WHERE cbp.id = 1), 0) END AS cashpaid,
           CASE WHEN count(part.totaldibayar) > 0
                THEN coalesce(sum(part.totaldibayar) FILTER (WHERE cbp.id > 1), 0) END AS noncashpaid,
           CASE WHEN coalesce(sum(part.totaldibayar), 0) > 0
                THEN coalesce(sum(part.totaldibayar) FILTER (WHERE cbp.id = 1), 0) / sum(part.totaldibayar)
                WHEN count(*) > 0 THEN (count(*) FILTER (WHERE cbp.id = 1))::numeric / count(*)
                ELSE 0 END AS cashshare,
           CASE WHEN coalesce(sum(part.totaldibayar), 0) > 0
                THEN coalesce(sum(part.totaldibayar) FILTER (WHERE cbp.id > 1), 0) / sum(part.totaldibayar)
                WHEN count(*) > 0 THEN (count(*) FILTER (WHERE cbp.id > 1))::numeric / count(*)
                ELSE 0 END AS noncashshare
    FROM %1 part
    LEFT JOIN carabayar_m cbp ON cbp.id = part.objectcarabayarfk
) pay ON true)sql")
        .arg(paymentPartRows(
            receipt, QStringLiteral("(SELECT r.totaldibayar FROM strukbuktipenerimaan_t r WHERE r.norec = %1)")
                         .arg(receipt)));
}

} // namespace revenue_reports
