/*
 * Prints five stock reports: the inventory recap of closings, room stock, the receipt and issue
 * history, and the book and counted stock opname. Each Cetak hands printStock a builder lambda
 * that returns a StockReport holding the template name, SQL, parameters and a fill callback. The
 * builder composes the SQL from a constant, appends an optional room condition through
 * roomCondition, and works out the texts the fill then sets. A period end is widened by periodEnd,
 * and the period printed is the month and year of one of the two dates.
 */
#include "departments/logistics/StockReports.h"

#include "common/sql/Period.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace logistics;
using platform::report::Report;
using service::db::Rs1;
using service::db::Rs2;

namespace {

// " AND <column> = $n::integer" for a room id, nothing for all rooms.
QString roomCondition(const QString& column, const QString& strIdRuangan, QVariantList& params) {
    // No room id means all rooms: no condition is added and params is left as it was.
    if (strIdRuangan.isEmpty()) return {};
    params << strIdRuangan;
    // The placeholder number is the parameter's position after appending. With the two period
    // dates already in params the room becomes $3; in room stock, where params starts empty, it
    // becomes $1.
    return QStringLiteral(" AND %1 = $%2::integer").arg(column).arg(params.size());
}

// The figures as the closings stored them.
const QString kInventorySql = QStringLiteral(R"sql(
SELECT pr.kdproduk, pr.kodebmn, rp.produkfk, pr.namaproduk, ss.satuanstandar,
       rp.bawal, rp.hargaawal, rp.jumlahawal, rp.bpenerimaan, rp.hargapenerimaan, rp.jumlahpenerimaan,
       rp.bpengeluaran, rp.hargapengeluaran, rp.jumlahpengeluaran, rp.bakhir, rp.hargaakhir, rp.jumlahakhir,
       rp.sumberdana, rp.tglmasuk, rp.tglkeluar, sc.tglclosing, rp.objectruanganfk, ru.namaruangan
FROM rekappersediaan_t rp
JOIN produk_m pr ON pr.id = rp.produkfk
LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
LEFT JOIN strukclosing_t sc ON sc.norec = rp.strukclosingfk
LEFT JOIN ruangan_m ru ON ru.id = rp.objectruanganfk
WHERE sc.tglclosing BETWEEN $1::timestamp AND $2::timestamp%1
)sql");

// One row per product, net price and room; total is the quantity held
// times the net price.
const QString kRoomStockSql = QStringLiteral(R"sql(
SELECT x.kdproduk, x.kdinternal, x.kodebmn, x.namaproduk, x.satuanstandar, sum(x.qtyproduk) AS qtyproduk,
       x.harganetto1, x.objectruanganfk, x.namaruangan, sum(x.qtyproduk) * x.harganetto1 AS total
FROM (SELECT spd.objectprodukfk AS kdproduk, pr.kdproduk AS kdinternal, pr.kodebmn, pr.namaproduk,
             ss.satuanstandar, spd.qtyproduk, spd.harganetto1, spd.objectruanganfk, ru.namaruangan
      FROM stokprodukdetail_t spd
      JOIN strukpelayanan_t sp ON sp.norec = spd.nostrukterimafk
      JOIN produk_m pr ON pr.id = spd.objectprodukfk
      JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
      JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
      JOIN asalproduk_m ap ON ap.id = spd.objectasalprodukfk
      JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
      JOIN ruangan_m ru ON ru.id = spd.objectruanganfk
      WHERE true%1) x
GROUP BY x.kdproduk, x.kdinternal, x.kodebmn, x.namaproduk, x.satuanstandar, x.harganetto1, x.objectruanganfk,
         x.namaruangan
)sql");

// The history rows are read whole from tempriwayatpersediaan_t by idriwayat, and the fill binds
// fourteen of their columns.
const QString kHistorySql = QStringLiteral("SELECT * FROM tempriwayatpersediaan_t WHERE idriwayat = $1");

// An employee is returned only when both the id and the internal position match. With no match,
// the history report prints "-" for name, NIP and position.
const QString kHistoryOfficerSql = QStringLiteral(R"sql(
SELECT pg.id, pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabataninternalfk
WHERE pg.id = $1 AND pg.objectjabataninternalfk = $2
)sql");

// The opname lines of the closings of a period. A receipt detail row belongs
// to a line when it is of the line's closing, receipt and product: a line
// comes out once per such row with its expiry date, and once with an empty
// one when it has none. %1 the columns, %2 the room condition.
const QString kOpnameSql = QStringLiteral(R"sql(
SELECT %1
FROM strukclosing_t sc
LEFT JOIN stokprodukdetailopname_t spo ON spo.noclosingfk = sc.norec
LEFT JOIN strukpelayanan_t sp ON sp.norec = spo.nostrukterimafk
LEFT JOIN strukpelayanandetail_t spd ON spd.noclosingfk = sc.norec AND spd.nostrukfk = spo.nostrukterimafk
     AND spd.objectprodukfk = spo.objectprodukfk
LEFT JOIN produk_m pr ON pr.id = spo.objectprodukfk
LEFT JOIN satuanstandar_m ss ON ss.id = pr.objectsatuanstandarfk
LEFT JOIN ruangan_m ru ON ru.id = spo.objectruanganfk
WHERE sc.tglclosing BETWEEN $1::timestamp AND $2::timestamp%2
)sql");

// Book figures: the quantity the system held at closing times the net price, for example 12 × 2500
// = 30000.
const QString kBookColumns = QStringLiteral(
    "pr.id AS kdproduk, sc.tglclosing, pr.namaproduk, ss.satuanstandar, spo.qtyproduksystem, "
    "spo.harganetto1,\n"
    "       spo.qtyproduksystem * spo.harganetto1 AS total, sp.tglstruk, ru.namaruangan, spd.tglkadaluarsa");

// Counted figures: the real quantity times the net price. DISTINCT merges rows equal in every
// selected column, so repeats of one opname line with the same expiry date collapse before
// kCountedSql sums them.
const QString kCountedColumns = QStringLiteral("DISTINCT pr.id AS kdproduk, sp.tglstruk, sc.tglclosing, "
                                               "pr.namaproduk, ss.satuanstandar, spo.qtyprodukreal,\n"
                                               "       spo.harganetto1, spo.qtyprodukreal * spo.harganetto1 "
                                               "AS total, ru.namaruangan, spd.tglkadaluarsa");

// Receipts of different dates fold into one row; harganetto1 is the sum of
// the unit prices of the folded lines.
const QString kCountedSql = QStringLiteral(R"sql(
SELECT x.kdproduk, x.tglclosing, x.namaproduk, x.satuanstandar, x.namaruangan, x.tglkadaluarsa,
       sum(x.qtyprodukreal) AS qtyprodukreal, sum(x.harganetto1) AS harganetto1, sum(x.total) AS total
FROM (%1) x
GROUP BY x.kdproduk, x.tglclosing, x.namaproduk, x.satuanstandar, x.namaruangan, x.tglkadaluarsa
)sql");

// Builds the letterhead with address and postcode, the phone in txtTelpRs and an empty contact.
// Only the inventory and counted-opname reports use it.
void fillLetterhead(Report& rpt) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        rpt, Shape().address(Shape::Address::WithPostcode).phone(QStringLiteral("txtTelpRs")).contact({}));
}

} // namespace

