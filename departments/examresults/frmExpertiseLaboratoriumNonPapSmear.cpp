/*
 * Prints the cytology result of one laboratory service line. Cetak opens the report, runs
 * labResultSql over kColumns into the shared recordset Rs2 and attaches the same query and key to
 * the report's command. It stops with the no-data message when no row comes back. Otherwise it
 * sets the letterhead, unbound fields, title and finding texts from the first row before showing
 * or printing under kPrintKey.
 */
#include "departments/examresults/frmExpertiseLaboratoriumNonPapSmear.h"

#include "departments/examresults/LabResultQuery.h"
#include "departments/examresults/ResultTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using namespace examresults;

namespace {

const QString kLoadKey = QStringLiteral("PasienDaftar");
// The job kind is spelled "Sistologi" in every workstation's settings.
const QString kPrintKey = QStringLiteral("HasilLaboratoriumSistologi");

// Only the six finding columns are coalesced; the signatory's name and NIP may come back null,
// which is why they are read with a "-" fallback below.
const QString kColumns = QStringLiteral(R"sql(
       COALESCE(hpl.diagnosaklinik, '') AS diagnosaklinik, COALESCE(hpl.keteranganklinik, '') AS keteranganklinik,
       COALESCE(hpl.makroskopik, '') AS makroskopik, COALESCE(hpl.mikroskopik, '') AS mikroskopik,
       COALESCE(hpl.kesimpulan, '') AS kesimpulan, COALESCE(hpl.anjuran, '') AS anjuran,
       pgj.namalengkap AS namapenanggungjawab, pgj.nippns, hpl.nomorpa)sql");

// Unbound fields, bound in this order, each showing its column or nothing.
const std::pair<const char*, const char*> kFields[] = {
    {"fldNoCm", "nocm"},           {"fldTglTerima", "tglterima"},   {"fldTglBayar", "tglbayar"},
    {"fldTglJawab", "tgljawab"},   {"fldNamaPasien", "namapasien"}, {"fldUmur", "umur"},
    {"fldPemesan", "namalengkap"}, {"fldNomorPa", "nomorpa"},
};

// Finding text object -> column, "~" printed as a line break.
const std::pair<const char*, const char*> kFindings[] = {
    {"txtDiagnosaKlinik", "diagnosaklinik"}, {"txtKeteranganKlinik", "keteranganklinik"},
    {"txtMakroskopik", "makroskopik"},       {"txtMikroskopik", "mikroskopik"},
    {"txtKesimpulan", "kesimpulan"},         {"txtAnjuran", "anjuran"},
};

} // namespace

frmExpertiseLaboratoriumNonPapSmear::frmExpertiseLaboratoriumNonPapSmear()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kLoadKey}) {}

void frmExpertiseLaboratoriumNonPapSmear::Cetak(QString& strNorec, QString& /*User*/, QString& view) {
    using service::db::HospitalProfile;
    using service::db::Rs2;
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crHasilLabNonPapSmear"));
    // SqlText is shared state and must still hold this query when the report's command is added
    // two lines below.
    service::db::SqlText = labResultSql(kColumns);
    service::db::OpenRs2(service::db::SqlText, {strNorec});
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {strNorec}});
    if (Rs2.Eof()) return stopCall(report_window::kNoData);

    report_window::fillLetterhead(rpt, Shape().address(Shape::Address::ProfileLine).contact({}));
    rpt.SetText(QStringLiteral("txtTempat"), HospitalProfile().City + QStringLiteral(", "));
    for (const auto& [field, column] : kFields)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), emptyWhenNull(QString::fromLatin1(column)));
    rpt.SetText(QStringLiteral("txtJudul"), QStringLiteral("HASIL PEMERIKSAAN SITOLOGI"));
    // Each finding passes through withLineBreaks, so a "~" in a stored text prints as a line
    // break.
    for (const auto& [object, column] : kFindings)
        rpt.SetText(QString::fromLatin1(object), withLineBreaks(Rs2.Text(QString::fromLatin1(column))));
    // When there is no responsible doctor, the "-" fallback given to Text is printed for both the
    // name and the NIP.
    rpt.SetText(QStringLiteral("txtPenanggungJawab"), Rs2.Text(QStringLiteral("namapenanggungjawab"), "-"));
    rpt.SetText(QStringLiteral("txtNip"), Rs2.Text(QStringLiteral("nippns"), "-"));

    ShowOrPrint(view, kPrintKey);
    restoreMousePointer();
}
