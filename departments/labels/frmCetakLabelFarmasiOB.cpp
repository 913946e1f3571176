/*
 * Prints the labels of one over-the-counter sale, found by its strukpelayanan norec bound as $1.
 * The normal label runs the fixed kNormalSql. The small label runs smallSql, which builds
 * ready-made and mixture branches from shared column, join and expiry texts. Both go through
 * printLabels with an empty view, so the job's output setting alone decides between printing and
 * preview.
 */
#include "departments/labels/frmCetakLabelFarmasiOB.h"

#include "departments/labels/LabelColumns.h"
#include "departments/labels/SmallLabel.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

using namespace labels;

namespace {

// Every ready-made and compounded item of the sale with its product's name;
// the buyer's birth date from the patient whose record number the sale names.
const QString kNormalSql = QStringLiteral(R"sql(
SELECT sp.namapasien_klien AS namapasien, ps.tgllahir, sp.nostruk AS noresep, sp.tglstruk AS tglresep,
       sp.nostruk_intern AS nocm, pr.namaproduk, spd.aturanpakai, spd.resepke AS rke
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON sp.norec = spd.nostrukfk
JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN pasien_m ps ON ps.nocm = sp.nostruk_intern
WHERE sp.norec = $1 AND spd.objectjeniskemasanfk IN (1, 2)
)sql");

// Only five of kNormalSql's columns are bound; nocm, aturanpakai and rke reach no field.
const Fields kNormalFields = {
    {"fldTglResep", "tglresep"}, {"fldNoResep", "noresep"},       {"fldNamaPasien", "namapasien"},
    {"fldTglLahir", "tgllahir"}, {"fldNamaProduk", "namaproduk"},
};

// One small label per item, the fee left out; a mixture's items are named
// after their mixture number.
QString smallSql() {
    // The strength is cast to integer and counts as 1 when missing.
    const QString mixture = mixtureQuantity(QStringLiteral("spd"), QStringLiteral("COALESCE(pr.kekuatan::integer, 1)"));
    // The birth-date column carries the sale's tglfaktur as DD-MM-YYYY, or the empty text when
    // there is none.
    const QString shared = QStringLiteral(R"sql(
       sp.namapasien_klien AS namapasien, COALESCE(to_char(sp.tglfaktur, 'DD-MM-YYYY'), '') AS tgllahir,
       sp.nostruk AS noresep, to_char(sp.tglstruk, 'DD-MM-YYYY') AS tglresep, sp.nostruk_intern AS nocm)sql");
    const QString after = QStringLiteral(R"sql(
       'Sehari ' || spd.aturanpakai || ' ' || ss.satuanstandar AS aturanpakai,
       COALESCE(sp.namatempattujuan, '-') AS alamat, spd.resepke AS rke,
       CASE WHEN spd.issiang THEN 'Siang' END AS siang, CASE WHEN spd.ispagi THEN 'Pagi' END AS pagi,
       CASE WHEN spd.ismalam THEN 'Malam' ELSE '-' END AS malam, CASE WHEN spd.issore THEN 'Sore' ELSE '-' END AS sore)sql");
    // Both branches share these joins: an item without a standard unit is dropped, while a missing
    // prescription unit falls back in the SELECT.
    const QString from = QStringLiteral(R"sql(
FROM strukpelayanan_t sp
JOIN strukpelayanandetail_t spd ON sp.norec = spd.nostrukfk
JOIN satuanstandar_m ss ON ss.id = spd.objectsatuanstandarfk
JOIN produk_m pr ON pr.id = spd.objectprodukfk
LEFT JOIN satuanresep_m sn ON sn.id = spd.satuanresepfk)sql");
    // A single multi-argument arg call fills %1 to %7 in one pass, so the same text lands wherever
    // a number repeats and no inserted text is scanned again. A mixture item with resepke 2 is
    // named "rke-2 Racikan (...)".
    return QStringLiteral(R"sql(
SELECT %1,
       pr.namaproduk || ' (' || %2 || ' )' AS namaproduk, %3,
       spd.qtyproduk AS jumlah, ss.satuanstandar, %4 AS tglkadaluarsa,
       COALESCE(sn.satuanresep, ss.satuanstandar) AS satuanresep, '' AS keteranganpakai
%5
WHERE sp.norec = $1 AND spd.objectjeniskemasanfk = 2 AND spd.objectprodukfk <> 10013803
UNION ALL
SELECT %1,
       'rke-' || spd.resepke || ' Racikan' || ' (' || %6 || ' )' AS namaproduk, %3,
       %7 AS jumlah, ss.satuanstandar, %4 AS tglkadaluarsa,
       COALESCE(sn.satuanresep, '') AS satuanresep, '' AS keteranganpakai
%5
WHERE sp.norec = $1 AND spd.objectjeniskemasanfk = 1 AND spd.objectprodukfk <> 10013803
)sql")
        .arg(shared, quantityText(QStringLiteral("spd.qtyproduk")), after,
             expiryColumn(QStringLiteral("spd.tglkadaluarsa")), from, quantityText(mixture), mixture);
}

// The unit field and one more take the prescription unit; the instruction
// field is left unbound, so the joined line ends in a blank.
const Fields kSmallFields = {
    {"fldTglResep", "tglresep"},     {"fldNoResep", "noresep"},       {"fldNamaPasien", "namapasien"},
    {"fldTglLahir", "tgllahir"},     {"fldNoCm", "nocm"},             {"fldAlamat", "alamat"},
    {"fldNamaProduk", "namaproduk"}, {"fldAturanPakai", "aturanpakai"}, {"fldAturanPakai2", "aturanpakai"},
    {"fldAturanPakai3", "aturanpakai"}, {"fldSatuan", "satuanresep"}, {"fldSatuanResep", "satuanresep"},
    {"fldKadaluarsa", "tglkadaluarsa"},
};

} // namespace

frmCetakLabelFarmasiOB::frmCetakLabelFarmasiOB() : LabelWindow(labelStyle()) {}

// Prints at once with no prepare step; the view is passed empty and the second parameter is not
// read.
void frmCetakLabelFarmasiOB::CetakLabelFarmasiOB(QString& norec, QString&) {
    printLabels(norec, {},
                {.templateName = QStringLiteral("Cr_cetakLabelFarmasi"),
                 .sql = kNormalSql,
                 .values = {norec},
                 .fields = kNormalFields,
                 .output = Output::AlwaysPrints,
                 .printKey = QStringLiteral("LabelFarmasi"),
                 .prepare = {}});
}

// Always opens the preview, so no print key is given; the second parameter is not read.
void frmCetakLabelFarmasiOB::CetakLabelFarmasiOBKecil(QString& norec, QString&) {
    printLabels(norec, {},
                {.templateName = kSmallLabelTemplate,
                 .sql = smallSql(),
                 .values = {norec},
                 .fields = kSmallFields,
                 .output = Output::AlwaysPreviews,
                 .printKey = {},
                 .prepare = [](platform::report::Report& rpt) {
                     // The letterhead takes the address as stored and an empty contact.
                     report_window::fillLetterhead(
                         rpt, report_window::LetterheadShape()
                                  .address(report_window::LetterheadShape::Address::AsStored)
                                  .contact({}));
                     fillSmallLabelLines(rpt);
                 }});
}
