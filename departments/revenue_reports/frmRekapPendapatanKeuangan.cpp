/*
 * Builds the finance office's revenue recap in steps that each run under skipOnError, so a failing
 * step lets the next one run. The report object is the one thing the later steps cannot do
 * without: if starting the print procedure or creating the report failed, the call stops as not
 * printed. Next come the query text and its values in q and SqlText, the hand-over of the command,
 * and then the letterhead, cashier, period and column bindings. Only after these does the method
 * check that the command was handed over, and it prints only then. A line's amount is (price −
 * discount) × quantity. For example, 100000 with a 10000 discount taken twice gives 180000, which
 * goes into P_NonJM for group 1 or P_JM for a higher group. The fee columns use the line's own
 * quantity for each matching component row.
 */
#include "departments/revenue_reports/frmRekapPendapatanKeuangan.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

#include <QDebug>

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on the registration time, %2 the room and patient-group
// conditions. Each line counts once, with its own bill: a registration of
// two bills does not repeat its lines. A line on a cancelled bill is left
// out, an unbilled line counts; a registration whose every bill is cancelled
// is left out entirely, one without any bill is listed.
const char* kRecapSql = R"sql(
SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap,
       CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN pd.noregistrasi END AS "NonPJ",
       CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN pd.noregistrasi END AS "JM",
       sum(CASE WHEN pd.objectkelompokpasienlastfk = 1
                THEN (pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah ELSE 0 END) AS "P_NonJM",
       sum(CASE WHEN pd.objectkelompokpasienlastfk > 1
                THEN (pp.hargajual - coalesce(pp.hargadiscount, 0)) * pp.jumlah ELSE 0 END) AS "P_JM",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * pp.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.pelayananpasien = pp.norec AND ppd.komponenhargafk = 35)
           AS "M_jasa",
       0 AS "M_Pph", 0 AS "M_Diterima",
       (SELECT sum((ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * pp.jumlah)
        FROM pelayananpasiendetail_t ppd WHERE ppd.pelayananpasien = pp.norec AND ppd.komponenhargafk = 25)
           AS "Pr_Jasa",
       0 AS "Pr_Pph", 0 AS "Pr_Diterima"
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk
LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
WHERE %1 AND djp.objectjenisprodukfk <> 97 AND sp.statusenabled IS NULL
  AND (NOT EXISTS (SELECT 1 FROM strukpelayanan_t b WHERE b.noregistrasifk = pd.norec)
       OR EXISTS (SELECT 1 FROM strukpelayanan_t b WHERE b.noregistrasifk = pd.norec AND b.statusenabled IS NULL))%2
GROUP BY apd.norec, pp.norec, pd.noregistrasi, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk,
         pg.namalengkap, sp.norec, pd.objectkelompokpasienlastfk
ORDER BY pg.namalengkap, apd.objectpegawaifk
)sql";

} // namespace

// Shares its window style key with the other recap forms.
frmRekapPendapatanKeuangan::frmRekapPendapatanKeuangan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyRekapPenerimaan)) {}

void frmRekapPendapatanKeuangan::CetakRekapPendapatanKeuangan(QString& idKasir, QString& tglAwal,
                                                              QString& tglAkhir, QString& idRuangan,
                                                              QString& idKelompok, QString& NamaKasir,
                                                              QString& view) {
    Q_UNUSED(idKasir);
    // Stays null when the first block fails. Every later block dereferences it, so the check right
    // after that block must stay ahead of them.
    platform::report::Report* rpt = nullptr;
    skipOnError([&] {
        beginPrintProcedure();
        rpt = &newReport(QStringLiteral("crRekapPendapatanKeuangan"));
    });
    if (!rpt) return stopCall(report_window::kNotPrinted);

    // Declared outside the blocks so that the later blocks, which run separately, can read the
    // text and values built here.
    QueryParams q;
    QString period, conditions;
    skipOnError([&] {
        period = periodCondition(q, QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir);
        conditions = optionalId(q, QStringLiteral("apd.objectruanganfk"), idRuangan) +
                     patientGroupCondition(q, QStringLiteral("kps.id"), idKelompok, GroupValue::ZeroOrTextIsNonBpjs);
        SqlText = QString::fromUtf8(kRecapSql).arg(period, conditions);
    });
    // The list is the report: when its query did not run, printing the
    // template alone would show an empty recap as if the period held nothing.
    bool listed = false;
    skipOnError([&] {
        rpt->Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        // Set only after AddADOCommand returns, so a throw inside it leaves listed false.
        listed = true;
    });
    // Each header text has its own block, so a failing letterhead does not keep the cashier name
    // or the period from being set.
    skipOnError([&] { fillLetterhead(*rpt); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtKasir"), NamaKasir); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir)); });
    skipOnError([&] {
        // The zero-valued Pph and Diterima columns of the query are not bound.
        bindColumns(*rpt, {"namaruangan", "namalengkap", "NonPJ", "JM", "P_NonJM", "P_JM", "M_Jasa", "Pr_Jasa"});
    });
    // This check follows the header steps, so they have already run even when nothing is printed,
    // and it reports its own message instead of kNotPrinted.
    if (!listed) return stopCall(QStringLiteral("Data rekap tidak dapat dibaca"));
    // Runs last, after every step that fills the report.
    skipOnError([&] { ShowOrPrint(view, kKeyRekapPenerimaan); });
}
