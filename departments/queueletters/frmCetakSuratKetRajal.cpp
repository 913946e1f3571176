/*
 * Prints the consent statement for one registration number. Rs1 holds the patient row, which
 * decides whether anything prints and fills the identity texts. The report is given the same query
 * and number as its data. Rs2 then finds the name of the employee whose login wrote the
 * registration's first log entry, printed as the officer or "-".
 */
#include "departments/queueletters/frmCetakSuratKetRajal.h"

#include "common/sql/PatientAddress.h"
#include "departments/queueletters/LetterTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using queueletters::dash;
using service::db::Rs1;
using service::db::Rs2;

namespace {

// The patient's first address: a second address row never repeats the statement.
const QString kPatientSql = QStringLiteral(R"sql(
SELECT pm.nocm AS norm, pm.namapasien, pm.tgllahir, pd.tglregistrasi,
       to_char(pm.tgllahir, 'DD-MM-YYYY') AS "tglKelahiran", to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS "tglRegis",
       jk.jeniskelamin, jk.reportdisplay AS jklm, alm.alamatlengkap
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
)sql") + common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")) +
                            QStringLiteral(R"sql(
WHERE pd.noregistrasi = $1
ORDER BY pd.norec
)sql");

// The first log entry in the order it was written.
const QString kRegisteringUserSql = QStringLiteral(R"sql(
SELECT pg.namalengkap
FROM pasiendaftar_t pd
JOIN logginguser_t u ON u.noreff = pd.norec
JOIN loginuser_s lu ON lu.id = u.objectloginuserfk
JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk
WHERE pd.noregistrasi = $1
ORDER BY u.tanggal NULLS LAST, u.norec
)sql");

// Text object and column of the patient's values; a null prints "-".
const std::pair<const char*, const char*> kPatientTexts[] = {
    {"txtNamaPasien", "namapasien"}, {"txtAlamat", "alamatlengkap"},   {"txtJenisKelamin", "jeniskelamin"},
    {"txtTglLahir", "tglKelahiran"}, {"txtTglRegistrasi", "tglRegis"}, {"txtNoRM", "norm"},
};

} // namespace

frmCetakSuratKetRajal::frmCetakSuratKetRajal()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmCetakSuratKetRajal::Cetak(QString& strNoregistrasi, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crSuratKeteranganRajal"));
    // Rows are ordered by pd.norec, so the lowest-keyed registration under that number fills the
    // texts.
    service::db::OpenRs1(kPatientSql, {strNoregistrasi});
    if (Rs1.Eof()) return stopCall(report_window::kNoData);

    // Opened only after the no-data check, so an unknown number never queries the log.
    service::db::OpenRs2(kRegisteringUserSql, {strNoregistrasi});
    // A log entry whose employee has no name reads as no entry.
    const QString registeredBy =
        Rs2.Eof() ? QStringLiteral("-") : Rs2.Text(QStringLiteral("namalengkap"), QStringLiteral("-"));

    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kPatientSql, {strNoregistrasi}});
    // A government-style letterhead with the profile's address line and an empty contact.
    report_window::fillLetterhead(rpt, Shape().government().address(Shape::Address::ProfileLine).contact({}));
    // Each text takes its column from Rs1's first row, with "-" for a null value.
    for (const auto& [object, column] : kPatientTexts)
        rpt.SetText(QString::fromLatin1(object), dash(QString::fromLatin1(column)));
    rpt.SetText(QStringLiteral("txtPetugas"), registeredBy);
    ShowOrPrint(view, QStringLiteral("SuratKeteranganMeninggal"));
    restoreMousePointer();
}
