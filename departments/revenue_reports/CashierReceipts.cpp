#include "departments/revenue_reports/CashierReceipts.h"

namespace revenue_reports {

namespace {

QString filterConditions(QueryParams& q, const ReceiptFilters& f, bool withRooms) {
    QString conditions = optionalId(q, QStringLiteral("pg2.id"), f.idPegawai);
    if (withRooms)
        conditions += optionalId(q, QStringLiteral("ru.objectdepartemenfk"), f.idDept) +
                      optionalId(q, QStringLiteral("pd.objectruanganlastfk"), f.idRuangan);
    return conditions;
}

// %1 the period on sbm.tglsbm, %2 the filters, %3 the cash columns, %4 the
// payment part, %5 the first row of a bill, %6 the payment-method rows.
const char* kReceiptSql = R"sql(
SELECT %3,
       coalesce(pd.noregistrasi, sp.nostruk) AS noregistrasi, sbm.tglsbm, ps.nocm,
       coalesce(ps.namapasien, sp.namapasien_klien) AS namapasien,
       coalesce(kp.kelompokpasien, 'Non Layanan') AS kelompokpasien, ru.namaruangan, pg.namalengkap,
       pg2.namaexternal AS kasir, %4 AS totaldibayar,
       CASE WHEN %5 THEN coalesce(sp.totalprekanan, 0) END AS "hutangPenjamin",
       CASE WHEN %5 THEN sp.totalharusdibayar END AS totalharusdibayar, lu.namaexternal AS "namaLogin"
FROM strukbuktipenerimaan_t sbm
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
%6
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE %1%2
ORDER BY pd.noregistrasi NULLS LAST, sbm.tglsbm, sbm.norec, cb.id, sbmc.norec
)sql";

// Block 1 splits each line by the receipt's payment parts (its shares add up
// to the line once), counts a line without a recorded discount or fee in full
// and puts the bill's guarantor share on one of its lines. Block 2 is one row
// per payment-method row, the bill's own amounts on its first.
// Block 1: %1 the period, %2 the filters; block 2: %3 the period, %4 the
// cashier; %5 the cash columns, %6 the payment part, %7 the first row of a
// bill, %8 the payment-method rows.
const char* kVisitUnitSql = R"sql(
SELECT sum(CASE WHEN cbid = 1 THEN amount ELSE 0 END) AS tunai,
       sum(CASE WHEN cbid > 1 THEN amount ELSE 0 END) AS nontunai,
       noregistrasi, tglsbm, nocm, namapasien, kelompokpasien, namaruangan, namalengkap, kasir,
       sum(amount) AS totaldibayar, sum(penjamin) AS "hutangPenjamin", sum(amount) AS totalharusdibayar,
       "namaLogin"
FROM (
    SELECT cb.id AS cbid,
           ((pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah + coalesce(pp.jasa, 0))
               * coalesce(sbmc.bagian, 1) AS amount,
           CASE WHEN row_number() OVER (PARTITION BY sp.norec ORDER BY pp.norec, sbmc.norec) = 1
                THEN coalesce(sp.totalprekanan, 0) ELSE 0 END AS penjamin,
           pd.noregistrasi, sbm.tglsbm, ps.nocm, ps.namapasien, kp.kelompokpasien, ru.namaruangan,
           pg.namalengkap, pg2.namaexternal AS kasir, lu.namaexternal AS "namaLogin"
    FROM pelayananpasien_t pp
    JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
    JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
    JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
    JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
    %8
    LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
    LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
    LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
    LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
    LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
    LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
    LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
    WHERE pp.strukfk IS NOT NULL AND %1%2
) line
GROUP BY noregistrasi, tglsbm, nocm, namapasien, kelompokpasien, namaruangan, namalengkap, kasir, "namaLogin"
UNION ALL
SELECT %5,
       sp.nostruk, sbm.tglsbm, '-', sp.namapasien_klien, 'Non Layanan', '-', '-', pg2.namaexternal,
       %6, CASE WHEN %7 THEN coalesce(sp.totalprekanan, 0) END, CASE WHEN %7 THEN sp.totalharusdibayar END,
       lu.namaexternal
FROM strukpelayanan_t sp
JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
%8
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
WHERE sp.noregistrasifk IS NULL AND %3%4
)sql";

} // namespace

QString receiptRowsSql(QueryParams& q, const QString& tglAwal, const QString& tglAkhir, const ReceiptFilters& f) {
    const QString period = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    const QString conditions = filterConditions(q, f, true);
    return QString::fromUtf8(kReceiptSql)
        .arg(period, conditions, kCashColumns, kPaymentPart, kFirstRowOfBill, kPaymentRowsJoin);
}

QString visitUnitRowsSql(QueryParams& q, const QString& tglAwal, const QString& tglAkhir, const ReceiptFilters& f) {
    const QString period1 = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    const QString conditions1 = filterConditions(q, f, true);
    const QString period2 = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    const QString conditions2 = filterConditions(q, f, false);
    return QString::fromUtf8(kVisitUnitSql)
        .arg(period1, conditions1, period2, conditions2, kCashColumns, kPaymentPart, kFirstRowOfBill,
             kPaymentRowsJoin);
}

} // namespace revenue_reports
