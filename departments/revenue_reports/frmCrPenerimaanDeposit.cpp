/*
 * Builds and shows the discharged-inpatient deposit report. Cetak gathers the period and the
 * optional room, patient-group, registration, record-number and name conditions on one q and
 * places them in kDepositSql. It then hands the command to a new crPenerimaanDepositPasien report
 * with the letterhead, the printer name and the period. Only lines of product 402611 are summed,
 * and the conditions sit in the outer query, so they name its output columns unqualified.
 */
#include "departments/revenue_reports/frmCrPenerimaanDeposit.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// %1 the period on tglregistrasi, %2 the filters. `hari`: whole days from
// the registration to the start of the database's current day.
const char* kDepositSql = R"sql(
SELECT tglregistrasi, hari, noregistrasi, nocm, namapasien, namakelas, kelompokpasien, namarekanan, namaruangan,
       deposit, objectkelompokpasienlastfk, objectkelasfk, objectrekananfk, objectruanganlastfk
FROM (
    SELECT pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, kl.namakelas, klp.kelompokpasien,
           rk.namarekanan, ru.namaruangan, pd.objectkelasfk, pd.objectrekananfk, pd.objectkelompokpasienlastfk,
           pd.objectruanganlastfk,
           extract(day FROM (current_date::timestamp - pd.tglregistrasi))::integer AS hari,
           sum(pp.hargajual * pp.jumlah) AS deposit
    FROM pasiendaftar_t pd
    JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
    JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
    JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
    JOIN pasien_m ps ON ps.id = pd.nocmfk
    JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
    LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
    LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
    WHERE ru.objectdepartemenfk IN (35, 16) AND pd.tglpulang IS NOT NULL AND pp.produkfk = 402611
    GROUP BY pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, kl.namakelas, klp.kelompokpasien,
             rk.namarekanan, ru.namaruangan, pd.objectkelasfk, pd.objectrekananfk, pd.objectkelompokpasienlastfk,
             pd.objectruanganlastfk
) x
WHERE %1%2
GROUP BY tglregistrasi, hari, noregistrasi, nocm, namapasien, namakelas, kelompokpasien, namarekanan, namaruangan,
         deposit, objectkelompokpasienlastfk, objectkelasfk, objectrekananfk, objectruanganlastfk
ORDER BY tglregistrasi, noregistrasi
)sql";

} // namespace

frmCrPenerimaanDeposit::frmCrPenerimaanDeposit()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

// deposit is the sum of price times quantity over the registration's 402611 lines. sum skips a
// line whose price or quantity is null, and the sum is null when every line is. The outer GROUP BY
// lists every column, so identical inner rows show once.
void frmCrPenerimaanDeposit::Cetak(QString& tglAwal, QString& tglAkhir, QString& idRuangan, QString& idKelompok,
                                   QString& noreg, QString& noMr, QString& namapasien, QString& namaLogin,
                                   QString& view) {
    beginPrintProcedure();
    QueryParams q;
    // The period opens the outer WHERE, so every filter after it must start with its own
    // connector. It tests the output column tglregistrasi, not pd.tglregistrasi.
    const QString period = periodCondition(q, QStringLiteral("tglregistrasi"), tglAwal, tglAkhir);
    const QString filters = optionalId(q, QStringLiteral("objectruanganlastfk"), idRuangan) +
                            optionalId(q, QStringLiteral("objectkelompokpasienlastfk"), idKelompok) +
                            containsText(q, QStringLiteral("noregistrasi"), noreg) +
                            containsText(q, QStringLiteral("nocm"), noMr) +
                            containsText(q, QStringLiteral("namapasien"), namapasien);
    auto& rpt = newReport(QStringLiteral("crPenerimaanDepositPasien"));
    // One arg call fills both markers at once, so a %n inside the inserted fragments is not
    // replaced again.
    SqlText = QString::fromUtf8(kDepositSql).arg(period, filters);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaLogin);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // Names must match kDepositSql's output columns. hari counts whole days to the start of today,
    // so a registration two days ago at 20:00 shows 1.
    bindColumns(rpt, {"tglregistrasi", "namaruangan", "hari", "noregistrasi", "nocm", "namapasien", "namakelas",
                      "kelompokpasien", "namarekanan", "deposit"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
