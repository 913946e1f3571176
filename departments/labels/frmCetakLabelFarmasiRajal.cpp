/*
 * Prints the outpatient recap labels of one prescription, bound as $1. rajalSql joins the shared
 * patient and time columns into a ready-made branch and a mixture branch. The prepare step sets a
 * name-only letterhead and registers a handler on Section10. For each label, that handler writes
 * the usage note from the row and a dose line built from two bound field values.
 */
#include "departments/labels/frmCetakLabelFarmasiRajal.h"

#include "common/sql/PatientAddress.h"
#include "departments/labels/DoseLine.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

using namespace labels;

namespace {

// The template name for the job below.
const QString kTemplate = QStringLiteral("Cr_cetakLabelRekapKecil");

// The columns both branches share after the product and before the unit.
const QString kPatientColumns = QStringLiteral(R"sql(
       ps.nocm, ps.namapasien, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,
       CASE WHEN aa.noantri IS NOT NULL THEN aa.jenis || '-' || aa.noantri ELSE sr.noresep END AS noresep,
       to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep)sql");
// Each time shows its name when flagged and "-" otherwise; an instruction that is NULL or empty
// shows "-".
const QString kTimes = QStringLiteral(R"sql(
       CASE WHEN pp.issiang THEN 'Siang' ELSE '-' END AS siang,
       CASE WHEN pp.ispagi THEN 'Pagi' ELSE '-' END AS pagi,
       CASE WHEN pp.ismalam THEN 'Malam' ELSE '-' END AS malam,
       CASE WHEN pp.issore THEN 'Sore' ELSE '-' END AS sore,
       COALESCE(NULLIF(pp.keteranganpakai, ''), '-') AS keteranganpakai)sql");

// A mixture's quantity is computed in numeric: 1 of a dose of 2 is 0.5, and
// a zero or missing dose leaves that one quantity empty instead of failing
// the whole prescription.
QString rajalSql() {
    // The patient's address join, aliased alm for the address column.
    const QString address = common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm"));
    // A queue row turns the number into "A-12" for jenis "A" and noantri 12, instead of the
    // prescription number. trim_scale drops trailing zeros, so 2.50 shows as 2.5. Both branches
    // need a standard unit, and the mixture branch also needs a mixture kind. mx gives 4 / 2 * 500
    // = 1000 for 4 units, a dose of 2 and a strength of 500. DISTINCT folds identical rows into
    // one label within each branch.
    return QStringLiteral(R"sql(
SELECT DISTINCT %1,
       pr.namaproduk || ' (' || trim_scale(pp.jumlah)::text || ')' AS namaproduk,
       pp.aturanpakai, pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat, ps.notelepon,
       ss.satuanstandar, pp.jumlah, %2
FROM pelayananpasien_t pp
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk
%3
LEFT JOIN antrianapotik_t aa ON aa.noresep = sr.noresep
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 2 AND pp.produkfk <> 10013803
UNION ALL
SELECT DISTINCT %1,
       ' Racikan' || ' (' || COALESCE(trim_scale(mx.jumlah)::text, '') || ')' AS namaproduk,
       pp.aturanpakai, pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat, ps.notelepon,
       COALESCE(jr.jenisracikan, '') AS satuanstandar, mx.jumlah, %2
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON sr.norec = pp.strukresepfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN produk_m pro ON pro.id = pp.produkfk
JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk
JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk
%3
LEFT JOIN antrianapotik_t aa ON aa.noresep = sr.noresep
CROSS JOIN LATERAL (SELECT pp.qtydetailresep / NULLIF(pp.dosis, 0) * pro.kekuatan AS jumlah) mx
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 1 AND pp.produkfk <> 10013803
)sql")
        .arg(kPatientColumns, kTimes, address);
}

// No instruction field is bound, since the note is set per label; fldAturanPakai and fldSatuan
// must stay bound because the dose line reads them.
const Fields kFields = {
    {"fldTglResep", "tglresep"},     {"fldNoResep", "noresep"},     {"fldNamaPasien", "namapasien"},
    {"fldTglLahir", "tgllahir"},     {"fldNamaProduk", "namaproduk"}, {"fldAturanPakai", "aturanpakai"},
    {"fldNoCm", "nocm"},             {"fldNoTelepon", "notelepon"}, {"fldAlamat", "alamat"},
    {"fldAturanPakai2", "aturanpakai"}, {"fldSatuan", "satuanstandar"}, {"fldSiang", "siang"},
    {"fldMalam", "malam"},           {"fldPagi", "pagi"},           {"fldSore", "sore"},
};

} // namespace

frmCetakLabelFarmasiRajal::frmCetakLabelFarmasiRajal() : LabelWindow(labelStyle()) {}

// The view is not read and the job always prints.
void frmCetakLabelFarmasiRajal::CetakLabelFarmasiRekapRajal(QString& norec, QString&) {
    printLabels(norec, {},
                {.templateName = kTemplate,
                 .sql = rajalSql(),
                 .values = {norec},
                 .fields = kFields,
                 .output = Output::AlwaysPrints,
                 .printKey = QStringLiteral("LabelFarmasi"),
                 .prepare = [](platform::report::Report& rpt) {
                     // The letterhead shows the hospital name only.
                     report_window::fillLetterhead(rpt, report_window::nameOnlyLetterhead());
                     // Each label's note and dose line come from its own row.
                     rpt.OnFormat(QStringLiteral("Section10"), [](platform::report::FormatContext& label) {
                         // The note comes straight from the current row's column, empty when it
                         // has none.
                         label.SetText(QStringLiteral("txtKeterangan"), report_window::textOrEmpty(label.column("keteranganpakai")));
                         // The dose line reads the values this label's two fields show, so it
                         // follows whatever kFields binds to them.
                         label.SetText(QStringLiteral("txtDosis"),
                                       doseLine(report_window::textOrEmpty(label.fieldValue(QStringLiteral("fldAturanPakai"))),
                                                report_window::textOrEmpty(label.fieldValue(QStringLiteral("fldSatuan")))));
                     });
                 }});
}
