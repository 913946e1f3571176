#include "departments/revenue_reports/PaymentParts.h"

namespace revenue_reports {

QString paymentPartsJoin(const QString& receipt) {
    // The parts as kPaymentRowsJoin reads them: a row without an amount of its
    // own takes its share of what the receipt's known parts leave.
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
    FROM (SELECT m.objectcarabayarfk,
                 coalesce(m.totaldibayar,
                          (r.totaldibayar - coalesce(sum(m.totaldibayar) OVER (), 0))
                              / nullif(count(*) FILTER (WHERE m.totaldibayar IS NULL) OVER (), 0)) AS totaldibayar
          FROM strukbuktipenerimaancarabayar_t m
          JOIN strukbuktipenerimaan_t r ON r.norec = m.nosbmfk
          WHERE m.nosbmfk = %1) part
    LEFT JOIN carabayar_m cbp ON cbp.id = part.objectcarabayarfk
) pay ON true)sql")
        .arg(receipt);
}

} // namespace revenue_reports
