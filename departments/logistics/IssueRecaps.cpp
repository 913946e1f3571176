/*
 * Prints two period recaps through printProof, both with silent failure handling. The issue recap
 * lists every issue line sent from room kMainStore in a period compared by minute; its bounds are
 * parsed inside the printing steps through paramsFrom, so a text that is no date fails there. The
 * requisition recap groups shipments to a fixed set of departments by department, room and detail
 * type, and titles the sheet with the start month. minuteEnd turns a request's end text into the
 * period's upper bound.
 */
#include "departments/logistics/IssueRecaps.h"

#include "common/sql/Period.h"

using namespace logistics;
using platform::report::Report;

namespace {

// No quantity filter: lines of quantity 0 are listed; a header without lines
// in the period gives one row with empty line columns.
const QString kIssueRecapSql = QStringLiteral(R"sql(
SELECT sk.tglkirim, so.tglorder, sk.nokirim, so.noorder, jp.name, ru.namaruangan,
       concat(ru.kdruangan, ' - ', ru.namaruangan) AS ruangankirim, ru2.namaruangan,
       concat(ru2.kdruangan, ' - ', ru2.namaruangan) AS ruangantujuan, pg.namalengkap,
       pr.kdproduk, pr.namaproduk, pr.kdproduk || ' - ' || pr.namaproduk AS produk, ss.satuanstandar,
       kp.qtyproduk, kp.qtyorder, kp.hargasatuan, kp.hargasatuan * kp.qtyproduk AS total,
       sk.keteranganlainnyakirim, 'Ka. ' || dp.namadepartemen AS pnjpengirim, pg.namalengkap AS pegawaipengirim,
       'NIP. ' || pg.nippns AS nippengirim, 'Ka. ' || dp2.namadepartemen AS pnjpenerima,
       pg2.namalengkap AS pegawaipenerima, 'NIP. ' || pg2.nippns AS nippenerima
FROM strukkirim_t sk
LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sk.norec
LEFT JOIN strukorder_t so ON so.norec = sk.noorderfk
LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
LEFT JOIN jenis_permintaan_m jp ON jp.id = sk.jenispermintaanfk
LEFT JOIN ruangan_m ru ON ru.id = sk.objectruanganasalfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN ruangan_m ru2 ON ru2.id = sk.objectruangantujuanfk
LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk
LEFT JOIN pegawai_m pg ON pg.id = sk.objectpegawaipengirimfk
LEFT JOIN pegawai_m pg2 ON pg2.id = sk.objectpegawaipenerimafk
WHERE sk.tglkirim BETWEEN $1::timestamp AND $2::timestamp AND ru.id = $3
)sql");

// One row per shipment, department, room, detail type, unit price and
// quantity: qty counts the lines alike, total is the value of one of them,
// nilai the value of all of them, which the sheet's subtotals add up.
// The sheet groups by department, room and detail type, so the rows come in
// that order, by shipment number within it.
const QString kRequisitionSql = QStringLiteral(R"sql(
SELECT dp.namadepartemen, ru.namaruangan AS ruangantujuan, djp.id AS jenis, count(*) AS qty,
       kp.hargasatuan * kp.qtyproduk AS total, count(*) * kp.hargasatuan * kp.qtyproduk AS nilai
FROM strukkirim_t sk
LEFT JOIN kirimproduk_t kp ON kp.nokirimfk = sk.norec
LEFT JOIN produk_m pr ON pr.id = kp.objectprodukfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN ruangan_m ru ON ru.id = sk.objectruangantujuanfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
WHERE sk.tglkirim BETWEEN $1::timestamp AND $2::timestamp
  AND sk.jenispermintaanfk IN (1, 2)
  AND dp.id IN (16, 18, 24, 3, 17, 35, 25, 28)
  AND kp.hargasatuan <> 0 AND kp.qtyproduk <> 0
GROUP BY dp.namadepartemen, ru.namaruangan, djp.id, kp.hargasatuan, kp.qtyproduk, sk.nokirim
ORDER BY dp.namadepartemen, ru.namaruangan, djp.id, sk.nokirim
)sql");

} // namespace

