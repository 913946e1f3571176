#include "departments/revenue_reports/frmPenerimaanPertransaksiDetail.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/ReceiptTransactions.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// The service lines and the sale lines of a bill are summed apart, each per
// bill, and joined to the receipt after: pairing every sale line with every
// service line would count each line once per line of the other kind. A
// line without a recorded discount or fee counts it as 0. A row carries its
// own payment part; the bill's own amounts (its lines, the guarantor's share,
// what the patient has to pay) stand on its first row, so a bill paid in parts
// or in several receipts counts once in the totals.
// %1 the period, %2 the filters, %3 the cash columns, %4 the payment part,
// %5 the first row of a bill, %6 the payment-method rows.
const char* kDetailSql = R"sql(
SELECT %3,
       CASE WHEN %5 THEN coalesce(nl.nl_akomodasi, 0) END AS nl_akomodasi,
       CASE WHEN %5 THEN coalesce(nl.nl_farmasi, 0) END AS nl_farmasi,
       CASE WHEN %5 THEN coalesce(nl.nl_laundry, 0) END AS nl_laundry,
       CASE WHEN %5 THEN coalesce(nl.nl_jenazah, 0) END AS nl_jenazah,
       CASE WHEN %5 THEN coalesce(sv.karcis, 0) END AS karcis,
       CASE WHEN %5 THEN coalesce(sv.konsul, 0) END AS konsul,
       CASE WHEN %5 THEN coalesce(sv.tindakan, 0) END AS tindakan,
       CASE WHEN %5 THEN coalesce(sv.lab, 0) END AS lab,
       CASE WHEN %5 THEN coalesce(sv.radiologi, 0) END AS radiologi,
       CASE WHEN %5 THEN coalesce(sv.farmasi, 0) END AS farmasi,
       coalesce(pd.noregistrasi, sp.nostruk) AS noregistrasi, sbm.tglsbm, ps.nocm,
       coalesce(ps.namapasien, sp.namapasien_klien) AS namapasien,
       coalesce(kp.kelompokpasien, 'non layanan') AS kelompokpasien, ru.namaruangan, pg.namalengkap,
       pg2.namalengkap AS kasir, %4 AS totaldibayar,
       CASE WHEN %5 THEN coalesce(sp.totalprekanan, 0) END AS hutangpenjamin,
       CASE WHEN %5 THEN sp.totalharusdibayar END AS totalharusdibayar, lu.namauser AS namalogin
FROM strukbuktipenerimaan_t sbm
%6
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
JOIN strukpelayanan_t sp ON sp.norec = sbm.nostrukfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = sp.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN LATERAL (
    SELECT sum(CASE WHEN kpr2.id = 25 THEN spd.hargasatuan * spd.qtyproduk ELSE 0 END) AS nl_akomodasi,
           sum(CASE WHEN kpr2.id = 24 THEN spd.hargasatuan * spd.qtyproduk ELSE 0 END) AS nl_farmasi,
           sum(CASE WHEN kpr2.id = 20 THEN spd.hargasatuan * spd.qtyproduk ELSE 0 END) AS nl_laundry,
           sum(CASE WHEN kpr2.id = 16 THEN spd.hargasatuan * spd.qtyproduk ELSE 0 END) AS nl_jenazah
    FROM strukpelayanandetail_t spd
    LEFT JOIN produk_m pr2 ON pr2.id = spd.objectprodukfk
    LEFT JOIN detailjenisproduk_m djp2 ON djp2.id = pr2.objectdetailjenisprodukfk
    LEFT JOIN jenisproduk_m jp2 ON jp2.id = djp2.objectjenisprodukfk
    LEFT JOIN kelompokproduk_m kpr2 ON kpr2.id = jp2.objectkelompokprodukfk
    WHERE spd.nostrukfk = sp.norec
) nl ON true
LEFT JOIN LATERAL (
    SELECT sum(CASE WHEN kpr.id = 25 THEN line ELSE 0 END) AS karcis,
           sum(CASE WHEN kpr.id = 26 THEN line ELSE 0 END) AS konsul,
           sum(CASE WHEN kpr.id IN (3, 4, 8, 9, 10, 11, 13, 14) THEN line ELSE 0 END) AS tindakan,
           sum(CASE WHEN kpr.id = 1 THEN line ELSE 0 END) AS lab,
           sum(CASE WHEN kpr.id = 2 THEN line ELSE 0 END) AS radiologi,
           sum(CASE WHEN coalesce(aturanpakai, '') <> '' THEN pharmacy ELSE 0 END) AS farmasi
    FROM (SELECT pp.aturanpakai, pp.produkfk,
                 pp.hargajual * pp.jumlah - coalesce(pp.hargadiscount, 0) AS line,
                 pp.hargajual * pp.jumlah + coalesce(pp.jasa, 0) AS pharmacy
          FROM pelayananpasien_t pp WHERE pp.strukfk = sp.norec) l
    LEFT JOIN produk_m pr ON pr.id = l.produkfk
    LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
    LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
    LEFT JOIN kelompokproduk_m kpr ON kpr.id = jp.objectkelompokprodukfk
) sv ON true
WHERE %1%2
ORDER BY pd.noregistrasi NULLS LAST, sbm.tglsbm, sbm.norec, cb.id, sbmc.norec
)sql";

} // namespace

frmPenerimaanPertransaksiDetail::frmPenerimaanPertransaksiDetail()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmPenerimaanPertransaksiDetail::Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                            QString& idRuangan, QString& idDokter, QString& view,
                                            QString& strIdPegawai) {
    beginPrintProcedure();
    QueryParams q;
    const QString period = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    const QString filters = transactionFilters(q, idDokter, idRuangan, idKasir);
    auto& rpt = newReport(QStringLiteral("crPenerimaanPertransaksiDetail"));
    SqlText = QString::fromUtf8(kDetailSql).arg(period, filters, kCashColumns, kPaymentPart, kFirstRowOfBill,
                                                kPaymentRowsJoin);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillTransactionTexts(rpt, strIdPegawai, tglAwal, tglAkhir);
    bindColumns(rpt, {"kasir", "tglsbm", "namaruangan", "nocm", "noregistrasi", "namapasien", "kelompokpasien",
                      "totaldibayar", "karcis", "konsul", "tindakan", "lab", "radiologi", "farmasi", "nl_laundry",
                      "nl_jenazah", "nl_akomodasi", "nl_farmasi", "hutangpenjamin", "tunai", "nontunai"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
