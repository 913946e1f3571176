/*
 * Prints the surgery report with its header taken from one registration. Cetak first proves that
 * the registration belongs to the patient and that the EMR instance exists. It then gives the same
 * header query to the report and fills the form's items.
 */
#include "departments/emr/frmCetakLaporanOperasi.h"

#include "common/sql/PatientAddress.h"
#include "service/db/Koneksi.h"

using namespace emr;

namespace {

// The header of the registration $1, which must belong to the patient $2, so
// that one patient's header never stands over another's surgery. The age at
// the registration: years " Th ", months " Bln ", days " Hr ".
const char* kHeaderSql = R"sql(
SELECT pm.nocm, pm.namapasien,
       EXTRACT(YEAR FROM age(pd.tglregistrasi, pm.tgllahir))::int || ' Th ' ||
       EXTRACT(MONTH FROM age(pd.tglregistrasi, pm.tgllahir))::int || ' Bln ' ||
       EXTRACT(DAY FROM age(pd.tglregistrasi, pm.tgllahir))::int || ' Hr ' AS umur,
       CASE WHEN pm.objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END AS jk,
       alm.alamatlengkap, alm.kecamatan, alm.kotakabupaten
FROM pasiendaftar_t pd
JOIN pasien_m pm ON pm.id = pd.nocmfk
%1
WHERE pm.statusenabled = true AND pd.noregistrasi = $1 AND pm.nocm = $2
)sql";

const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrLaporanOperasi"),
    .items = {.formIds = {210029}},
};

} // namespace

frmCetakLaporanOperasi::frmCetakLaporanOperasi() : FilledWindow(kPenolakanKey) {}

void frmCetakLaporanOperasi::Cetak(QString& nocm, QString& emr, QString& noreg, QString& view) {
    beginPrintProcedure();
    // The report is built here and not through printForm, because the header needs noreg as well
    // as nocm.
    auto& rpt = newReport(kForm.templateName);
    skipped_.clear();
    service::db::SqlText =
        QString::fromLatin1(kHeaderSql)
            .arg(common::sql::patientAddressJoin(QStringLiteral("pm.id"), QStringLiteral("alm")));
    // The header query runs first. An empty result, such as a registration of another patient,
    // stops the print before the instance lookup runs.
    if (service::db::OpenRecordset(service::db::SqlText, {noreg, nocm}).Eof() ||
        !instanceExists(nocm, emr, kForm.items.formIds))
        return stopCall(report_window::kNoData);

    // The report reruns that query with the same two values. Its umur reads, for example, "2 Th 3
    // Bln 5 Hr ".
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {noreg, nocm}});
    bindHeader(rpt, {QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("umur")});
    fillFrom(rpt, kForm.items, kForm.rule, nocm, emr);
    output(view);
}
