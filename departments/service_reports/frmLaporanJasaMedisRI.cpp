/*
 * Builds the inpatient fee report and shows or prints it. CetakLaporan puts together a WHERE text
 * and its bound values in q from the period, the fixed filters and the doctor filter. It fills the
 * fee query template with the fee expression and that condition, and gives the finished command to
 * the report's database. It then sets the printed-by and period texts, binds the report columns by
 * name and leaves the choice between showing and printing to ShowOrPrint. SqlText comes from the
 * db layer and is overwritten on each call.
 */
#include "departments/service_reports/frmLaporanJasaMedisRI.h"

#include "common/format/Format.h"
#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::SqlText;

namespace {

// One row per price component and officer row of its service line: a line
// with two officers of kind 4 lists each component twice. The fee of a
// component is (price - discount) x quantity, a null discount counting 0.
const char* kFeesSql = R"sql(
SELECT pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm,
       upper(ps.namapasien) AS namapasien, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,
       CASE WHEN ppd.komponenhargafk = 35 THEN %1 ELSE 0 END AS jasamedis,
       CASE WHEN ppd.komponenhargafk = 25 THEN %1 ELSE 0 END AS jasaparamedis,
       CASE WHEN ppd.komponenhargafk = 38 THEN %1 ELSE 0 END AS jasasarana,
       CASE WHEN ppd.komponenhargafk = 30 THEN %1 ELSE 0 END AS jasaumum,
       0 AS diskonmedis
FROM pasiendaftar_t pd
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec
LEFT JOIN pelayananpasienpetugas_t ppp ON ppp.pelayananpasien = pp.norec
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN produk_m pr ON pr.id = ppd.produkfk
LEFT JOIN pegawai_m pg ON pg.id = ppp.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
WHERE %2
ORDER BY pp.tglpelayanan
)sql";

// The fee goes in as %1 to all four CASE columns, so only the column whose component matches gets
// a value. For example, price 100000, a null discount and quantity 2 give 200000 there and 0 in
// the other three.
const char* kFee = "(ppd.hargajual - coalesce(ppd.hargadiscount, 0)) * ppd.jumlah";

} // namespace

frmLaporanJasaMedisRI::frmLaporanJasaMedisRI()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanJasaMedisRI::CetakLaporan(QString& tglAwal, QString& tglAkhir, QString& PrinteDBY,
                                         QString& idDokter, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanJasaMedisRI"));
    QueryParams q;
    // q gathers the values that periodAsSent and optionalId bind, and q.command later pairs them
    // with SqlText, so the condition text and q must come from the same call.
    const QString where =
        periodAsSent(q, QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir) +
        QStringLiteral(" AND ppp.objectjenispetugaspefk = 4 AND pr.objectdetailjenisprodukfk = 481"
                       " AND ru.objectdepartemenfk = 16") +
        optionalId(q, QStringLiteral("pg.id"), idDokter);
    // QString::arg fills every %1 with the fee expression and %2 with the whole condition.
    SqlText = QString::fromUtf8(kFeesSql).arg(QString::fromUtf8(kFee), where);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), PrinteDBY);
    // One pattern serves both dates, and the period text ends with two spaces after the end date.
    const QString pattern = QStringLiteral("yyyy MMM dd");
    rpt.SetText(QStringLiteral("txtPeriode"),
                QStringLiteral("Periode : ") + common::format::Format(tglAwal, pattern) +
                    QStringLiteral(" s/d ") + common::format::Format(tglAkhir, pattern) +
                    QStringLiteral("  "));
    bindColumns(rpt, {"namaproduk", "namaruangan", "noregistrasi", "nocm", "namapasien", "jasamedis",
                      "jasaparamedis", "jasaumum", "namalengkap"});
    // view chooses between showing and printing; the key is the same one the constructor passes to
    // serviceWindowStyle.
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
