/*
 * Prints one appointment letter. The two public calls differ only in the WHERE condition and the
 * key bound to $1; both go through printAppointment. printAppointment opens the query on Rs1,
 * stops with kNoData when no row returns, and copies the first row into the template's texts. The
 * signing place is the TempatTandaTangan setting, falling back to the hospital profile's city,
 * followed by today's date in the default locale.
 */
#include "departments/queueletters/frmCRCetakPasienPerjanjian.h"

#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDate>
#include <QLocale>

using service::db::Rs1;

namespace {

// The inner joins drop an appointment whose patient, doctor or room row is missing, which then
// prints nothing. A null family name prints as " - ".
const QString kAppointmentSql = QStringLiteral(R"sql(
SELECT pp.noperjanjian, ps.nocm, upper(ps.namapasien) AS namapasien,
       COALESCE(upper(ps.namakeluarga), ' - ') AS namakeluarga, pp.tglinput, pp.tglperjanjian,
       pg.namalengkap, ru.namaruangan, pp.keterangan
FROM pasienperjanjian_t pp
JOIN pasien_m ps ON ps.id = pp.objectpasienfk
JOIN pegawai_m pg ON pg.id = pp.objectdokterfk
JOIN ruangan_m ru ON ru.id = pp.objectruanganfk
WHERE %1
)sql");

// An appointment entered without a time comes after the ones that have one.
const QString kByRecord = QStringLiteral("pp.norec = $1");
// Only the first row is read, so the descending order picks the patient's appointment entered
// last. The key is cast to integer in the database, so an id that is not a number fails there.
const QString kByPatient = QStringLiteral("ps.id = $1::integer ORDER BY pp.tglinput DESC NULLS LAST");

// Reads the current Rs1 row. A null column gives empty text rather than the text of an invalid
// date.
QString dateText(const char* column, const char* format) {
    const QVariant value = Rs1.Fields(QString::fromLatin1(column));
    return value.isNull() ? QString() : value.toDateTime().toString(QString::fromLatin1(format));
}

} // namespace

frmCRCetakPasienPerjanjian::frmCRCetakPasienPerjanjian()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = QStringLiteral("Kwitansi")}) {}

void frmCRCetakPasienPerjanjian::CetakPerjanjian(QString& strNorec, QString& strIdPegawai, QString& view) {
    printAppointment(kByRecord, strNorec, strIdPegawai, view);
}

void frmCRCetakPasienPerjanjian::CetakPerjanjianbypasienID(QString& strpasienID, QString& strIdPegawai,
                                                           QString& view) {
    printAppointment(kByPatient, strpasienID, strIdPegawai, view);
}

void frmCRCetakPasienPerjanjian::printAppointment(const QString& filter, const QString& key,
                                                  const QString& strIdPegawai, const QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crCetakPasienPerjanjian"));
    service::db::OpenRs1(kAppointmentSql.arg(filter), {key});
    // When no row matches, the report is left unfilled and the call ends with kNoData.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    const QString place = service::settings::ServiceSetting(QStringLiteral("TempatTandaTangan"),
                                                            service::db::HospitalProfile().City);
    rpt.SetText(QStringLiteral("txtNoPerjanjian"), Rs1.Text(QStringLiteral("noperjanjian")));
    rpt.SetText(QStringLiteral("txtNoCm"), Rs1.Text(QStringLiteral("nocm")));
    rpt.SetText(QStringLiteral("txtNamaPasien"), Rs1.Text(QStringLiteral("namapasien")));
    rpt.SetText(QStringLiteral("txtNamaKeluarga"), Rs1.Text(QStringLiteral("namakeluarga")));
    // The input date keeps its time, while the appointment date is split into a date text and a
    // time text from the same column.
    rpt.SetText(QStringLiteral("txtTglInput"), dateText("tglinput", "dd-MM-yyyy HH:mm"));
    rpt.SetText(QStringLiteral("txtTglPerjanjian"), dateText("tglperjanjian", "dd-MM-yyyy"));
    rpt.SetText(QStringLiteral("txtJamPerjanjian"), dateText("tglperjanjian", "HH:mm"));
    rpt.SetText(QStringLiteral("txtRuangan"), Rs1.Text(QStringLiteral("namaruangan")));
    rpt.SetText(QStringLiteral("txtDokter"), Rs1.Text(QStringLiteral("namalengkap")));
    rpt.SetText(QStringLiteral("txtKeterangan"), Rs1.Text(QStringLiteral("keterangan")));
    rpt.SetText(QStringLiteral("txtTempatTanggal"),
                place + QStringLiteral(", ") +
                    QLocale().toString(QDate::currentDate(), QStringLiteral("dd MMM yyyy")));
    rpt.SetText(QStringLiteral("txtPetugas"), strIdPegawai);
    ShowOrPrint(view, QStringLiteral("Perjanjian"));
}
