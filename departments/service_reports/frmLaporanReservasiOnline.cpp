/*
 * Builds the online reservation report. statusCondition turns the status choice into extra WHERE
 * text. The query template takes the period condition and that text. The one query is run first
 * through Rs1, to count confirmed and unconfirmed rows, and then given to the report as its own
 * command. Both counts are set as report fields beside the listed rows.
 */
#include "departments/service_reports/frmLaporanReservasiOnline.h"

#include "departments/service_reports/ServiceReports.h"
#include "service/db/Koneksi.h"

using namespace service_reports;
using service::db::Rs1;
using service::db::SqlText;

namespace {

// One row per reservation (unless two agree in every grouped column); a
// person without a patient record shows the name the reservation carries.
const char* kReservationSql = R"sql(
SELECT pm.nocm, coalesce(pm.namapasien, apr.namapasien) AS namapasien, apr.namapasien AS namapasien,
       apr.noreservasi, apr.tanggalreservasi, ru.namaruangan, apr.isconfirm,
       CASE WHEN apr.isconfirm THEN 'Confirm' ELSE 'Reservasi' END AS status,
       count(apr.isconfirm) AS total
FROM antrianpasienregistrasi_t apr
LEFT JOIN pasien_m pm ON pm.id = apr.nocmfk
LEFT JOIN ruangan_m ru ON ru.id = apr.objectruanganfk
WHERE %1 AND apr.noreservasi IS NOT NULL AND apr.noreservasi <> '-'%2
GROUP BY pm.nocm, pm.namapasien, apr.namapasien, apr.noreservasi, apr.tanggalreservasi, ru.namaruangan,
         apr.isconfirm
ORDER BY apr.tanggalreservasi
)sql";

// 1 the confirmed; 2 every reservation the counts call "Reservasi": those
// whose confirmation is false as well as those not yet answered.
QString statusCondition(const QString& statusId) {
    // An empty choice adds no condition, so every status is listed.
    if (statusId.isEmpty()) return {};
    // Text that is no number raises through numberOrTypeMismatch here.
    const double status = numberOrTypeMismatch(statusId);
    if (status == 1) return QStringLiteral(" AND apr.isconfirm IS TRUE");
    if (status == 2) return QStringLiteral(" AND apr.isconfirm IS NOT TRUE");
    // Any other number, such as 3, adds nothing, the same as an empty choice.
    return {};
}

} // namespace

frmLaporanReservasiOnline::frmLaporanReservasiOnline()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 serviceWindowStyle(kKeyLaporanPenerimaan)) {}

void frmLaporanReservasiOnline::CetakLaporanPendapatan(QString& tglAwal, QString& tglAkhir, QString& statusId,
                                                       QString& namaPrinted, QString& view) {
    beginPrintProcedure();
    // The status is worked out before newReport, so a bad statusId fails before any report is
    // made.
    const QString status = statusCondition(statusId);
    auto& rpt = newReport(QStringLiteral("crLaporanReservasiOnline"));
    QueryParams q;
    SqlText = QString::fromUtf8(kReservationSql)
                  .arg(periodAsSent(q, QStringLiteral("apr.tanggalreservasi"), tglAwal, tglAkhir), status);
    qint64 confirmed = 0;
    qint64 unconfirmed = 0;
    service::db::OpenRs1(SqlText, q.values());
    // Each grouped row counts once, by the status text the query derives. A true isconfirm gives
    // Confirm; false or null gives Reservasi. For example, rows of true, null and false give 1 and
    // 2.
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        const QString rowStatus = Rs1.Text(QStringLiteral("status"));
        if (rowStatus == QLatin1String("Confirm"))
            ++confirmed;
        else if (rowStatus == QLatin1String("Reservasi"))
            ++unconfirmed;
    }
    // The report gets the same text and the same values that were just counted.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), namaPrinted);
    bindColumns(rpt, {"nocm", "namaruangan", "tanggalreservasi", "namapasien", "noreservasi", "status"});
    rpt.SetFieldValue(QStringLiteral("fldJumlahConfirm"), QString::number(confirmed));
    rpt.SetFieldValue(QStringLiteral("fldJumlahReservasi"), QString::number(unconfirmed));
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(QStringLiteral("Periode : "), tglAwal, tglAkhir));
    ShowOrPrint(view, kKeyLaporanPedapatan);
}
