/*
 * Prints the goods-receipt recap for a period. The caller's start date and the end date, widened
 * by periodEnd, fill the two timestamps of one query, and its rows are bound to the fields of
 * cr_RekapPenerimaanBarang2.
 */
#include "departments/logistics/ReceiptRecap.h"

#include "common/sql/Period.h"

using namespace logistics;
using platform::report::Report;

namespace {

// A document without lines gives one row with empty line columns; the
// document total repeats on every line of its document.
const QString kRecapSql = QStringLiteral(R"sql(
SELECT sp.nostruk, sp.nofaktur, sp.tglstruk, sp.tglspk, sp.totalharusdibayar,
       coalesce(ap.asalproduk, '-') AS asalproduk, coalesce(rk.namarekanan, '-') AS rekanan,
       pr.kdproduk, pr.namaproduk, pr.kdproduk || ' - ' || pr.namaproduk AS produk,
       ss.satuanstandar, spd.qtyproduk, spd.hargasatuan - spd.hargadiscount + spd.hargappn AS harga,
       CASE WHEN ru.namaruangan IS NULL THEN '-' ELSE concat(ru.kdruangan, ' - ', ru.namaruangan) END AS gudang
FROM strukpelayanan_t sp
LEFT JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec
LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN asalproduk_m ap ON ap.id = spd.objectasalprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
LEFT JOIN rekanan_m rk ON rk.id = sp.objectrekananfk
LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk
WHERE sp.tglstruk BETWEEN $1::timestamp AND $2::timestamp
  AND sp.nostruk ILIKE '%RS%'
)sql");

} // namespace

void frmCetakRekapPenerimaanBarang::Cetak(QString& tglAwal, QString& tglAkhir, QString& view,
                                          QString& strUser) {
    // BETWEEN makes the period inclusive at both ends. Failure is silent, and no key check is
    // asked for because there is no single key. Each row's harga is the unit price net of discount
    // plus VAT: for example, 1000 − 100 + 90 = 990.
    printProof(view, {.templateName = QStringLiteral("cr_RekapPenerimaanBarang2"),
                      .sql = kRecapSql,
                      .params = {tglAwal, common::sql::periodEnd(tglAkhir)},
                      .failure = Failure::Silent,
                      .fill = [&](Report& rpt) {
                          rpt.SetText("txtPrintedBy", strUser);
                          // fldTotalHarusDibayar takes the document's totalharusdibayar, which
                          // repeats on each of its lines, while fldHarga is per unit. fldProduk
                          // joins code and name with ||, so it is null for a document row without
                          // a product line.
                          bindFields(rpt, {{"fldTglStruk", "{Ado.tglstruk}"},
                                           {"fldNoFaktur", "{Ado.nofaktur}"},
                                           {"fldNoStruk", "{Ado.nostruk}"},
                                           {"fldRekanan", "{Ado.rekanan}"},
                                           {"fldGudang", "{Ado.gudang}"},
                                           {"fldAsalProduk", "{Ado.asalproduk}"},
                                           {"fldNamaProduk", "{Ado.namaproduk}"},
                                           {"fldProduk", "{Ado.produk}"},
                                           {"fldSatuanStandar", "{ado.satuanstandar}"},
                                           {"fldHarga", "{Ado.harga}"},
                                           {"fldQtyProduk", "{Ado.qtyproduk}"},
                                           {"fldTotalHarusDibayar", "{Ado.totalharusdibayar}"}});
                      }});
}
