/*
 * Prints the registered-patients register. CetakPasienDaftar parses both request dates and stops
 * before any query when either is not a date. Otherwise it binds the whole-day period and the
 * optional room, department and group filters into one SqlParams, and hands the finished text with
 * its values to the report as its ADO command. It then binds the fields, fills the letterhead and
 * header texts, and shows or prints.
 */
#include "departments/queueletters/frmCRCetakDaftarPasien.h"

#include "common/sql/PatientAddress.h"
#include "departments/queueletters/RegistrationSheets.h"
#include "service/db/Koneksi.h"

using namespace queueletters;
using service::db::SqlText;

namespace {

// %1 the period, %2 the filters. The age counts to the registration; the
// patient's first address, so a second address row never lists a visit twice.
const QString kRegisterSql = QStringLiteral(R"sql(
SELECT DISTINCT pd.noregistrasi, pm.nocm, pm.namapasien, pm.tgllahir,
       date_part('year', age(pd.tglregistrasi, pm.tgllahir)) || ' Tahun ' ||
       date_part('month', age(pd.tglregistrasi, pm.tgllahir)) || ' Bulan ' ||
       date_part('day', age(pd.tglregistrasi, pm.tgllahir)) || ' Hari ' AS umur,
       jk.reportdisplay AS jk, kl.namakelas, pg.namalengkap AS dokterpj, pd.tglregistrasi, pd.tglpulang,
       rk.namarekanan, ru.namaruangan AS ruangandaftar, ru.objectdepartemenfk AS iddepartementdaftar,
       kp.id AS idkelompokpasien, kp.kelompokpasien, alm.alamatlengkap, dp.namadepartemen, br.norec,
       pg.namalengkap AS dokterapd
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk
LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                             QStringLiteral(R"sql(
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec
WHERE %1 AND br.norec IS NULL%2
ORDER BY pd.tglregistrasi
)sql");

// Each pair is a report field and its formula. fldRekanan, fldKelas and fldDokter print " - " when
// their column is null; the rest print the column as it comes. fldDokter reads dokterapd, which
// the query takes from pd.objectpegawaifk.
const std::pair<const char*, const char*> kBindings[] = {
    {"fldTglRegistrasi", "{ado.tglregistrasi}"},
    {"fldNoRegistrasi", "{ado.noregistrasi}"},
    {"fldNocm", "{ado.nocm}"},
    {"fldNamaPasien", "{ado.namapasien}"},
    {"fldRuangan", "{ado.ruangandaftar}"},
    {"fldRekanan", "if isnull({ado.namarekanan})  then \" - \" else {ado.namarekanan} "},
    {"fldJk", "{ado.jk}"},
    {"fldTglLahir", "{ado.tgllahir}"},
    {"fldUmur", "{ado.umur}"},
    {"fldKelompokPasien", "{ado.kelompokpasien}"},
    {"fldKelas", "if isnull({ado.namakelas})  then \" - \" else {ado.namakelas} "},
    {"fldDokter", "if isnull({ado.dokterapd})  then \" - \" else {ado.dokterapd} "},
    {"fldTglPulang", "{ado.tglpulang}"},
    {"fldAlamat", "{ado.alamatlengkap}"},
    {"fldDepartemen", "{ado.namadepartemen}"},
};

} // namespace

frmCRCetakDaftarPasien::frmCRCetakDaftarPasien()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("PasienDaftar")}) {}

void frmCRCetakDaftarPasien::CetakPasienDaftar(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                                               QString& strIdDepartement, QString& strIdKelompokPasien,
                                               QString& strIdPegawai, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanPasienDaftar1"));
    const QDateTime from = requestMoment(tglAwal);
    const QDateTime to = requestMoment(tglAkhir);
    // The report created above is left without a command; the call ends with kBadDate as its
    // answer.
    if (!from.isValid() || !to.isValid()) return stopCall(kBadDate);

    SqlParams q;
    // The period is bound first, so it always holds $1 and $2, and the filters number from $3 in
    // the order they are appended. For example, with a room and a group given but no department,
    // the room is $3 and the group is $4.
    const QString period = wholeDaysBetween(q, QStringLiteral("pd.tglregistrasi"), from, to);
    const QString filters = optionalId(q, QStringLiteral("ru.id"), strIdRuangan) +
                            optionalId(q, QStringLiteral("ru.objectdepartemenfk"), strIdDepartement) +
                            optionalId(q, QStringLiteral("kp.id"), strIdKelompokPasien);
    // The period fills %1 and the filters fill %2. Each filter starts with " AND", so it lands
    // directly after "br.norec IS NULL". With no filters given, %2 becomes empty.
    SqlText = kRegisterSql.arg(period, filters);
    // q.command pairs the text with the values in binding order, which is why q must not be bound
    // to again after SqlText is built.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));

    fillRegisterLetterhead(rpt);
    for (const auto& [field, formula] : kBindings)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), QString::fromLatin1(formula));
    // The header shows only the two dates, matching the whole-day condition whatever times the
    // request carried.
    rpt.SetText(QStringLiteral("txtPeriode"), wholeDaysLine(from.date(), to.date()));
    rpt.SetText(QStringLiteral("txtDicetakOleh"), printedByName(strIdPegawai));
    // Without a group id the header reads "SEMUA TIPE PASIEN". In that case no kp filter is added,
    // and because kp is a left join, registrations without a group are listed too.
    rpt.SetText(QStringLiteral("txtTipePasien"), patientTypeHeader(strIdKelompokPasien));
    ShowOrPrint(view, QStringLiteral("PasienDaftar"));
}
