/*
 * Prints the small drug labels of one prescription, either for all of it or for its checklist.
 * Each entry point fills a Variant with the few ways its query differs. kecilSql turns that
 * Variant into a two-branch UNION ALL, one branch for ready-made lines and one for mixtures, by
 * swapping named placeholders through withParts. kecilJob wraps the query with the field map, the
 * view rule on "LabelFarmasi" and a prepare step. That step fills the letterhead, the hospital
 * address passed in by the caller and the small-label lines.
 */
#include "departments/labels/frmCetakLabelFarmasiKecil.h"

#include "common/sql/PatientAddress.h"
#include "departments/labels/LabelColumns.h"
#include "departments/labels/SmallLabel.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

using namespace labels;

namespace {

// How the two methods' queries differ: the checklist also returns the phone,
// writes a missing instruction as the empty text instead of "-", and may
// restrict the products.
struct Variant {
    // When set, ps.notelepon follows the address column in both branches.
    bool phone;
    // SQL literal text pasted as is; the ready-made branch shows it when the instruction is NULL
    // or empty, while the mixture branch always shows the empty text.
    QString missingNote;
    // A filter appended to the WHERE of both branches, or empty to keep every line.
    QString products;
};

QString kecilSql(const Variant& v) {
    const QString address = common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm"));
    // A product without a strength counts as strength 1 in the mixture quantity.
    const QString mixture = mixtureQuantity(QStringLiteral("pp"), QStringLiteral("COALESCE(pro.kekuatan, 1)"));
    const QString patient = QStringLiteral(R"sql(
       ps.nocm, %1 AS namapasien, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir, sr.noresep,
       to_char(sr.tglresep, 'DD-MM-YYYY') AS tglresep)sql")
                                .arg(nameWithSex(QStringLiteral("ps"), QStringLiteral("jk")));
    // With phone set this reads "pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat,
    // ps.notelepon"; without it %1 becomes empty.
    const QString rkeAndAddress = QStringLiteral("pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat%1")
                                      .arg(v.phone ? QStringLiteral(", ps.notelepon") : QString());
    const QString times = dosingTimeColumns(QStringLiteral("pp"), QStringLiteral("'-'"), QStringLiteral("'-'"));
    const QString ageAndExpiry = QStringLiteral("%1 AS umur, %2 AS tglkadaluarsa")
                                     .arg(ageColumn(QStringLiteral("ps.tgllahir"), QStringLiteral("pd.tglregistrasi")),
                                          expiryColumn(QStringLiteral("pp.tglkadaluarsa")));
    // The stock batch of the line's goods receipt in the prescription's room
    // must exist; the queue join adds nothing but rows DISTINCT folds. A
    // patient without a sex row keeps the name alone.
    const QString joins = QStringLiteral(R"sql(
JOIN stokprodukdetail_t spd ON spd.nostrukterimafk = pp.strukterimafk AND spd.objectprodukfk = pp.produkfk
                           AND spd.objectruanganfk = sr.ruanganfk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%1
LEFT JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk
LEFT JOIN antrianapotik_t aa ON aa.noresep = sr.noresep
LEFT JOIN satuanresep_m sn ON sn.id = pp.satuanresepfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk)sql")
                              .arg(address);
    // withParts swaps each $NAME for its text; $1 stays as the bound norec. Both branches of the
    // UNION ALL must keep the same columns in the same order, so a column added to one goes into
    // the other. A ready-made line with rule "3x1" shows "Sehari 3x1", or its unit alone without a
    // rule; a mixture line adds the unit after the rule. The ready-made branch reaches the visit
    // through the line, the mixture branch through the prescription.
    return withParts(QStringLiteral(R"sql(
SELECT DISTINCT $PATIENT,
       pr.namaproduk || ' (' || $QUANTITY || ')' AS namaproduk,
       CASE WHEN pp.aturanpakai IS NULL THEN ss.satuanstandar ELSE 'Sehari ' || pp.aturanpakai END AS aturanpakai,
       $RKE, ss.satuanstandar, pp.jumlah, $TIMES,
       COALESCE(NULLIF(pp.keteranganpakai, ''), $MISSING) AS keteranganpakai,
       $AGE, COALESCE(sn.satuanresep, ss.satuanstandar) AS satuanresep
FROM pelayananpasien_t pp
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
$JOINS
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 2 AND pp.produkfk <> 10013803 $PRODUCTS
UNION ALL
SELECT DISTINCT $PATIENT,
       ' Racikan' || ' (' || $MIXTEXT || ')' AS namaproduk,
       CASE WHEN pp.aturanpakai IS NULL THEN ss.satuanstandar
            ELSE 'Sehari ' || pp.aturanpakai || ' ' || ss.satuanstandar END AS aturanpakai,
       $RKE, COALESCE(jr.jenisracikan, '') AS satuanstandar, $MIXTURE AS jumlah, $TIMES,
       COALESCE(NULLIF(pp.keteranganpakai, ''), '') AS keteranganpakai,
       $AGE, COALESCE(sn.satuanresep, jr.jenisracikan, '') AS satuanresep
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON sr.norec = pp.strukresepfk
JOIN produk_m pro ON pro.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
$JOINS
LEFT JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk
WHERE sr.norec = $1 AND pp.jeniskemasanfk = 1 AND pp.produkfk <> 10013803 $PRODUCTS
)sql"),
                     {
        {"$PATIENT", patient},       {"$QUANTITY", quantityText(QStringLiteral("pp.jumlah"))},
        {"$RKE", rkeAndAddress},     {"$TIMES", times},
        {"$MISSING", v.missingNote}, {"$AGE", ageAndExpiry},
        {"$JOINS", joins},           {"$PRODUCTS", v.products},
                      {"$MIXTEXT", quantityText(mixture)}, {"$MIXTURE", mixture}});
}

// The unit field stays unbound here: the joined line reads the dosing rule,
// two blanks and the instruction.
const Fields kFields = {
    {"fldTglResep", "tglresep"},       {"fldNoResep", "noresep"},
    {"fldNamaPasien", "namapasien"},   {"fldTglLahir", "tgllahir"},
    {"fldNamaProduk", "namaproduk"},   {"fldAturanPakai", "aturanpakai"},
    {"fldAturanPakai2", "aturanpakai"}, {"fldAturanPakai3", "aturanpakai"},
    {"fldNoCm", "nocm"},               {"fldAlamat", "alamat"},
    {"fldSatuanResep", "satuanresep"}, {"fldKeterangan", "keteranganpakai"},
    {"fldUmur", "umur"},               {"fldKadaluarsa", "tglkadaluarsa"},
};

// The address text is captured by value into the prepare step.
labels::LabelJob kecilJob(const Variant& v, const QString& norec, const QString& addressText) {
    return {.templateName = kSmallLabelTemplate,
            .sql = kecilSql(v),
            .values = {norec},
            .fields = kFields,
            .output = Output::ViewRule,
            .printKey = QStringLiteral("LabelFarmasi"),
            .prepare = [addressText](platform::report::Report& rpt) {
                // The letterhead carries the hospital name only; the address goes into its own
                // box.
                report_window::fillLetterhead(rpt, report_window::nameOnlyLetterhead());
                rpt.SetText(QStringLiteral("txtAlamatRs"), addressText);
                fillSmallLabelLines(rpt);
            }};
}

} // namespace

frmCetakLabelFarmasiKecil::frmCetakLabelFarmasiKecil() : LabelWindow(labelStyle()) {}

// The whole prescription: no phone, "-" for a missing instruction, no product filter and the full
// hospital address.
void frmCetakLabelFarmasiKecil::CetakLabelFarmasi(QString& norec, QString& view) {
    printLabels(norec, view,
                kecilJob({.phone = false, .missingNote = QStringLiteral("'-'"), .products = {}}, norec,
                         service::db::HospitalProfile().Address));
}

// The checklist: phone included, the empty text for a missing instruction, the product filter when
// the list restricts, and the one-line address. The last parameter is not read.
void frmCetakLabelFarmasiKecil::CetakLabelKecilCeklis(QString& norec, QString& ProdukFk, QString& view, QString&) {
    printChecklist(norec, ProdukFk, view, [&](const ProductList& products) {
        return kecilJob({.phone = true,
                         .missingNote = QStringLiteral("''"),
                         .products = products.restricts ? QStringLiteral("AND pp.produkfk = ANY($2::integer[])")
                                                        : QString()},
                        norec, service::db::HospitalProfile().AddressLine);
    });
}
