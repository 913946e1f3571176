/*
 * Lists the remuneration revenue with one row per service-detail row of the visits registered in
 * the period. Each row's price goes into the karcis, embos, konsul or tindakan column by product
 * or product group, and marks show non-cash payment, guarantor, bill and receipt. The statement is
 * built from four pieces: the registration-time period, optional doctor and room filters, the
 * shared remuneration window and a payment-parts join keyed on the receipt. q collects the
 * parameter values along the way. The rows feed the report directly, and view decides between
 * preview and print.
 */
#include "departments/revenue_reports/frmCRLaporanPendapatanRemun.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the registration time, %2 the room and doctor
// conditions, %3 the remuneration window, %4 the receipt's payment parts.
// A detail row hangs on its line's own bill and that bill's last receipt, so
// a registration of two bills, or a receipt paid two ways, lists it once; a
// split receipt marks it as not paid in cash, and `verif` tells whether the
// registration has a bill at all.
const char* kRevenueSql = R"sql(
SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, ps.nocm,
       upper(ps.namapasien) AS namapasien,
       CASE WHEN pr.id = 395 THEN ppd.hargajual * ppd.jumlah ELSE 0 END AS karcis,
       CASE WHEN pr.id = 10013116 THEN ppd.hargajual * ppd.jumlah ELSE 0 END AS embos,
       CASE WHEN kp.id = 26 THEN ppd.hargajual * ppd.jumlah ELSE 0 END AS konsul,
       CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN ppd.hargajual * ppd.jumlah ELSE 0 END AS tindakan,
       coalesce(ppd.hargadiscount, 0) * ppd.jumlah AS diskon,
       pd.noregistrasi, kps.kelompokpasien,
       CASE WHEN pay.noncashparts > 0 THEN 'v' ELSE '-' END AS cc,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj,
       pay.firstmethod AS id,
       CASE WHEN EXISTS (SELECT 1 FROM strukpelayanan_t b WHERE b.noregistrasifk = pd.norec) THEN 'v' ELSE '-' END
           AS verif,
       CASE WHEN sbm.norec IS NULL THEN '-' ELSE 'v' END AS sbm
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk%4
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
WHERE %1 AND djp.objectjenisprodukfk <> 97%2
  AND %3
ORDER BY pd.noregistrasi
)sql";

} // namespace

frmCRLaporanPendapatanRemun::frmCRLaporanPendapatanRemun()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPendapatanRemun::CetakLaporanPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                         QString& idRuangan, QString& idDokter,
                                                         QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPendapatanRemun"));

    QueryParams q;
    // The period filters on registration time, not service time, so a line served after the period
    // still counts when its registration falls inside it.
    const QString period = periodCondition(q, QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir);
    // The doctor condition comes before the room condition, and each optionalId adds nothing for
    // an empty id. Their values enter q after the period's, the same order their placeholders take
    // in the text.
    const QString conditions = optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                               optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
    // paymentPartsJoin is keyed on sbm.norec and lands right after the receipt join's ON clause.
    // It supplies pay.noncashparts, so cc reads 'v' only when that count is above zero, and
    // pay.firstmethod, which appears as the id column.
    SqlText = QString::fromUtf8(kRevenueSql)
                  .arg(period, conditions, kRemunerationWindow, paymentPartsJoin(QStringLiteral("sbm.norec")));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaPrinted);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));

    // Each amount is that detail row's hargajual times jumlah, chosen by product or product group.
    // For example, a row priced 50000 with jumlah 2, whose product group is 26 and whose product
    // is neither 395 nor 10013116, reads konsul 100000 and zero karcis and embos. diskon is
    // hargadiscount times jumlah whatever the group.
    bindColumns(rpt, {"namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien", "karcis", "embos",
                      "konsul", "tindakan", "diskon", "cc", "pj", "kelompokpasien", "verif", "sbm"});

    // view picks preview or print under kKeyLaporanPenerimaan, the same key the constructor used
    // for the window style.
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
