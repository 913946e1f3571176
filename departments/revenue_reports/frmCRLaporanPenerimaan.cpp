/*
 * Produces the cash-receipt report from two statements over the bills dated in the period. The
 * detail list is read by the report itself. The per-bill summary is run at once through the shared
 * Rs2 recordset and totalled here into cash, non-cash and guarantor amounts and a medical- and
 * paramedic-fee summary. Each statement gets its own QueryParams because each is sent with its own
 * values. Both use the same bill-date period and payment-method rows, so they split a part-paid
 * bill the same way. The totals and fee summary go into report texts before the columns are bound,
 * and view chooses preview or print.
 */
#include "departments/revenue_reports/frmCRLaporanPenerimaan.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::OpenRs2;
using service::db::Rs2;
using service::db::SqlText;

namespace {

// The list; %1 the period, %2 the optional room, doctor and cashier
// conditions, %3 the payment-method rows. A row of one payment method takes
// that method's share of the bill's lines, so a bill paid in parts counts
// each line once over its rows.
const char* kDetailSql = R"sql(
SELECT sp.tglstruk, pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan,
       apd.objectpegawaifk, pg.namalengkap, ps.nocm, upper(ps.namapasien) AS namapasien,
       sum(CASE WHEN pr.id = 395 THEN pp.hargajual * pp.jumlah * coalesce(sbmc.bagian, 1) ELSE 0 END) AS karcis,
       sum(CASE WHEN pr.id = 10013116 THEN pp.hargajual * pp.jumlah * coalesce(sbmc.bagian, 1) ELSE 0 END)
           AS embos,
       sum(CASE WHEN kp.id = 26 THEN pp.hargajual * pp.jumlah * coalesce(sbmc.bagian, 1) ELSE 0 END) AS konsul,
       sum(CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14)
                THEN pp.hargajual * pp.jumlah * coalesce(sbmc.bagian, 1) ELSE 0 END) AS tindakan,
       sum(coalesce(pp.hargadiscount, 0) * pp.jumlah * coalesce(sbmc.bagian, 1)) AS diskon,
       sbmc.objectcarabayarfk, sbm.objectruanganfk, ru2.namaruangan, pd.noregistrasi,
       CASE WHEN cb.id = 1 THEN '-' ELSE 'v' END AS cc,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj
FROM strukpelayanan_t sp
JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
%3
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
GROUP BY sp.tglstruk, pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk,
         pg.namalengkap, ps.nocm, ps.namapasien, sbmc.objectcarabayarfk, cb.id, sbm.objectruanganfk,
         ru2.namaruangan, pd.noregistrasi, pd.objectkelompokpasienlastfk
ORDER BY pd.noregistrasi
)sql";

// The summary rows: one per bill and cashier, each bill once however many
// visits (and visit doctors) its registration has and however many payment
// methods paid it: each method's row takes its share of the bill, so a bill
// paid 60 % in cash and 40 % by card counts 60 % as cash and 40 % as non-cash.
// A bill counts when a visit of its registration passes the room and doctor
// conditions (%2). %1 the period, %3 the payment-method rows.
const char* kSummarySql = R"sql(
SELECT pd.tglregistrasi, pg2.id, pg2.namalengkap, sp.norec,
       sum(CASE WHEN cb.id = 1 AND pd.objectkelompokpasienlastfk = 1
                THEN sp.totalharusdibayar * sbmc.bagian END) AS "P_CH",
       sum(CASE WHEN cb.id > 1 AND pd.objectkelompokpasienlastfk = 1
                THEN sp.totalharusdibayar * sbmc.bagian END) AS "P_KK",
       sum(CASE WHEN pd.objectkelompokpasienlastfk > 1
                THEN (coalesce(sp.totalprekanan, 0) + coalesce(sp.totalharusdibayar, 0))
                     * coalesce(sbmc.bagian, 1) END) AS "P_JM",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 35) AS "M_jasa",
       0 AS "M_Pph", 0 AS "M_Diterima",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 25) AS "Pr_Jasa",
       0 AS "Pr_Pph", 0 AS "Pr_Diterima"
