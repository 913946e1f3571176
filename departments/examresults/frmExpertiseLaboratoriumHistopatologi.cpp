/*
 * Prints two documents for a laboratory service line: the histopathology result and a specimen
 * label. Each print method opens a new report in its own slot and runs one parameterised query
 * into the shared recordset Rs2. When that query returns no row it stops with the no-data message.
 * Otherwise it gives the same query text and key to the report's own data command, so the report's
 * bound fields read the rows Rs2 read. The result fills its texts from Rs2 directly, while the
 * label binds all its fields to the report's command. Both end by showing or printing under their
 * own job key and restoring the mouse pointer.
 */
#include "departments/examresults/frmExpertiseLaboratoriumHistopatologi.h"

#include "departments/examresults/LabResultQuery.h"
#include "departments/examresults/ResultTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using namespace examresults;

namespace {

const QString kLoadKey = QStringLiteral("PasienDaftar");
const QString kResultKey = QStringLiteral("HasilLaboratoriumHispatologi");
const QString kLabelKey = QStringLiteral("PemerisaanPenunjang");
// Slot numbers given to newReport, one for the result and one for the label, so the two documents
// are kept apart.
constexpr int kResultSlot = 0;
constexpr int kLabelSlot = 1;

// Every text column is coalesced to an empty string, so a missing finding or signatory prints
// blank; only nomorpa can stay null. The query that labResultSql builds around this list must
// provide the aliases hpl and pgj.
const QString kColumns = QStringLiteral(R"sql(
       COALESCE(hpl.diagnosaklinik, '') AS diagnosaklinik, COALESCE(hpl.keteranganklinik, '') AS keteranganklinik,
       COALESCE(hpl.makroskopik, '') AS makroskopik, COALESCE(hpl.mikroskopik, '') AS mikroskopik,
       COALESCE(hpl.kesimpulan, '') AS kesimpulan, COALESCE(hpl.anjuran, '') AS anjuran,
       COALESCE(hpl.topografi, '') AS topografi, COALESCE(hpl.morfologi, '') AS morfologi,
       COALESCE(hpl.diagnosapb, '') AS diagnosapb, COALESCE(hpl.keteranganpb, '') AS keteranganpb,
       COALESCE(pgj.namalengkap, '') AS namapenanggungjawab, COALESCE(pgj.nippns, '') AS nippns,
       hpl.nomorpa)sql");

// Unbound fields, bound in this order, each showing its column or nothing;
// topography and morphology also stand as fields, with the "~" as stored.
const std::pair<const char*, const char*> kFields[] = {
    {"fldNoCm", "nocm"},           {"fldTglTerima", "tglterima"},   {"fldTglBayar", "tglbayar"},
    {"fldTglJawab", "tgljawab"},   {"fldNamaPasien", "namapasien"}, {"fldUmur", "umur"},
    {"fldPemesan", "namalengkap"}, {"fldTopografi", "topografi"},   {"fldMorfologi", "morfologi"},
    {"fldNomorPa", "nomorpa"},
};

// Result text object -> column, "~" printed as a line break.
const std::pair<const char*, const char*> kFindings[] = {
    {"txtDiagnosaKlinik", "diagnosaklinik"}, {"txtKeteranganKlinik", "keteranganklinik"},
    {"txtMakroskopik", "makroskopik"},       {"txtMikroskopik", "mikroskopik"},
    {"txtKesimpulan", "kesimpulan"},         {"txtAnjuran", "anjuran"},
    {"txtDiagnosaPb", "diagnosapb"},         {"txtKeteranganPb", "keteranganpb"},
    {"txtTopografi", "topografi"},           {"txtMorfologi", "morfologi"},
};

// The service line with its visit, registration, patient and product, each
// kept when missing. The bar code texts carry the numbers between Code 39's
// start and stop marks.
const QString kLabelSql = QStringLiteral(R"sql(
SELECT pd.noregistrasi, apd.tglregistrasi, ps.nocm, ps.namapasien, pp.tglpelayanan,
       ps.nocm || ' / ' || ps.namapasien AS nocmpasien, pr.namaproduk,
       date_part('year', age(pd.tglregistrasi, ps.tgllahir))::int || ' Thn '
           || date_part('month', age(pd.tglregistrasi, ps.tgllahir))::int || ' Bln '
           || date_part('day', age(pd.tglregistrasi, ps.tgllahir))::int || ' Hr' AS umur,
       '*' || pd.noregistrasi || '*' AS barnoreg,
       '*' || ps.nocm || '*' AS barnolab
FROM pelayananpasien_t pp
LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN produk_m pr ON pr.id = pp.produkfk
WHERE pp.norec = $1
)sql");

// The label's thirteen fields in the order they are bound; registration
// number, record number and service time feed two fields each.
const std::pair<const char*, const char*> kLabelFields[] = {
    {"fldNamaPasien", "namapasien"},
    {"fldUmur", "umur"},
    {"barNoReg", "barNoReg"},
    {"fldNoRegistrasi", "noregistrasi"},
    {"fldNoCm", "nocm"},
    {"fldTglPelayanan", "tglpelayanan"},
    {"fldNamaProduk", "namaproduk"},
    {"fldJamPelayanan", "tglpelayanan"},
    {"barNoLab", "barNoLab"},
    {"fldNoRegistrasi2", "noregistrasi"},
    {"fldNoCmPasien", "nocmpasien"},
    {"fldTglRegistrasi", "tglregistrasi"},
    {"fldNoCm2", "nocm"},
};

} // namespace

