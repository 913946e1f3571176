/*
 * Builds and shows the registration and consultation receipt report. Cetak puts the receipt
 * period, the cashier list, the registration-fee product, the consultation-fee products and the
 * department into kRegistrationSql. It then fills a new crPenerimaanKasirPendaftaranKonsul report
 * with the period, the cashier id and the cashier names. Only lines that are not prescriptions are
 * read, each valued at quantity times net price less discount.
 */
#include "departments/revenue_reports/frmLaporanPenerimaanPendaftaranKonsul.h"

#include "departments/revenue_reports/ClinicReceipts.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// `jumlahpendaftaran` counts the lines with a registration fee, not their
// quantities. A line counts once when its bill has an enabled receipt in the
// period (of a listed cashier), however many such receipts the bill has; a
// null discount counts 0. %1 the period, %2 the cashier condition, %3 the
// registration fee, %4 the consultation fees, %5 the department condition.
const char* kRegistrationSql = R"sql(
SELECT namaruangan, sum(jumlahpendaftaran) AS jumlahpendaftaran, sum(pendaftaran) AS pendaftaran,
       sum(dokter) AS dokter, 0 AS jmlpasienkonsul, 0 AS jmldokterkonsul
FROM (
    SELECT namaruangan, CASE WHEN pendaftaran <> 0 THEN count(*) ELSE 0 END AS jumlahpendaftaran,
           sum(pendaftaran) AS pendaftaran, sum(dokter) AS dokter
    FROM (
        SELECT ru.namaruangan,
               CASE WHEN pp.produkfk = %3
                    THEN pp.jumlah * (pp.harganetto - coalesce(pp.hargadiscount, 0)) ELSE 0 END AS pendaftaran,
               CASE WHEN pp.produkfk IN %4
                    THEN pp.jumlah * (pp.harganetto - coalesce(pp.hargadiscount, 0)) ELSE 0 END AS dokter
        FROM pelayananpasien_t pp
        JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
        JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
        JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk
        LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
        WHERE pd.objectkelompokpasienlastfk <> 2 AND pp.strukresepfk IS NULL%5
          AND EXISTS (SELECT 1
                      FROM strukbuktipenerimaan_t sbm
                      LEFT JOIN loginuser_s lu ON lu.id = sbm.objectpegawaipenerimafk
                      LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
                      WHERE sbm.nostrukfk = sp.norec AND sbm.statusenabled = true AND %1%2)
    ) line
    GROUP BY namaruangan, pendaftaran
) byfee
GROUP BY namaruangan
ORDER BY namaruangan
)sql";

} // namespace

frmLaporanPenerimaanPendaftaranKonsul::frmLaporanPenerimaanPendaftaranKonsul()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

// Per room, the inner grouping splits lines by registration-fee value. Lines of 20000, 20000 and a
// 50000 consultation give (20000: count 2, sum 40000) and (0: count 0, dokter 50000), which the
// outer grouping adds up to 2, 40000 and 50000. The two consult columns are always 0, and lines
// without a room group under one null name.
void frmLaporanPenerimaanPendaftaranKonsul::Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                  QString& idPegawai, QString& idDept, QString& view) {
    beginPrintProcedure();
    QueryParams q;
    const QString period = periodCondition(q, QStringLiteral("sbm.tglsbm"), tglAwal, tglAkhir);
    // The cashier condition sits inside the EXISTS after the period, so it filters receipts by the
    // receiving user's employee, not the lines themselves.
    const QString cashiers = cashierListCondition(q, QStringLiteral("pg.id"), idPegawai);
    const QString department = optionalId(q, QStringLiteral("ru.objectdepartemenfk"), idDept);
    // kConsultationFees follows IN directly, so it must be a parenthesised list. All five values
    // go in one arg call.
    SqlText = QString::fromUtf8(kRegistrationSql)
                  .arg(period, cashiers, QString::number(kRegistrationFee), kConsultationFees, department);
    auto& rpt = newReport(QStringLiteral("crPenerimaanKasirPendaftaranKonsul"));
    const QString names = cashierNamesText(idPegawai);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    bindColumns(rpt, {"namaruangan", "jumlahpendaftaran", "pendaftaran", "dokter", "jmlpasienkonsul",
                      "jmldokterkonsul"});
    rpt.SetText(QStringLiteral("txtKasir"), idKasir);
    rpt.SetText(QStringLiteral("txtNamaKasir"), names);
    // Shows or prints under the cashier-report key, not the key the constructor used.
    ShowOrPrint(view, kKeyLaporanPenerimaanKasir);
}
