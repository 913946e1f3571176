#include "departments/labels/frmCetakLabelIdentitasPasienOB.h"

using namespace labels;

namespace {

// The sale alone; its buyer in capitals, the invoice date where the
// prescription label has the age.
const QString kSaleSql = QStringLiteral(R"sql(
SELECT sp.nostruk AS noresep, upper(sp.namapasien_klien) AS namapasien, '-' AS cmreg,
       COALESCE(to_char(sp.tglfaktur, 'DD-MM-YYYY'), '-') AS tgllahir,
       COALESCE(sp.namatempattujuan, '-') AS alamat,
       sp.nostruk || ' / ' || to_char(sp.tglstruk, 'DD-MM-YYYY') AS notrans
FROM strukpelayanan_t sp
WHERE sp.norec = $1
LIMIT 1
)sql");

const Fields kFields = {
    {"fldNama", "namapasien"}, {"fldCmReg", "cmreg"}, {"fldUmur", "tgllahir"}, {"fldNoTrans", "notrans"},
};

} // namespace

frmCetakLabelIdentitasPasienOB::frmCetakLabelIdentitasPasienOB() : LabelWindow(labelStyle()) {}

void frmCetakLabelIdentitasPasienOB::CetakLabel(QString& norec, QString& view, QString&) {
    printLabels(norec, view,
                {.templateName = kIdentityTemplate,
                 .sql = kSaleSql,
                 .values = {norec},
                 .fields = kFields,
                 .output = Output::ViewRule,
                 .printKey = kIdentityPrintKey,
                 // A sale has no registration: the field stays empty.
                 .prepare = [](platform::report::Report& rpt) {
                     rpt.SetFieldValue(QStringLiteral("fldNoRegistrasi"), QString());
                 }});
}