void frmCetakLaporanPersediaan::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                      QString& view, QString& strUser) {
    printStock(view, [&] {
        const QString period = monthYear(tglAwal);
        QVariantList params{tglAwal, common::sql::periodEnd(tglAkhir)};
        // The room condition is appended to kInventorySql's WHERE against rp.objectruanganfk. The
        // closing is LEFT JOINed, but the BETWEEN on sc.tglclosing keeps only rows whose closing
        // falls in the period.
        const QString sql =
            kInventorySql.arg(roomCondition(QStringLiteral("rp.objectruanganfk"), strIdRuangan, params));
        // The query is opened here only to name the room. With no rows the sheet says ALL;
        // otherwise it takes the first row's room name, which also happens when no room was
        // chosen.
        service::db::OpenRs1(sql, params);
        const QString room =
            Rs1.Eof() ? QStringLiteral("ALL") : Rs1.Text(QStringLiteral("namaruangan"), QStringLiteral("-"));
        // period and room are copied into the fill because they are locals of this builder, which
        // has already returned its StockReport before the fill can run. strUser is a Cetak
        // parameter and is taken by reference.
        return StockReport{QStringLiteral("cr_LaporanPersediaan"), sql, params,
                           [&, period, room](Report& rpt) {
                               fillLetterhead(rpt);
                               rpt.SetText("txtPrintedBy", strUser);
                               rpt.SetText("txtPeriode", period);
                               rpt.SetText("txtRuangan", room);
                               bindFields(rpt, {{"fldProdukFk", "{Ado.produkfk}"},
                                                {"fldKdProduk", "{Ado.kdproduk}"},
                                                {"fldNamaProduk", "{Ado.namaproduk}"},
                                                {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                                {"fldBAwal", "{Ado.bawal}"},
                                                {"fldBPenerimaan", "{Ado.bpenerimaan}"},
                                                {"fldBPengeluaran", "{Ado.bpengeluaran}"},
                                                {"fldBAkhir", "{Ado.bakhir}"},
                                                {"fldHargaAwal", "{Ado.hargaawal}"},
                                                {"fldHargaPenerimaan", "{Ado.hargapenerimaan}"},
                                                {"fldHargaPengeluaran", "{Ado.hargapengeluaran}"},
                                                {"fldHargaAkhir", "{Ado.hargaakhir}"},
                                                {"fldJumlahAwal", "{Ado.jumlahawal}"},
                                                {"fldJumlahPenerimaan", "{Ado.jumlahpenerimaan}"},
                                                {"fldJumlahPengeluaran", "{Ado.jumlahpengeluaran}"},
                                                {"fldJumlahAkhir", "{Ado.jumlahakhir}"}});
                           }};
    });
}

void frmCetakStokRuangan::Cetak(QString& strIdRuangan, QString& view, QString& strUser) {
    printStock(view, [&] {
        QVariantList params;
        // kRoomStockSql's inner query starts with WHERE true so the room condition can be appended
        // as it is. Its inner joins drop stock rows missing a receipt, product type, origin, unit
        // or room. Rows of one product, net price and room fold together: quantities 4 and 6 at
        // 1500 give qtyproduk 10 and total 15000.
        const QString sql = kRoomStockSql.arg(roomCondition(QStringLiteral("ru.id"), strIdRuangan, params));
        return StockReport{QStringLiteral("cr_LaporanStokRuangan"), sql, params, [&](Report& rpt) {
                               rpt.SetText("txtPrintedBy", strUser);
                               bindFields(rpt, {{"fldNamaRuangan", "{Ado.namaruangan}"},
                                                {"fldKdProduk", "{Ado.kdproduk}"},
                                                {"fldNamaProduk", "{Ado.namaproduk}"},
                                                {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                                {"fldQtyProduk", "{Ado.qtyproduk}"},
                                                {"fldHargaNetto1", "{Ado.harganetto1}"},
                                                {"fldTotal", "{Ado.total}"},
                                                {"fldKodeBmn", "{Ado.kodebmn}"}});
                           }};
    });
}

void frmCetakRiwayatPenerimaandanPengeluaran::Cetak(QString& tglAwal, QString& /*tglAkhir*/,
                                                    QString& idriwayat, QString& view, QString& strUser) {
    printStock(view, [&] {
        const QString period = monthYear(tglAwal);
        // The signing officer is fixed by kHistoryOfficer and kHistoryOfficerPosition, not by the
        // history chosen. tglAkhir is not read, so the period comes from tglAwal alone.
        service::db::OpenRs2(kHistoryOfficerSql, {kHistoryOfficer, kHistoryOfficerPosition});
        const bool found = !Rs2.Eof();
        const QString name =
            found ? Rs2.Text(QStringLiteral("namalengkap"), QStringLiteral("-")) : QStringLiteral("-");
        const QString nip =
            found ? Rs2.Text(QStringLiteral("nippns"), QStringLiteral("-")) : QStringLiteral("-");
        const QString position =
            found ? Rs2.Text(QStringLiteral("namajabatan"), QStringLiteral("-")) : QStringLiteral("-");
        // This report's SQL takes no room condition, and its only parameter is idriwayat.
        return StockReport{QStringLiteral("cr_LaporanRiwayatPenerimaandanPengeluaran"),
                           kHistorySql,
                           {idriwayat},
                           [&, period, name, nip, position](Report& rpt) {
                               rpt.SetText("txtPrintedBy", strUser);
                               rpt.SetText("txtPeriode", period);
                               rpt.SetText("txtNamaPejabat", name);
                               rpt.SetText("txtJabatanPejabat", position);
                               rpt.SetText("txtNipPejabat", nip);
                               bindFields(rpt, {{"fldNamaProduk", "{Ado.namaproduk}"},
                                                {"fldObjectProdukFk", "{Ado.objectprodukfk}"},
                                                {"fldKodeBmn", "{Ado.kodebmn}"},
                                                {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                                {"fldTglStruk", "{Ado.tglstruk}"},
                                                {"fldQtyAwal", "{Ado.qtyawal}"},
                                                {"fldTtlAwal", "{Ado.ttlawal}"},
                                                {"fldHarga", "{Ado.harga}"},
                                                {"fldQtyMasuk", "{Ado.qtymasuk}"},
                                                {"fldTtlMasuk", "{Ado.ttlmasuk}"},
                                                {"fldQtyKeluar", "{Ado.qtykeluar}"},
                                                {"fldTtlKeluar", "{Ado.ttlkeluar}"},
                                                {"fldQtyAkhir", "{Ado.qtyakhir}"},
                                                {"fldTtlAkhir", "{Ado.ttlakhir}"}});
                           }};
    });
}

void frmCetakStokOpname::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& view,
                               QString& strUser) {
    printStock(view, [&] {
        // The opname period is named from the end date, while the inventory and history reports
        // name it from the start date.
        const QString period = monthYear(tglAkhir);
        QVariantList params{tglAwal, common::sql::periodEnd(tglAkhir)};
        // Book opname puts kBookColumns straight into kOpnameSql's column slot. Each opname line
        // therefore prints once per matching receipt detail row, with that row's expiry date.
        const QString sql =
            kOpnameSql.arg(kBookColumns, roomCondition(QStringLiteral("ru.id"), strIdRuangan, params));
        return StockReport{QStringLiteral("cr_LaporanStokOpname"), sql, params, [&, period](Report& rpt) {
                               rpt.SetText("txtPrintedBy", strUser);
                               rpt.SetText("txtPeriode", period);
                               bindFields(rpt, {{"fldTglStruk", "{Ado.tglstruk}"},
                                                {"fldTglKadaluarsa", "{Ado.tglkadaluarsa}"},
                                                {"fldNamaRuangan", "{Ado.namaruangan}"},
                                                {"fldKdProduk", "{Ado.kdproduk}"},
                                                {"fldNamaProduk", "{Ado.namaproduk}"},
                                                {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                                {"fldQtyProdukSystem", "{Ado.qtyproduksystem}"},
                                                {"fldHargaNetto1", "{Ado.harganetto1}"},
                                                {"fldTotal", "{Ado.total}"}});
                           }};
    });
}

void frmCetakStokOpnameRev::Cetak(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& view,
                                  QString& strUser) {
    printStock(view, [&] {
        const QString period = monthYear(tglAkhir);
        QVariantList params{tglAwal, common::sql::periodEnd(tglAkhir)};
        // The counted query is built in two steps: kOpnameSql with kCountedColumns and the room
        // condition, then wrapped as kCountedSql's derived table. The placeholders stay $1, $2
        // and, with a room, $3 across both, so the same params serve.
        const QString inner =
            kOpnameSql.arg(kCountedColumns, roomCondition(QStringLiteral("ru.id"), strIdRuangan, params));
        // Folding drops the receipt date. Two receipts of one product, closing, room and expiry,
        // counted 3 at 1000 and 2 at 1200, give qtyprodukreal 5, harganetto1 2200 and total 5400.
        return StockReport{QStringLiteral("cr_LaporanStokOpnameRev"), kCountedSql.arg(inner), params,
                           [&, period](Report& rpt) {
                               fillLetterhead(rpt);
                               rpt.SetText("txtPrintedBy", strUser);
                               rpt.SetText("txtPeriode", period);
                               bindFields(rpt, {{"fldTglKadaluarsa", "{Ado.tglkadaluarsa}"},
                                                {"fldNamaRuangan", "{Ado.namaruangan}"},
                                                {"fldKdProduk", "{Ado.kdproduk}"},
                                                {"fldNamaProduk", "{Ado.namaproduk}"},
                                                {"fldSatuanStandar", "{Ado.satuanstandar}"},
                                                {"fldQtyProdukReal", "{Ado.qtyprodukreal}"},
                                                {"fldHargaNetto1", "{Ado.harganetto1}"},
                                                {"fldTotal", "{Ado.total}"}});
                           }};
    });
}
