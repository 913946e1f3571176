/*
 * Prints a death certificate for one registration number. certificateSql runs twice with the same
 * parameter: once into the shared Rs1 recordset, which supplies the text objects filled here, and
 * once as the report's own command. The letterhead and city are set before the empty check. A
 * missing registration then stops the call, and only a found one gets its day, age, sex and other
 * texts before ShowOrPrint.
 */
#include "departments/care_documents/frmCetakSuratKetKematian.h"

#include "common/sql/PatientAddress.h"
#include "common/words/Terbilang.h"
#include "departments/care_documents/CareTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using care::textOrDash;
using service::db::Rs1;

namespace {

// One registration of a deceased patient. The cause of death is the master's
// name, or for cause 4 ("other") the free text; none recorded reads
// " Belum Diketahui ".
QString certificateSql() {
    // %1 takes the patient-address join under alias alm, which supplies alamatlengkap, and $1 is
    // the registration number. Quoted aliases keep their letter case, so "NoRm", "tglKematian" and
    // "jamKematian" must be read with exactly that spelling.
    return QStringLiteral(R"sql(
SELECT pm.nocm AS "NoRm", pd.noregistrasi, pm.namapasien, pm.tgllahir, pd.tglregistrasi, pd.tglmeninggal,
       to_char(pm.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran", to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS "tglRegis",
       jk.jeniskelamin, jk.reportdisplay AS jklm, alm.alamatlengkap,
       to_char(pd.tglmeninggal, 'DD-MM-YYYY') AS "tglKematian",
       to_char(pd.tglmeninggal, 'HH24:MI:SS') AS "jamKematian",
       CASE WHEN pd.objectpenyebabkematianfk IS NULL THEN ' Belum Diketahui '
            WHEN pd.objectpenyebabkematianfk <> 4 THEN pk.penyebabkematian
            WHEN pd.keteranganpenyebabkematian IS NULL THEN ' Belum Diketahui '
            ELSE pd.keteranganpenyebabkematian END AS penyebabkematian,
       dr.namalengkap, dr.nippns, pm.nosuratkematian
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
%1
LEFT JOIN penyebabkematian_m pk ON pk.id = pd.objectpenyebabkematianfk
LEFT JOIN pegawai_m dr ON dr.id = pd.objectdokterpemeriksafk
WHERE pd.noregistrasi = $1
)sql")
        .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
}

// Gives the date part of a stored timestamp as yyyy/MM/dd, the form passed to DayName and
// AgeTextShort; the time of day is dropped.
QString dateText(const QVariant& value) {
    return value.toDateTime().date().toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

frmCetakSuratKetKematian::frmCetakSuratKetKematian()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmCetakSuratKetKematian::Cetak(QString& strNoregistrasi, QString& strIdPegawai, QString& strUser,
                                     QString& view) {
    Q_UNUSED(strIdPegawai);
    Q_UNUSED(strUser);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratKeteranganMeninggal"));
    const QString sql = certificateSql();
    service::db::OpenRs1(sql, {strNoregistrasi});
    care::giveCommand(rpt, sql, {strNoregistrasi});

    const auto& profile = service::db::HospitalProfile();
    report_window::fillLetterhead(rpt, Shape().government().address(Shape::Address::ProfileLine).contact({}));
    rpt.SetText("txtKota", profile.City + QStringLiteral(", "));

    // A registration that is not found prints no blank certificate.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    // Without a date of death the certificate still prints, the day left empty.
    const QString dayName =
        Rs1.IsNull("tglmeninggal") ? QString() : common::words::DayName(dateText(Rs1.Fields("tglmeninggal")));
    const QString sex = textOrDash(Rs1, "jeniskelamin");

    // The age is counted from birth to the registration date, not to the death, and is joined to
    // the sex as "<age> / <sex>". Without a birth date the box reads only "-", even when the sex
    // is known.
    QString ageAndSex = QStringLiteral("-");
    if (!Rs1.IsNull("tgllahir")) {
        ageAndSex = common::words::AgeTextShort(service::db::DbConnection(), dateText(Rs1.Fields("tgllahir")),
                                                dateText(Rs1.Fields("tglregistrasi"))) +
                    QStringLiteral(" / ") + sex;
    }
    rpt.SetText("txtUmurJenisKelamin", ageAndSex);

    const struct {
        const char* object;
        const char* column;
    } fills[] = {
        {"txtNamaPasien", "namapasien"},   {"txtAlamat", "alamatlengkap"},
        {"txtTglKematian", "tglKematian"}, {"txtJamKematian", "jamKematian"},
        {"txtDokter", "namalengkap"},      {"txtNoSuratKematian", "nosuratkematian"},
    };
    // Each object prints its column through textOrDash, read from the current row of Rs1.
    for (const auto& fill : fills)
        rpt.SetText(fill.object, textOrDash(Rs1, fill.column));
    // The "NIP. " prefix prints even when the examining doctor has no nippns, and so does the text
    // textOrDash gives for it.
    rpt.SetText("txtNipDokter", QStringLiteral("NIP. ") + textOrDash(Rs1, "nippns"));
    rpt.SetText("txtHari", dayName);

    ShowOrPrint(view, QStringLiteral("SuratKeteranganMeninggal"));
    restoreMousePointer();
}
