/*
 * Prints the identity label of a prescription's patient. printLabels runs kIdentitySql with the
 * norec as its only parameter and copies the row's columns into the template fields that kFields
 * lists. The output is fixed to printing, so the view argument plays no part; no prepare step
 * runs.
 */
#include "departments/labels/frmCetakLabelIdentitasPasien.h"

using namespace labels;

namespace {

// At most one row. A patient without a sex row keeps the name alone, and
// the age runs to the registration date.
const QString kIdentitySql = QStringLiteral(R"sql(
SELECT sr.noresep, pm.namapasien, pm.nocm, pd.noregistrasi, pm.tgllahir, pd.tglregistrasi,
       pm.namapasien || COALESCE(' ( ' || jk.reportdisplay || ' )', '') AS nama,
       COALESCE(pm.noidentitas, '') AS nik,
       to_char(pm.tgllahir, 'DD-MM-YYYY') || ' (' || date_part('year', ag.umur) || ' Thn '
           || date_part('month', ag.umur) || ' Bln ' || date_part('day', ag.umur) || ' Hr)' AS umur,
       sr.noresep || ' / ' || to_char(sr.tglresep, 'DD-MM-YYYY') AS notrans,
       pm.nocm || ' / ' || pd.noregistrasi AS cmreg
FROM strukresep_t sr
JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m pm ON pm.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = pm.objectjeniskelaminfk
CROSS JOIN LATERAL (SELECT age(pd.tglregistrasi::date, pm.tgllahir::date) AS umur) ag
WHERE sr.norec = $1
LIMIT 1
)sql");

// Template field to query column. The query also selects noresep, namapasien, nocm, tgllahir,
// tglregistrasi and nik, but none of these is bound here.
const Fields kFields = {
    {"fldNama", "nama"}, {"fldCmReg", "cmreg"}, {"fldNoRegistrasi", "noregistrasi"},
    {"fldUmur", "umur"}, {"fldNoTrans", "notrans"},
};

} // namespace

frmCetakLabelIdentitasPasien::frmCetakLabelIdentitasPasien() : LabelWindow(labelStyle()) {}

// An empty value goes in place of the view text, because Output::AlwaysPrints chooses the output
// whatever a caller passes.
void frmCetakLabelIdentitasPasien::CetakLabel(QString& norec, QString&, QString&) {
    printLabels(norec, {},
                {.templateName = kIdentityTemplate,
                 .sql = kIdentitySql,
                 .values = {norec},
                 .fields = kFields,
                 .output = Output::AlwaysPrints,
                 .printKey = kIdentityPrintKey,
                 .prepare = {}});
}
