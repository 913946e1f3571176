/*
 * Lists the remuneration receipts: the detail rows of bills dated in the period and inside the
 * remuneration window. Rows are summed per bill date, cashier, visit room, doctor, patient,
 * payment method, counter and registration, with karcis, embos, konsul, tindakan and diskon
 * columns and cc and pj marks. The statement is built from the period, optional cashier, doctor
 * and room filters, and the shared remuneration window. The report reads the rows directly, and
 * view chooses preview or print.
 */
#include "departments/revenue_reports/frmCRLaporanPenerimaanRemun.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the bill date, %2 the cashier, room and doctor
// conditions, %3 the remuneration window. Cancelled bills are no money
// received, so they are left out as in the cash-receipt report.
const char* kReceiptSql = R"sql(
SELECT sp.tglstruk, pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan,
       apd.objectpegawaifk, pg.namalengkap, ps.nocm, upper(ps.namapasien) AS namapasien,
       sum(CASE WHEN pr.id = 395 THEN ppd.hargajual * ppd.jumlah ELSE 0 END) AS karcis,
       sum(CASE WHEN pr.id = 10013116 THEN ppd.hargajual * ppd.jumlah ELSE 0 END) AS embos,
       sum(CASE WHEN kp.id = 26 THEN ppd.hargajual * ppd.jumlah ELSE 0 END) AS konsul,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN ppd.hargajual * ppd.jumlah ELSE 0 END)
           AS tindakan,
       sum(coalesce(ppd.hargadiscount, 0) * ppd.jumlah) AS diskon,
       sbmc.objectcarabayarfk, sbm.objectruanganfk, ru2.namaruangan, pd.noregistrasi,
       CASE WHEN cb.id = 1 THEN '-' ELSE 'v' END AS cc,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj
FROM strukpelayanan_t sp
JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec
JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN strukbuktipenerimaancarabayar_t sbmc ON sbmc.nosbmfk = sbm.norec
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
LEFT JOIN ruangan_m ru2 ON ru2.id = sbm.objectruanganfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
JOIN pasien_m ps ON ps.id = sp.nocmfk
WHERE %1 AND sp.statusenabled IS NULL%2
  AND %3
GROUP BY sp.tglstruk, pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk,
         pg.namalengkap, ps.nocm, ps.namapasien, sbmc.objectcarabayarfk, cb.id, sbm.objectruanganfk,
         ru2.namaruangan, pd.noregistrasi, pd.objectkelompokpasienlastfk
ORDER BY pd.noregistrasi
)sql";

} // namespace

frmCRLaporanPenerimaanRemun::frmCRLaporanPenerimaanRemun()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPenerimaanRemun::CetakLaporanPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                         QString& idRuangan, QString& idDokter,
                                                         QString& NamaKasir, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPenerimaanRemun"));

    QueryParams q;
    // The period is on the bill date sp.tglstruk, as in the cash-receipt report, not on the
    // registration time that the remuneration revenue report uses.
    const QString period = periodCondition(q, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir);
    // pg2.id is the cashier, reached through the last receipt's login user. A bill without a
    // receipt therefore has no pg2 and drops out whenever idKasir is given.
    const QString conditions = optionalId(q, QStringLiteral("pg2.id"), idKasir) +
                               optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                               optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
    SqlText = QString::fromUtf8(kReceiptSql).arg(period, conditions, kRemunerationWindow);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

    rpt.SetText(QStringLiteral("txtKasir"), NamaKasir);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir, kReceiptPeriodTail));

    // cc reads 'v' whenever cb.id is not 1, which includes a bill with no payment-method row. pj
    // likewise reads 'v' when the registration has no last patient group.
    bindColumns(rpt, {"kasir", "namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien", "karcis",
                      "embos", "konsul", "tindakan", "diskon", "cc", "pj"});

    // view picks preview or print under kKeyLaporanPenerimaan, the same key as the window style.
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
