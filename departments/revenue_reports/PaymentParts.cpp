#include "departments/revenue_reports/PaymentParts.h"

namespace revenue_reports {

QString paymentPartsJoin(const QString& receipt) {
    return QStringLiteral(R"sql(
LEFT JOIN LATERAL (
    SELECT count(*) AS parts,
           count(*) FILTER (WHERE cbp.id = 1) AS cashparts,
           count(*) FILTER (WHERE cbp.id > 1) AS noncashparts,
           min(cbp.id) AS firstmethod,
           CASE WHEN count(sbmcp.totaldibayar) > 0
                THEN coalesce(sum(sbmcp.totaldibayar) FILTER (WHERE cbp.id = 1), 0) END AS cashpaid,
           CASE WHEN count(sbmcp.totaldibayar) > 0
                THEN coalesce(sum(sbmcp.totaldibayar) FILTER (WHERE cbp.id > 1), 0) END AS noncashpaid,
           CASE WHEN coalesce(sum(sbmcp.totaldibayar), 0) > 0
                THEN coalesce(sum(sbmcp.totaldibayar) FILTER (WHERE cbp.id = 1), 0) / sum(sbmcp.totaldibayar)
                WHEN count(*) > 0 THEN (count(*) FILTER (WHERE cbp.id = 1))::numeric / count(*)
                ELSE 0 END AS cashshare,
           CASE WHEN coalesce(sum(sbmcp.totaldibayar), 0) > 0
                THEN coalesce(sum(sbmcp.totaldibayar) FILTER (WHERE cbp.id > 1), 0) / sum(sbmcp.totaldibayar)
                WHEN count(*) > 0 THEN (count(*) FILTER (WHERE cbp.id > 1))::numeric / count(*)
                ELSE 0 END AS noncashshare
    FROM strukbuktipenerimaancarabayar_t sbmcp
    LEFT JOIN carabayar_m cbp ON cbp.id = sbmcp.objectcarabayarfk
    WHERE sbmcp.nosbmfk = %1
) pay ON true)sql")
        .arg(receipt);
}

} // namespace revenue_reports
