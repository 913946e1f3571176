/*
 * Builds and shows the in-care report. Cetak turns the period and the optional room,
 * patient-group, registration, record-number and name filters into one query over kInCareSql, with
 * every value gathered in q. It hands that query to a new crPasienDalamPerawatan report, fills the
 * header texts and binds the columns before ShowOrPrint. The SQL sums each registration's service
 * lines in its inner query and adds the stamp duty from that total in the middle one. It filters
 * and orders only in the outer query, so the filters name output columns rather than table
 * aliases.
 */
#include "departments/revenue_reports/frmCrPasienDalamPerawatan.h"

#include "common/sql/Period.h"
#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// Deposit lines (product 402611) carry payments, not charges: they add
// nothing to the charges or to the administration fee's base, whatever their
// quantity or fee. The discount counts once per unit, as the fee's base
// takes it. A null price, discount or fee counts 0. %1 and %2 the period
// bounds, the last day whole, %3 the filters.
const char* kInCareSql = R"sql(
SELECT tglregistrasi, hari, noregistrasi, nocm, namapasien, namakelas, kelompokpasien, namarekanan, namaruangan,
       biayaadmin, biayamaterai, total, biayaadmin + biayamaterai + total AS totaltagihan, diskon, deposit,
       biayaadmin + biayamaterai + total - diskon - deposit AS totalkabeh,
       objectkelompokpasienlastfk, objectkelasfk, objectrekananfk, objectruanganlastfk
FROM (
    SELECT v.*, CASE WHEN total > 1000000.99 THEN 6000::float8 WHEN total > 500000.99 THEN 3000::float8
                     ELSE 0::float8 END AS biayamaterai
    FROM (
        SELECT pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, kl.namakelas, klp.kelompokpasien,
               rk.namarekanan, ru.namaruangan, pd.objectkelompokpasienlastfk, pd.objectkelasfk,
               pd.objectrekananfk, pd.objectruanganlastfk,
               greatest(extract(day FROM (current_date::timestamp - pd.tglregistrasi)), 0)::integer AS hari,
               0.05 * sum(CASE WHEN pp.produkfk = 402611 THEN 0 ELSE
                   (coalesce(pp.hargajual, 0) - coalesce(pp.hargadiscount, 0)) * coalesce(pp.jumlah, 0)
                   + coalesce(pp.jasa, 0) END)::float8 AS biayaadmin,
               sum(CASE WHEN pp.produkfk = 402611 THEN 0 ELSE
                   coalesce(pp.hargajual, 0) * coalesce(pp.jumlah, 0) + coalesce(pp.jasa, 0) END)::float8 AS total,
               sum(CASE WHEN pp.produkfk = 402611 THEN coalesce(pp.hargajual, 0) * coalesce(pp.jumlah, 0)
                   ELSE 0 END)::float8 AS deposit,
               sum(coalesce(pp.hargadiscount, 0) * coalesce(pp.jumlah, 0))::float8 AS diskon
        FROM pasiendaftar_t pd
        JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
        JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
        JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
        JOIN pasien_m ps ON ps.id = pd.nocmfk
        JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
        LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk
        LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
        WHERE ru.objectdepartemenfk IN (35, 16) AND pd.tglpulang IS NULL AND pd.nostruklastfk IS NULL
        GROUP BY pd.norec, pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, kl.namakelas,
                 klp.kelompokpasien, rk.namarekanan, ru.namaruangan, pd.objectkelompokpasienlastfk,
                 pd.objectkelasfk, pd.objectrekananfk, pd.objectruanganlastfk
    ) v
) m
WHERE tglregistrasi BETWEEN %1 AND %2%3
ORDER BY tglregistrasi, noregistrasi
)sql";

} // namespace

// Uses the same receipt-report key that ShowOrPrint gets at the end of Cetak.
frmCrPasienDalamPerawatan::frmCrPasienDalamPerawatan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

// Worked bill from one line priced 100000, with a 10000 discount, quantity 2 and a fee of 5000.
// The total is 205000 and the administration base is 185000, so biayaadmin is 9250 and diskon is
// 20000. Stamp duty is 0 because the total is not above 500000.99; a total of 750000 would give
// 3000, and one above 1000000.99 gives 6000. That makes totaltagihan 214250 and totalkabeh 194250,
// less any deposit.
void frmCrPasienDalamPerawatan::Cetak(QString& tglAwal, QString& tglAkhir, QString& idRuangan, QString& idKelompok,
                                      QString& noreg, QString& noMr, QString& namapasien, QString& namaLogin,
                                      QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crPasienDalamPerawatan"));
    // Every bound value is added to q as the fragments below are built, so q.command can only be
    // called after the period and all filters exist.
    QueryParams q;
    const QString from = q.timestamp(tglAwal);
    // A bare end date (or one at the day's last minute) keeps the patients
    // registered later that day; the printed period stays as sent.
    const QString to = q.timestamp(common::sql::periodEnd(tglAkhir));
    // The fragments land right after the period's end bound in the outer WHERE, so each non-empty
    // one must open with its own connector and name the outer query's columns unqualified.
    const QString filters = optionalId(q, QStringLiteral("objectruanganlastfk"), idRuangan) +
                            optionalId(q, QStringLiteral("objectkelompokpasienlastfk"), idKelompok) +
                            containsText(q, QStringLiteral("noregistrasi"), noreg) +
                            containsText(q, QStringLiteral("nocm"), noMr) +
                            containsText(q, QStringLiteral("namapasien"), namapasien);
    // All three values go in with one arg call, so text inside the filters that looks like %n is
    // not substituted again.
    SqlText = QString::fromUtf8(kInCareSql).arg(from, to, filters);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaLogin);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // Each name must match an output column of kInCareSql. hari counts whole days to the start of
    // today and is clamped at 0, so a patient registered three days ago at 08:00 shows 2.
    bindColumns(rpt, {"tglregistrasi", "namaruangan", "hari", "noregistrasi", "nocm", "namapasien", "namakelas",
                      "kelompokpasien", "namarekanan", "totaltagihan", "diskon", "deposit", "totalkabeh"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
