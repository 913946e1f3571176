/*
 * Defines the standard drug label window: one label query with two UNION ALL branches, its field
 * bindings, and two entry points that hand it to LabelWindow. One covers the whole prescription
 * and fills in the letterhead; the other covers a product checklist and does not. Both build the
 * same query, differing only in the products condition spliced into each branch.
 */
#include "departments/labels/frmCetakLabelFarmasi.h"

#include "common/sql/PatientAddress.h"

using namespace labels;

namespace {

const QString kTemplate = QStringLiteral("Cr_cetakLabelObatE");
const QString kPrintKey = QStringLiteral("LabelFarmasi");

// Two branches: each ready-made line, and each distinct mixture and usage
// instruction, whose visit is the prescription's own. `products` is the
// checklist's condition or nothing.
QString labelSql(const QString& products) {
    // The same address join goes into both branches as %1.
    const QString address = common::sql::patientAddressJoin(QStringLiteral("ps.id"), QStringLiteral("alm"));
    // %2 appears in both branches, so a restricting checklist reads the one bound array as $2
    // twice; only the mixture branch is DISTINCT.
    return QStringLiteral(R"sql(
SELECT ps.nocm, ps.namapasien, ps.tgllahir, sr.noresep, sr.tglresep, pr.namaproduk, pp.aturanpakai, pp.rke,
       COALESCE(alm.alamatlengkap, '-') AS alamat, ps.notelepon
FROM pelayananpasien_t pp
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%1
WHERE pp.jeniskemasanfk = 2 AND sr.norec = $1 %2
UNION ALL
SELECT DISTINCT ps.nocm, ps.namapasien, ps.tgllahir, sr.noresep, sr.tglresep, 'Racikan' AS namaproduk,
       pp.aturanpakai, pp.rke, COALESCE(alm.alamatlengkap, '-') AS alamat, ps.notelepon
FROM strukresep_t sr
JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec
JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
%1
WHERE pp.jeniskemasanfk = 1 AND sr.norec = $1 %2
)sql")
        .arg(address, products);
}

// Each column must be a name that labelSql selects; both branches give the same names in the same
// order.
const Fields kFields = {
    {"fldTglResep", "tglresep"},   {"fldNoResep", "noresep"},         {"fldNamaPasien", "namapasien"},
    {"fldTglLahir", "tgllahir"},   {"fldNamaProduk", "namaproduk"},   {"fldAturanPakai", "aturanpakai"},
    {"fldNoCm", "nocm"},           {"fldNoTelepon", "notelepon"},     {"fldAlamat", "alamat"},
};

} // namespace

frmCetakLabelFarmasi::frmCetakLabelFarmasi() : LabelWindow(labelStyle()) {}

void frmCetakLabelFarmasi::CetakLabelFarmasi(QString& norec, QString&) {
    // An empty view is passed because AlwaysPrints never reads it, and the query has no $2 here
    // since labelSql gets no condition.
    printLabels(norec, {},
                {.templateName = kTemplate,
                 .sql = labelSql({}),
                 .values = {norec},
                 .fields = kFields,
                 .output = Output::AlwaysPrints,
                 .printKey = kPrintKey,
                 .prepare = [](platform::report::Report& rpt) { fillLabelLetterhead(rpt); }});
}

void frmCetakLabelFarmasi::CetakLabelFarmasiCeklis(QString& norec, QString& ProdukFk, QString&, QString&) {
    // The checklist leaves the letterhead as the template holds it.
    printChecklist(norec, ProdukFk, {}, [&](const ProductList& products) {
        // The condition is added only when the checklist restricts, matching printChecklist, which
        // binds the ids as $2 only in that case.
        return LabelJob{.templateName = kTemplate,
                        .sql = labelSql(products.restricts ? QStringLiteral("AND pp.produkfk = ANY($2::integer[])")
                                                           : QString()),
                        .values = {norec},
                        .fields = kFields,
                        .output = Output::AlwaysPrints,
                        .printKey = kPrintKey,
                        .prepare = {}};
    });
}