FROM strukpelayanan_t sp
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
%3
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
WHERE %1 AND sp.statusenabled IS NULL
  AND EXISTS (SELECT 1
              FROM antrianpasiendiperiksa_t apd
              JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
              JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
              WHERE apd.noregistrasifk = sp.noregistrasifk%2)
GROUP BY pd.tglregistrasi, pg2.id, pg2.namalengkap, sp.norec
ORDER BY pg2.namalengkap, sp.norec
)sql";

} // namespace

frmCRLaporanPenerimaan::frmCRLaporanPenerimaan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPenerimaan::CetakLaporanPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                    QString& idRuangan, QString& idDokter, QString& NamaKasir,
                                                    QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPenerimaan"));

    QueryParams detail;
    // The bill date sp.tglstruk is the period column for both statements, so the list and the
    // summary start from the same bills.
    const QString detailPeriod = periodCondition(detail, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir);
    // These three conditions join the list's WHERE through %2. The summary builds its own from
    // only the room and doctor ids and tests them inside its EXISTS over the registration's visits
    // rather than on joined rows.
    const QString detailConditions = optionalId(detail, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                                     optionalId(detail, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                                     optionalId(detail, QStringLiteral("pg2.id"), idKasir);
    // SqlText holds the list text from here until AddADOCommand below. The summary text goes
    // straight to OpenRs2 and never replaces it.
    SqlText = QString::fromUtf8(kDetailSql).arg(detailPeriod, detailConditions, kPaymentRowsJoin);

    QueryParams summary;
    const QString summaryPeriod = periodCondition(summary, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir);
    const QString summaryConditions = optionalId(summary, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                                      optionalId(summary, QStringLiteral("apd.objectpegawaifk"), idDokter);
    // OpenRs2 runs the summary now with summary.values(), leaving its rows in the shared Rs2 that
    // the loop below reads in full.
    OpenRs2(QString::fromUtf8(kSummarySql).arg(summaryPeriod, summaryConditions, kPaymentRowsJoin), summary.values());

    double cash = 0, nonCash = 0, guarantor = 0;
    FeeComponentSummary fees;
    for (Rs2.MoveFirst(); !Rs2.Eof(); Rs2.MoveNext()) {
        cash += Rs2.Fields(QStringLiteral("P_CH")).toDouble();
        nonCash += Rs2.Fields(QStringLiteral("P_KK")).toDouble();
        guarantor += Rs2.Fields(QStringLiteral("P_JM")).toDouble();
        // M_jasa and Pr_Jasa are (hargajual minus hargadiscount) times jumlah, summed over the
        // bill's detail rows of one price component each. They are passed to fees as the raw
        // field, together with the registration time of the bill's registration.
        const QDateTime registered = Rs2.Fields(QStringLiteral("tglregistrasi")).toDateTime();
        fees.add(kMedicalFeeComponent, registered, Rs2.Fields(QStringLiteral("M_jasa")));
        fees.add(kParamedicFeeComponent, registered, Rs2.Fields(QStringLiteral("Pr_Jasa")));
    }

    // The list is attached only after the summary loop, using the statement built above and kept
    // in SqlText.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), detail.command(SqlText));

    rpt.SetText(QStringLiteral("txtKasir"), NamaKasir);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir, kReceiptPeriodTail));
    fillPaymentTotals(rpt, cash, nonCash, guarantor);
    // fees.result() is taken only after every summary row has been added.
    fillFeeSummary(rpt, fees.result());

    bindColumns(rpt, {"kasir", "namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien", "karcis",
                      "embos", "konsul", "tindakan", "diskon", "cc", "pj"});

    // view picks preview or print under kKeyLaporanPenerimaan, the key also used for the window
    // style.
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
