/*
 * Fills the doctor recap. The period, doctor and executive filters bind into one QueryParams and
 * are spliced, with the shared share columns and cut-off, into a per-doctor template. The report
 * is shown or printed under the "LaporanRekapRemun" printer key. The inner join on pegawai_m
 * leaves out shares whose dokterid matches no employee.
 */
#include "departments/remuneration/frmLaporanRekapRemunerasi.h"

#include "departments/remuneration/RemunerationRules.h"
#include "service/db/Koneksi.h"

using namespace remuneration;

namespace {

// %1 the share columns, %2 the period on the batch, %3 the cut-off, %4 the
// filters. One row per doctor: two doctors of one name keep their own rows.
const char* kDoctorRecapSql = R"sql(
SELECT pg.namalengkap,
       %1
FROM strukdetailpagu_t sdp
JOIN ruangan_m ru ON ru.id = sdp.ruanganfk
JOIN strukpagu_t spg ON spg.norec = sdp.strukpagufk
JOIN pegawai_m pg ON pg.id = sdp.dokterid
WHERE %2 AND %3%4
GROUP BY pg.id, pg.namalengkap
)sql";

} // namespace

frmLaporanRekapRemunerasi::frmLaporanRekapRemunerasi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, remunerationWindowStyle()) {}

void frmLaporanRekapRemunerasi::CetakLaporan(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                             QString& strDokter, QString& strStatus, QString& view) {
    beginPrintProcedure();
    QueryParams q;
    // Batches are chosen by their period start, as in the room recap.
    const QString period = report_window::periodCondition(q, QStringLiteral("spg.periodeawal"), tglAwal, tglAkhir);
    const QString filters =
        report_window::optionalId(q, QStringLiteral("pg.id"), strDokter) + executiveCondition(strStatus);

    auto& report = newReport(QStringLiteral("crLaporanRekapRemunerasi"));
    service::db::SqlText = QString::fromUtf8(kDoctorRecapSql).arg(shareColumns(), period, cutOffCondition(), filters);
    report.Database().AddADOCommand(service::db::DbConnectionString(), q.command(service::db::SqlText));
    report_window::fillLetterhead(report);
    report.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    report.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // Binds the name and the JasaDr and Paramedis sums out of the six share columns the query
    // returns.
    report_window::bindColumns(report, {"namalengkap", "JasaDr", "Paramedis"});
    ShowOrPrint(report, view, kKeyLaporanRekapRemun);
}
