#include "departments/revenue_reports/frmRekapPenerimaan.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the bill date, %2 the cashier, doctor and room
// conditions. Every visit of the bill's registration gives its own group.
const char* kRecapSql = R"sql(
SELECT pg2.id, pg2.namalengkap AS kasir, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap,
       count(CASE WHEN cb.id = 1 AND pd.objectkelompokpasienlastfk = 1 THEN 1 END) AS "CH",
       count(CASE WHEN cb.id > 1 AND pd.objectkelompokpasienlastfk = 1 THEN 1 END) AS "KK",
       count(CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN 1 END) AS "JM",
       sum(CASE WHEN cb.id = 1 AND pd.objectkelompokpasienlastfk = 1 THEN sp.totalharusdibayar END) AS "P_CH",
       sum(CASE WHEN cb.id > 1 AND pd.objectkelompokpasienlastfk = 1 THEN sp.totalharusdibayar END) AS "P_KK",
       sum(CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN coalesce(sp.totalprekanan, 0) END) AS "P_JM",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 35) AS "M_jasa",
       0 AS "M_Pph", 0 AS "M_Diterima",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.strukfk = sp.norec AND ppd.komponenhargafk = 25) AS "Pr_Jasa",
       0 AS "Pr_Pph", 0 AS "Pr_Diterima"
FROM strukpelayanan_t sp
LEFT JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sp.nosbmlastfk
LEFT JOIN strukbuktipenerimaancarabayar_t sbmc ON sbmc.nosbmfk = sbm.norec
LEFT JOIN carabayar_m cb ON cb.id = sbmc.objectcarabayarfk
LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
LEFT JOIN pegawai_m pg2 ON pg2.id = lu.objectpegawaifk
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = sp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
WHERE %1 AND sp.statusenabled IS NULL%2
GROUP BY pg2.id, pg2.namalengkap, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, sp.norec
ORDER BY pg.namalengkap, apd.objectpegawaifk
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
        const QString conditions = optionalId(q, QStringLiteral("pg2.id"), idKasir) +
                                   optionalId(q, QStringLiteral("apd.objectpegawaifk"), idDokter) +
                                   optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan);
        SqlText = QString::fromUtf8(kRecapSql).arg(period, conditions);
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
