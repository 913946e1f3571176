/*
 * Reads the stored items of one EMR instance. itemSql fills the item query's column and order
 * slots, openItems runs it into Rs1, and instanceExists checks the instance alone.
 */
#include "departments/emr/store/EmrStore.h"

#include "service/db/Koneksi.h"

namespace emr {

namespace {

const char* kItemSql = R"sql(
SELECT ep.nocm, epd.emrpasienfk, epd.value, epd.emrdfk, ed.caption, ed.type, ed.nourut, ed.reportdisplay,
       ed.kodeexternal AS kodeex, ed.satuan, e.caption AS namaform%1
FROM emrpasiend_t epd
JOIN emrpasien_t ep ON ep.noemr = epd.emrpasienfk
JOIN emrd_t ed ON ed.id = epd.emrdfk
JOIN emr_t e ON e.id = epd.emrfk
WHERE epd.statusenabled = true AND ep.nocm = $1 AND ep.norec = $2 AND e.id = ANY($3::text[]::bigint[])
ORDER BY %2, epd.norec
)sql";

const char* kInstanceSql = R"sql(
SELECT 1 FROM emrpasien_t WHERE norec = $1 AND nocm = $2 LIMIT 1
)sql";

} // namespace

// For example, extraColumns {"ep.noregistrasifk"} appends ", ep.noregistrasifk" after namaform,
// and no extra columns appends nothing.
QString itemSql(const ItemQuery& query) {
    QString extra;
    for (const QString& column : query.extraColumns)
        extra += QStringLiteral(", ") + column;
    return QString::fromLatin1(kItemSql).arg(extra, query.orderBy);
}

void openItems(const ItemQuery& query, const QString& nocm, const QString& emr) {
    QStringList forms;
    // $3 takes the form ids as decimal text, which the query casts to bigint.
    for (long long id : query.formIds)
        forms << QString::number(id);
    service::db::SqlText2 = itemSql(query);
    service::db::OpenRs1(service::db::SqlText2, {nocm, emr, forms});
}

bool instanceExists(const QString& nocm, const QString& emr) {
    // emr fills $1 (norec) and nocm fills $2, the reverse of the parameters' order.
    return !service::db::OpenRecordset(QString::fromLatin1(kInstanceSql), {emr, nocm}).Eof();
}

} // namespace emr
