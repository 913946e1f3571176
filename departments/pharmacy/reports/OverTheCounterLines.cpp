/*
 * Builds the query text for the over-the-counter sale lines as a two-branch union, walk-in sales
 * and sales to registered buyers, both limited to the period in $1 and $2 and to sale numbers
 * starting with "OB". One set of extra conditions is built once and substituted into both
 * branches, so each filter has the same placeholder number in both and is bound only once in the
 * PeriodQuery. The returned text only works with the values `q` now holds, so the same `q` must go
 * to addPeriodCommand with it.
 */
#include "departments/pharmacy/reports/OverTheCounterLines.h"

#include "common/sql/PatientAddress.h"

namespace pharmacy::reports {

namespace {

// Walk-in sales (internal number "-") keep only the sales with lines; sales
// to a registered buyer need the buyer and the buyer's gender row, and take
// the buyer's first enabled address, so a buyer with none keeps the sale and
// one with two lists each line once. %1 the extra conditions of both
// branches (transaction group, staff, room, employee channel), %2 the
// second discount-total column, %3 the buyer's address join.
const char* kLinesSql = R"sql(
SELECT sp.norec, pg.namalengkap, ru.namaruangan AS ruangan, '-' AS namadepartemen, '-' AS namaruangan,
       sp.tglstruk AS tglresep, to_char(sp.tglstruk, 'HH24:MI:SS') AS jamresep, sp.nostruk AS noresep,
       pr.kdproduk, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar, spd.qtyproduk AS jumlah,
       spd.hargasatuan AS hargajual, coalesce(spd.hargadiscount, 0) AS diskon%2, coalesce(spd.hargatambahan, 0) AS jasa,
       0 AS ppn, spd.qtyproduk * spd.hargasatuan AS subtotal, coalesce(jkm.jeniskemasan, '-') AS jeniskemasan,
       CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END AS statuspaid, '-' AS jenisracikan,
       '-' AS kodefarmatologi, upper(sp.namapasien_klien) AS namapasien, sp.tglfaktur AS tgllahir, '-' AS nocm,
       '-' AS noregistrasi, '-' AS jeniskelamin, 'umum/sendiri' AS kelompokpasien,
       sp.namatempattujuan AS alamatlengkap, '-' AS namaibu, spd.resepke, pg3.namalengkap AS namakasir,
       spd.qtyproduk * spd.hargadiscount AS diskontotal
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern = '-'
  AND left(sp.nostruk, 2) = 'OB'%1
UNION ALL
SELECT sp.norec, pg.namalengkap, ru.namaruangan AS ruangan, '-' AS namadepartemen, '-' AS namaruangan,
       sp.tglstruk AS tglresep, to_char(sp.tglstruk, 'HH24:MI:SS') AS jamresep, sp.nostruk AS noresep,
       pr.kdproduk, pr.id AS idproduk, pr.namaproduk, ss.satuanstandar, spd.qtyproduk AS jumlah,
       spd.hargasatuan AS hargajual, coalesce(spd.hargadiscount, 0) AS diskon%2, coalesce(spd.hargatambahan, 0) AS jasa,
       0 AS ppn, spd.qtyproduk * spd.hargasatuan AS subtotal, coalesce(jkm.jeniskemasan, '-') AS jeniskemasan,
       CASE WHEN sp.nosbmlastfk IS NULL THEN 'N' ELSE 'P' END AS statuspaid, '-' AS jenisracikan,
       '-' AS kodefarmatologi, upper(sp.namapasien_klien) AS namapasien, sp.tglfaktur AS tgllahir, ps.nocm,
       '-' AS noregistrasi, '-' AS jeniskelamin, 'umum/sendiri' AS kelompokpasien,
       al.alamatlengkap, ps.namaibu, spd.resepke, pg3.namalengkap AS namakasir,
       spd.qtyproduk * spd.hargadiscount AS diskontotal
FROM strukpelayanan_t sp
LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk
LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg3 ON pg3.id = lu.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern
%3
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp AND sp.nostruk_intern <> '-'
  AND left(sp.nostruk, 2) = 'OB'%1
ORDER BY tglresep
)sql";

} // namespace

// Appends at most the staff, room and courier values to `q`, in that order after the period, and
// empty ones add nothing. For example, idPegawai "4", idRuangan "" and courier "Karyawan" give "
// AND sp.objectpegawaipenanggungjawabfk = $3::integer AND sp.namakurirpengirim = $4::text".
QString overTheCounterLines(PeriodQuery& q, const OverTheCounterQuery& what, const QString& idRuangan,
                            const QString& idPegawai) {
    QString conditions;
    // A literal condition, not a bound value, so it uses no placeholder number.
    if (what.transactionGroup2) conditions += QStringLiteral(" AND sp.objectkelompoktransaksifk = 2");
    conditions += q.idEquals(QStringLiteral("sp.objectpegawaipenanggungjawabfk"), idPegawai);
    // This tests the joined room's ru.id, which is null when the sale's room row is missing, so
    // any room filter leaves such a sale out.
    conditions += q.idEquals(QStringLiteral("ru.id"), idRuangan);
    conditions += q.textEquals(QStringLiteral("sp.namakurirpengirim"), what.courier);
    // The leading comma places the column right after `diskon` in both branches, and because the
    // same text goes into both, their column counts stay equal as a union needs.
    const QString secondDiscount = what.secondDiscountTotal
                                       ? QStringLiteral(", spd.qtyproduk * spd.hargadiscount AS diskontotal")
                                       : QString();
    // The multi-argument arg fills every %1, %2 and %3 in a single pass, so the conditions and the
    // extra column reach both branches, and the address join goes only into the second branch,
    // where ps is joined.
    return QString::fromUtf8(kLinesSql).arg(
        conditions, secondDiscount,
        common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("al")));
}

} // namespace pharmacy::reports
