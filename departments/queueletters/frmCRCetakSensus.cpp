/*
 * Prints the patient census. CetakSensus parses the period, binds its start to the minute and its
 * end through minuteEnd, then appends the optional room, department and group filters in that
 * order. The query and its values go to the report as its ADO command. Rows are visits of
 * registrations with no discharge time and no cancellation. Only the printed-by and patient-type
 * texts head the page here.
 */
#include "departments/queueletters/frmCRCetakSensus.h"

#include "common/sql/Period.h"
#include "departments/queueletters/RegistrationSheets.h"
#include "service/db/Koneksi.h"

using namespace queueletters;
using service::db::SqlText;

namespace {

// %1 the period, %2 the filters. One row per visit and diagnosis remark; a
// cancelled registration is no patient in care.
const QString kCensusSql = QStringLiteral(R"sql(
SELECT DISTINCT pd.noregistrasi, pm.nocm, pm.namapasien, pm.tgllahir, age(pm.tgllahir)::text AS umur,
       jk.reportdisplay AS jk, ru.namaruangan AS ruanganakhir, pg.namalengkap AS dokter, kp.kelompokpasien,
       dp.namadepartemen, coalesce(ddp.keterangan, '-') AS diagnosa
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk
LEFT JOIN detaildiagnosapasien_t ddp ON ddp.noregistrasifk = apd.norec
WHERE %1 AND pd.tglpulang IS NULL
  AND NOT EXISTS (SELECT 1 FROM batalregistrasi_t br WHERE br.pasiendaftarfk = pd.norec)%2
ORDER BY pd.noregistrasi
)sql");

// Field and formula, as the census binds them.
const std::pair<const char*, const char*> kBindings[] = {
    {"fldNocm", "{ado.nocm}"},
    {"fldNamaPasien", "{ado.namapasien}"},
    {"fldRuangan", "{ado.ruanganakhir}"},
    {"fldJk", "{ado.jk}"},
    {"fldTglLahir", "{ado.tgllahir}"},
    {"fldUmur", "{ado.umur}"},
    {"fldKelompokPasien", "{ado.kelompokpasien}"},
    {"fldDokter", "if isnull({ado.dokter})  then \" - \" else {ado.dokter} "},
    {"fldDiagnosa", "{ado.diagnosa}"},
    {"fldDepartemen", "{ado.namadepartemen}"},
};

// Seconds are dropped: a start of 08:15:42 binds as 08:15.
const QString kMinute = QStringLiteral("yyyy-MM-dd HH:mm");

// The end of the period to the minute; a bare date or 23:59 runs to the end of that day.
QString minuteEnd(const QString& text, const QDateTime& to) {
    // The raw request text decides, not the parsed value. A bare date parses to midnight, and its
    // minute text would read as the time 00:00, so the date alone is passed to periodEnd instead.
    const bool hasTime = text.contains(u':');
    return common::sql::periodEnd(hasTime ? to.toString(kMinute)
                                          : to.date().toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace

frmCRCetakSensus::frmCRCetakSensus()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmCRCetakSensus::CetakSensus(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                   QString& strIdDepartement, QString& strIdKelompokPasien,
                                   QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanSensusPasien"));
    const QDateTime from = requestMoment(tglAwal);
    const QDateTime to = requestMoment(tglAkhir);
    if (!from.isValid() || !to.isValid()) return stopCall(kBadDate);

    // Kept to the minute; an end at a bare date or at 23:59 takes in its whole last day.
    SqlParams q;
    // The start takes $1 and the end $2, so the filters number from $3.
    const QString period =
        QStringLiteral("pd.tglregistrasi BETWEEN %1 AND %2")
            .arg(q.timestamp(from.toString(kMinute)), q.timestamp(minuteEnd(tglAkhir, to)));
    // The room filter is on the visit's room, and the group filter is on the registration's last
    // group. Because kp is an inner join here, registrations without a group are never listed,
    // even when no group is given.
    const QString filters =
        optionalId(q, QStringLiteral("apd.objectruanganfk"), strIdRuangan) +
        optionalId(q, QStringLiteral("ru.objectdepartemenfk"), strIdDepartement) +
        optionalId(q, QStringLiteral("pd.objectkelompokpasienlastfk"), strIdKelompokPasien);
    SqlText = kCensusSql.arg(period, filters);
    // The field bindings are set after the command; the formulas refer to the result columns by
    // their aliases.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    for (const auto& [field, formula] : kBindings)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QString::fromLatin1(formula));

    // An empty or unknown employee id prints "-" here rather than stopping the census.
    rpt.SetText(QStringLiteral("txtDicetakOleh"), printedByName(strIdPegawai));
    rpt.SetText(QStringLiteral("txtTipePasien"), patientTypeHeader(strIdKelompokPasien));
    ShowOrPrint(view, QStringLiteral("Sensus"));
}