frmExpertiseLaboratoriumHistopatologi::frmExpertiseLaboratoriumHistopatologi()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, {.loadKey = kLoadKey, .templatesByFlag = true}) {
}

void frmExpertiseLaboratoriumHistopatologi::Cetak(QString& strNorec, QString& /*User*/, QString& view) {
    using service::db::HospitalProfile;
    using service::db::Rs2;
    beginPrintProcedure();
    // SqlText is shared state: it is set here and read again when the report's command is added,
    // so nothing may reassign it in between.
    auto& rpt = newReport(QStringLiteral("crHasilLabHispatologi"), kResultSlot);
    service::db::SqlText = labResultSql(kColumns);
    service::db::OpenRs2(service::db::SqlText, {strNorec});
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {strNorec}});
    // Every Rs2.Text call below reads the current row, which is the first one the query returned.
    if (Rs2.Eof()) return stopCall(report_window::kNoData);

    // The letterhead takes its address from the hospital profile line and gets no contact line.
    report_window::fillLetterhead(rpt, Shape().address(Shape::Address::ProfileLine).contact({}));
    rpt.SetText(QStringLiteral("txtTempat"), HospitalProfile().City + QStringLiteral(", "));
    rpt.SetText(QStringLiteral("txtJudul"), QStringLiteral("HASIL PEMERIKSAAN HISTOPATOLOGI"));
    // Findings pass through withLineBreaks, so a stored "a~b" prints a and b on separate lines;
    // the signatory's name and NIP below are set unchanged.
    for (const auto& [object, column] : kFindings)
        rpt.SetText(QString::fromLatin1(object), withLineBreaks(Rs2.Text(QString::fromLatin1(column))));
    rpt.SetText(QStringLiteral("txtPenanggungJawab"), Rs2.Text(QStringLiteral("namapenanggungjawab")));
    rpt.SetText(QStringLiteral("txtNip"), Rs2.Text(QStringLiteral("nippns")));
    // These are bound as field sources that the report resolves from its own command, not values
    // copied from Rs2.
    for (const auto& [field, column] : kFields)
        rpt.SetUnboundFieldSource(QString::fromLatin1(field), emptyWhenNull(QString::fromLatin1(column)));

    ShowOrPrint(rpt, view, kResultKey);
    restoreMousePointer();
}

void frmExpertiseLaboratoriumHistopatologi::cetakLabelPemeriksaan(QString& strNorec, QString& view) {
    using service::db::Rs2;
    beginPrintProcedure();
    auto& label = newReport(QStringLiteral("Cr_cetakLabelPenunjang"), kLabelSlot);
    service::db::SqlText = kLabelSql;
    // A label without its service line would carry no patient and no bar code.
    service::db::OpenRs2(service::db::SqlText, {strNorec});
    // The check comes before the command is attached, so an unknown key adds nothing to the label.
    if (Rs2.Eof()) return stopCall(report_window::kNoData);
    label.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {strNorec}});
    // Each field reads "{ado.column}" from the label's own command. For example, registration 2401
    // yields barnoreg "*2401*", with the asterisks as the bar code's start and stop marks. The age
    // column reads like "30 Thn 2 Bln 5 Hr".
    for (const auto& [field, column] : kLabelFields)
        label.SetUnboundFieldSource(QString::fromLatin1(field), QStringLiteral("{ado.%1}").arg(column));

    // The label prints under kLabelKey, so it can go to a different printer from the result.
    ShowOrPrint(label, view, kLabelKey);
    restoreMousePointer();
}