namespace logistics {

// Raises error 13 through minuteText when the text is no date, before any branch is taken.
QString minuteEnd(const QString& tglAkhir) {
    // A time of 00:00 is added when the text has none, so "yyyy-MM-dd" becomes "yyyy-MM-dd 00:00".
    const QString minute = minuteText(tglAkhir);
    // A bare date would end the period at its first minute: it runs to the
    // end of that day, as an end at 23:59 does.
    if (!tglAkhir.contains(QLatin1Char(':'))) return common::sql::endOfDay(minute);
    // The ':' test reads the raw text, not the parsed time. An end written with an explicit 00:00
    // therefore counts as a minute bound, not as a whole day.
    return common::sql::periodEnd(minute);
}

} // namespace logistics

void frmCetakRekapPengeluaranBarang::Cetak(QString& tglAwal, QString& tglAkhir, QString& view,
                                           QString& strUser) {
    // Failure::Silent: a bad date or a failing query ends the call inside printProof's handler
    // instead of reaching the caller.
    printProof(view, {.templateName = QStringLiteral("cr_RekapPengeluaranBarang2"),
                      .sql = kIssueRecapSql,
                      .paramsFrom =
                          [&] {
                              // The values are in the order of $1 start, $2 end and $3 room;
                              // BETWEEN keeps both bounds. The lambda runs inside printProof's
                              // steps, so a parse error falls under its handler.
                              return QVariantList{minuteText(tglAwal), minuteEnd(tglAkhir), kMainStore};
                          },
                      .failure = Failure::Silent,
                      .fill =
                          [&](Report& rpt) {
                              rpt.SetText("txtPrintedBy", strUser);
                              // requestDate drops any time, so the heading shows "dd-MM-yyyy  s.d
                              // dd-MM-yyyy" even when the period is bounded by minute.
                              rpt.SetText("txtPeriode", requestDate(tglAwal).toString("dd-MM-yyyy") +
                                                            QStringLiteral("  s.d  ") +
                                                            requestDate(tglAkhir).toString("dd-MM-yyyy"));
                              // Only these columns of kIssueRecapSql reach the sheet; the order,
                              // sender and signatory columns are selected but not bound.
                              bindFields(rpt, {{"fldTglKirim", "{Ado.tglkirim}"},
                                               {"fldNoKirim", "{Ado.nokirim}"},
                                               {"fldRuanganKirim", "{Ado.ruangankirim}"},
                                               {"fldNamaProduk", "{Ado.namaproduk}"},
                                               {"fldProduk", "{Ado.produk}"},
                                               {"fldSatuanStandar", "{ado.satuanstandar}"},
                                               {"fldHargaSatuan", "{Ado.hargasatuan}"},
                                               {"fldQtyProduk", "{Ado.qtyproduk}"},
                                               {"fldTotal", "{Ado.total}"}});
                          }});
}

// The start text goes to the query unparsed and is cast there by ::timestamp. periodEnd(tglAkhir)
// is worked out before printProof runs, and so outside its silent handler.
void frmCetakRekapAmprah::Cetak(QString& tglAwal, QString& tglAkhir, QString& view, QString& /*strUser*/) {
    printProof(view, {.templateName = QStringLiteral("cr_RekapPengeluaranBarang"),
                      .sql = kRequisitionSql,
                      .params = {tglAwal, common::sql::periodEnd(tglAkhir)},
                      .failure = Failure::Silent,
                      .fill = [&](Report& rpt) {
                          // monthYear uses requestDate and raises error 13 on a text that is no
                          // date; because this runs inside fill, the silent handler takes it.
                          rpt.SetText("txtBulan", QStringLiteral("Bulan ") + monthYear(tglAwal));
                          // fldQty, fldTotal and fldNilai take the count, one line's value and all
                          // the lines' value: three like lines at price 1000 and quantity 2 give
                          // 3, 2000 and 6000.
                          bindFields(rpt, {{"fldNamaDepartemen", "{Ado.namadepartemen}"},
                                           {"fldRuanganTujuan", "{Ado.ruangantujuan}"},
                                           {"fldJenis", "{Ado.jenis}"},
                                           {"fldQty", "{Ado.qty}"},
                                           {"fldTotal", "{Ado.total}"},
                                           {"fldNilai", "{Ado.nilai}"}});
                      }});
}
