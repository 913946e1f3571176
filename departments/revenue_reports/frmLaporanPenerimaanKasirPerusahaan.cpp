/*
 * Builds and shows the company-patient guarantor report. Cetak filters kCompanySql by bill date,
 * room and doctor, hands the command to a new crPenerimaanKasirPerusahaan report and prints the
 * cashier id and period as header texts. The query walks from each guarantor record to its bill,
 * to that bill's service lines and on to their registrations. DISTINCT then folds the many lines
 * of one bill into one row per guarantor record and registration.
 */
#include "departments/revenue_reports/frmLaporanPenerimaanKasirPerusahaan.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {

// One row per guarantor bill and registration its billed lines lead to.
// %1 the period on the bill date, %2 the room and doctor conditions.
const char* kCompanySql = R"sql(
SELECT DISTINCT kp.kelompokpasien, spp.norec, sp.tglstruk, pd.noregistrasi, pd.tglregistrasi, p.nocm, p.namapasien,
       ru.namaruangan, pg.namalengkap, spp.totalppenjamin, spp.totalharusdibayar, spp.totalsudahdibayar,
       spp.totalharusdibayar - spp.totalppenjamin AS "sisaBayar", spp.totalbiaya, spp.noverifikasi
FROM strukpelayananpenjamin_t spp
JOIN strukpelayanan_t sp ON sp.norec = spp.nostrukfk
JOIN pelayananpasien_t pp ON pp.strukfk = sp.norec
JOIN antrianpasiendiperiksa_t ap ON ap.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = ap.noregistrasifk
JOIN pasien_m p ON p.id = pd.nocmfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
WHERE %1 AND kp.id = 5%2
ORDER BY pd.noregistrasi, sp.tglstruk, spp.norec
)sql";

} // namespace

frmLaporanPenerimaanKasirPerusahaan::frmLaporanPenerimaanKasirPerusahaan()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanPenerimaanKasirPerusahaan::CetakLaporanPenerimaanKasirPerusahaan(QString& idKasir, QString& tglAwal,
                                                                                QString& tglAkhir,
                                                                                QString& idPegawai,
                                                                                QString& idRuangan,
                                                                                QString& idDokter, QString& view) {
    Q_UNUSED(idDokter);
    beginPrintProcedure();
    QueryParams q;
    // The conditions test ru.id and pg.id, which come from LEFT JOINs, so choosing a room or
    // doctor drops rows that have none. kp.id = 5 in the WHERE likewise drops registrations
    // without a patient group.
    const QString period = periodCondition(q, QStringLiteral("sp.tglstruk"), tglAwal, tglAkhir);
    const QString conditions =
        optionalId(q, QStringLiteral("ru.id"), idRuangan) + optionalId(q, QStringLiteral("pg.id"), idPegawai);
    SqlText = QString::fromUtf8(kCompanySql).arg(period, conditions);
    auto& rpt = newReport(QStringLiteral("crPenerimaanKasirPerusahaan"));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    fillLetterhead(rpt);
    // The cashier id is only printed; it does not narrow the query.
    rpt.SetText(QStringLiteral("txtKasir"), idKasir);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    // sisaBayar is quoted in the SQL to keep its case, so this name matches. For a bill of 1000000
    // with 800000 from the guarantor, it shows 200000.
    bindColumns(rpt, {"tglstruk", "namaruangan", "namalengkap", "nocm", "noregistrasi", "namapasien",
                      "totalharusdibayar", "totalppenjamin", "sisaBayar"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
