/*
 * Prints the census register named BPJS. CetakSensusBPJS parses the period, binds whole days on
 * the visit's registration time, and adds optional filters on the visit's room, that room's
 * department and the patient group. It hands the query with its values to the report, binds the
 * fields, and sets the period, printed-by and patient-type texts. Unlike the plain census,
 * discharged patients are listed, while cancelled registrations are still left out. The printer
 * setting loads, and a direct print goes, under "SensusBPJS".
 */
#include "departments/queueletters/frmCRCetakSensusBPJS.h"

#include "common/sql/PatientAddress.h"
#include "departments/queueletters/RegistrationSheets.h"
#include "service/db/Koneksi.h"

using namespace queueletters;
using service::db::SqlText;

namespace {

// %1 the period, %2 the filters. The patient's first address: a second
// address row never lists a visit twice.
const QString kCensusSql = QStringLiteral(R"sql(
SELECT DISTINCT pd.noregistrasi, pm.nocm, pm.namapasien, pm.tgllahir, age(pm.tgllahir)::text AS umur,
       jk.reportdisplay AS jk, ru.namaruangan AS ruanganakhir, kl.namakelas, pg.namalengkap AS dokterpj,
       apd.tglregistrasi, pd.tglpulang, rk.namarekanan, ru2.namaruangan AS ruangandaftar,
       CASE WHEN ru.objectdepartemenfk IN (16, 35) THEN 'Y' ELSE 'N' END AS inap,
       pg2.namalengkap AS dokter, km.namakamar, left(apd.nobed::text, 10) AS nobed,
       ru2.id AS idruangandaftar, ru2.objectdepartemenfk AS iddepartementdaftar,
       kp.id AS "IdKelompokPasien", kp.kelompokpasien, pg2.id AS "idDokter", ar.asalrujukan,
       CASE WHEN apd.statuskunjungan = 'BARU' THEN 'Y' ELSE 'N' END AS statuskunjungan,
       alm.alamatlengkap, kd.kondisipasien, dp.namadepartemen
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
JOIN departemen_m dp ON dp.id = ru2.objectdepartemenfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN kamar_m km ON km.id = apd.objectkamarfk
LEFT JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                           QStringLiteral(R"sql(
LEFT JOIN kondisipasien_m kd ON kd.id = pd.objectkondisipasienfk
WHERE %1
  AND NOT EXISTS (SELECT 1 FROM batalregistrasi_t br WHERE br.pasiendaftarfk = pd.norec)%2
ORDER BY apd.tglregistrasi
)sql");

// fldRuangan prints ruangandaftar, the visit's room (ru2), not the registration's last room (ru).
// Only fldKelas substitutes " - " for a null. Many selected columns are bound to no field here.
const std::pair<const char*, const char*> kBindings[] = {
    {"fldTglRegistrasi", "{ado.tglregistrasi}"},
    {"fldNoRegistrasi", "{ado.noregistrasi}"},
    {"fldNocm", "{ado.nocm}"},
    {"fldNamaPasien", "{ado.namapasien}"},
    {"fldRuangan", "{ado.ruangandaftar}"},
    {"fldJk", "{ado.jk}"},
    {"fldTglLahir", "{ado.tgllahir}"},
    {"fldKelompokPasien", "{ado.kelompokpasien}"},
    {"fldKelas", "if isnull({ado.namakelas})  then \" - \" else {ado.namakelas} "},
    {"fldDepartemen", "{ado.namadepartemen}"},
};

} // namespace

frmCRCetakSensusBPJS::frmCRCetakSensusBPJS()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("SensusBPJS")}) {}

void frmCRCetakSensusBPJS::CetakSensusBPJS(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                           QString& strIdDepartement, QString& strIdKelompokPasien,
                                           QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanSensusBPJS"));
    const QDateTime from = requestMoment(tglAwal);
    const QDateTime to = requestMoment(tglAkhir);
    // Either date failing to parse ends the call with kBadDate before any query is built.
    if (!from.isValid() || !to.isValid()) return stopCall(kBadDate);

    SqlParams q;
    // The period is on apd.tglregistrasi, the visit's time, not the registration's. A registration
    // with visits on several days shows only the visits inside the period. The from and to bounds
    // take $1 and $2.
    const QString period = wholeDaysBetween(q, QStringLiteral("apd.tglregistrasi"), from, to);
    // All three filters follow the visit's room ru2, except the group. Since kp is an inner join,
    // a registration without a group is never listed, even when no group is given and the header
    // reads "SEMUA TIPE PASIEN".
    const QString filters = optionalId(q, QStringLiteral("ru2.id"), strIdRuangan) +
                            optionalId(q, QStringLiteral("ru2.objectdepartemenfk"), strIdDepartement) +
                            optionalId(q, QStringLiteral("kp.id"), strIdKelompokPasien);
    SqlText = kCensusSql.arg(period, filters);
    // The command carries the values in the order bound above: period first, then whichever
    // filters were given.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    for (const auto& [field, formula] : kBindings)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QString::fromLatin1(formula));

    // The header period shows whole days, matching the condition built by wholeDaysBetween.
    rpt.SetText(QStringLiteral("txtPeriode"), wholeDaysLine(from.date(), to.date()));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), printedByName(strIdPegawai));
    rpt.SetText(QStringLiteral("txtTipePasien"), patientTypeHeader(strIdKelompokPasien));
    ShowOrPrint(view, QStringLiteral("SensusBPJS"));
}
