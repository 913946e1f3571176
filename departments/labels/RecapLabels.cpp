/*
 * Assembles the recap label query from a RecapQuery: a ready-made branch and a mixture branch
 * joined by UNION ALL. Both column lists come from the same fragments, so the two branches line
 * up. The flags only switch join kinds, add filters or swap column expressions.
 */
#include "departments/labels/RecapLabels.h"

#include "common/sql/PatientAddress.h"
#include "departments/labels/LabelColumns.h"

namespace labels {

namespace {

QString quoted(QString text) {
    // Doubles each single quote and wraps the text in quotes, so "it's" becomes the SQL literal
    // 'it''s'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString recapSql(const RecapQuery& q) {
    const QString address = common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm"));
    const QString name = q.nameWithSex ? nameWithSex(QStringLiteral("ps"), QStringLiteral("jk"))
                                       : QStringLiteral("ps.namapasien");
    // Without phoneAlwaysText, a query with a dosing flag keeps a null phone null.
    const QString phone = q.phoneAlwaysText || q.dosingFlag.isEmpty() ? QStringLiteral("COALESCE(ps.notelepon, '')")
                                                                       : QStringLiteral("ps.notelepon");
    const QString patient = QStringLiteral("ps.nocm, %1 AS namapasien, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, "
                                           "sr.noresep, to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep")
                                .arg(name);
    const QString middle = QStringLiteral("pp.aturanpakai, pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat, "
                                          "%1 AS notelepon")
                               .arg(phone);
    QString tail = QStringLiteral("COALESCE(pp.keteranganpakai, '') AS keteranganpakai, %1 AS waktuminum, %2 AS waktu, "
                                  "%3 AS umur, %4 AS tglkadaluarsa")
                       .arg(quoted(q.waktuminum), quoted(q.waktu),
                            ageColumn(QStringLiteral("ps.tgllahir"), QStringLiteral("pd.tglregistrasi")),
                            expiryColumn(QStringLiteral("pp.tglkadaluarsa")));
    // Added to the shared tail, so both branches gain the same four columns, with "-" for unset
    // flags.
    if (q.timeColumns)
        tail += QStringLiteral(", ") + dosingTimeColumns(QStringLiteral("pp"), QStringLiteral("'-'"), QStringLiteral("'-'"));
    QString filter;
    if (q.feeLeftOut) filter += QStringLiteral(" AND pp.produkfk <> 10013803");
    // The flag is written in as a column name: "ispagi" gives " AND pp.ispagi".
    if (!q.dosingFlag.isEmpty()) filter += QStringLiteral(" AND pp.%1").arg(q.dosingFlag);
    // The checklist condition comes last with a leading blank; an empty one leaves a trailing
    // space.
    filter += QLatin1Char(' ') + q.products;
    // With JOIN, a line without its unit row (or a mixture without its kind row) drops out; LEFT
    // JOIN keeps it with null unit texts.
    const QString unitJoin = q.unitsRequired ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    const QString sexJoin =
        q.nameWithSex ? QStringLiteral("LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk") : QString();
    // With LEFT JOIN, a mixture line whose product row is missing stays, and its strength, and
    // therefore its quantity, is null.
    const QString mixtureProduct = q.mixtureProductOptional ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN");
    const QString mixture = mixtureQuantity(QStringLiteral("pp"), QStringLiteral("pro.kekuatan"));
    // DISTINCT applies within each branch only, and UNION ALL removes no duplicates across the
    // branches. $1 is bound by the caller to the prescription key; it is no part name, so
    // withParts leaves it untouched.
    return withParts(QStringLiteral(R"sql(
SELECT DISTINCT $PATIENT, pr.namaproduk, $MIDDLE, ss.satuanstandar, pp.jumlah, $TAIL,
       COALESCE(sn.satuanresep, ss.satuanstandar) AS satuanresep
FROM pelayananpasien_t pp
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
$ADDRESS
$UNIT satuanstandar_m ss ON ss.id = pp.satuanviewfk
LEFT JOIN satuanresep_m sn ON sn.id = pp.satuanresepfk
$SEX
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 2 $FILTER
UNION ALL
SELECT DISTINCT $PATIENT, 'rke-' || pp.rke || ' Racikan' AS namaproduk, $MIDDLE,
       COALESCE(jr.jenisracikan, '') AS satuanstandar, $MIXTURE AS jumlah, $TAIL,
       COALESCE(sn.satuanresep, jr.jenisracikan, '') AS satuanresep
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON sr.norec = pp.strukresepfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
$MIXPRODUCT produk_m pro ON pro.id = pp.produkfk
$ADDRESS
$UNIT satuanstandar_m ss ON ss.id = pp.satuanviewfk
$UNIT jenisracikan_m jr ON jr.id = pp.jenisobatfk
LEFT JOIN satuanresep_m sn ON sn.id = pp.satuanresepfk
$SEX
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 1 $FILTER
)sql"),
                     {{"$PATIENT", patient},
                      {"$MIDDLE", middle},
                      {"$TAIL", tail},
                      {"$ADDRESS", address},
                      {"$UNIT", unitJoin},
                      {"$SEX", sexJoin},
                      {"$FILTER", filter},
                      {"$MIXPRODUCT", mixtureProduct},
                      {"$MIXTURE", mixture}});
}

} // namespace labels
