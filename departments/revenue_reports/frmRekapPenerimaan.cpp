#include "departments/revenue_reports/frmRekapPenerimaan.h"

#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// One row per bill, under the visit it belongs to: the first visit of its
// registration that holds a line of the bill (else its first visit) among
// those that pass the doctor and room conditions, so a registration of two
// visits neither repeats the bill nor loses it. The payment parts of its last
// receipt split the paid amount by method; a guaranteed patient's bill counts
// once. %1 the period on the bill date, %2 the doctor and room conditions,
// %3 the cashier condition, %4 the receipt's payment parts.
const char* kRecapSql = R"sql(
SELECT pg2.id, pg2.namalengkap AS kasir, v.objectruanganfk, ru.namaruangan, v.objectpegawaifk, pg.namalengkap,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN pay.cashparts ELSE 0 END AS "CH",
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN pay.noncashparts ELSE 0 END AS "KK",
       CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN 1 ELSE 0 END AS "JM",
       CASE WHEN pd.objectkelompokpasienlastfk = 1 AND pay.cashparts > 0
            THEN coalesce(pay.cashpaid, sp.totalharusdibayar * pay.cashshare) END AS "P_CH",
       CASE WHEN pd.objectkelompokpasienlastfk = 1 AND pay.noncashparts > 0
            THEN coalesce(pay.noncashpaid, sp.totalharusdibayar * pay.noncashshare) END AS "P_KK",
       CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN coalesce(sp.totalprekanan, 0) END AS "P_JM",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 35) AS "M_jasa",
       0 AS "M_Pph", 0 AS "M_Diterima",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 25) AS "Pr_Jasa",
       0 AS "Pr_Pph", 0 AS "Pr_Diterima"
FROM strukpelayanan_t sp
JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk
JOIN LATERAL (
    SELECT apd.objectruanganfk, apd.objectpegawaifk
    FROM antrianpasiendiperiksa_t apd
    JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
    JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
    WHERE apd.noregistrasifk = sp.noregistrasifk%2
    ORDER BY EXISTS (SELECT 1 FROM pelayananpasien_t pp WHERE pp.strukfk = sp.norec AND pp.noregistrasifk = apd.norec)
                 DESC,
             apd.tglregistrasi, apd.norec
    LIMIT 1
) v ON true
JOIN pegawai_m pg ON pg.id = v.objectpegawaifk
JOIN ruangan_m ru ON ru.id = v.objectruanganfk
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk%4
WHERE %1 AND sp.statusenabled IS NULL%3
ORDER BY pg.namalengkap, v.objectpegawaifk, sp.norec
)sql";

} // namespace

frmRekapPenerimaan::frmRekapPenerimaan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyRekapPenerimaan)) {}

void frmRekapPenerimaan::CetakRekapPenerimaan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                              QString& idRuangan, QString& idDokter, QString& NamaKasir,
                                              QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crRekapPenerimaan"));

        QueryParams q;
        const QString period = periodCondition(q, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir);
        const QString visit = optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                              optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
        const QString cashier = optionalId(q, QStringLiteral("pg2.id"), idKasir);
        const QString payments = paymentPartsJoin(QStringLiteral("sbm.norec"));
        SqlText = QString::fromUtf8(kRecapSql).arg(period, visit, cashier, payments);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

        rpt.SetText(QStringLiteral("txtKasir"), NamaKasir);
        rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));

        bindColumns(rpt, {"kasir", "namaruangan", "namalengkap", "CH", "KK", "JM", "P_CH", "P_KK", "P_JM", "M_Jasa",
                          "Pr_Jasa"});

        ShowOrPrint(view, kKeyRekapPenerimaan);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
