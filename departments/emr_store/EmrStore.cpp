#include "departments/emr_store/EmrStore.h"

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

// The instance of the patient, unless its value rows name forms and none of
// them is one of $3: then the key is another form's instance. An instance
// without value rows is the blank form of any of them.
const char* kInstanceSql = R"sql(
SELECT 1 FROM emrpasien_t ep
WHERE ep.norec = $1 AND ep.nocm = $2
  AND (NOT EXISTS (SELECT 1 FROM emrpasiend_t epd
                   WHERE epd.emrpasienfk = ep.noemr AND epd.emrfk IS NOT NULL
                     AND NOT epd.emrfk = ANY($3::text[]::bigint[]))
       OR EXISTS (SELECT 1 FROM emrpasiend_t epd
                  WHERE epd.emrpasienfk = ep.noemr AND epd.emrfk = ANY($3::text[]::bigint[])))
LIMIT 1
)sql";

QStringList formList(const std::vector<long long>& formIds) {
    QStringList forms;
    for (long long id : formIds)
        forms << QString::number(id);
    return forms;
}

} // namespace

QString itemSql(const ItemQuery& query) {
    QString extra;
    for (const QString& column : query.extraColumns)
        extra += QStringLiteral(", ") + column;
    return QString::fromLatin1(kItemSql).arg(extra, query.orderBy);
}

void openItems(const ItemQuery& query, const QString& nocm, const QString& emr) {
    service::db::SqlText2 = itemSql(query);
    service::db::OpenRs1(service::db::SqlText2, {nocm, emr, formList(query.formIds)});
}

bool instanceExists(const QString& nocm, const QString& emr, const std::vector<long long>& formIds) {
    return !service::db::OpenRecordset(QString::fromLatin1(kInstanceSql), {emr, nocm, formList(formIds)})
                .Eof();
}

} // namespace emr
