/*
 * Prints the blue recap labels for the checked lines of one prescription. printChecklist hands the
 * callback a product list, and the callback turns it into a RecapQuery for recapSql and a LabelJob
 * around that query. The job binds the prescription norec as $1 and maps each template field to a
 * query column through kFields. Its prepare step fills the header, the hospital address and a
 * spacer, and builds the usage line label by label.
 */
#include "departments/labels/frmCetakLabelFarmasiBiru.h"

#include "departments/labels/LabelColumns.h"
#include "departments/labels/RecapLabels.h"
#include "service/db/HospitalProfile.h"

using namespace labels;

namespace {

// Each pair names a template field and the query column it shows; fldAturanPakai, fldSatuan and
// fldKeterangan also feed the joined usage line, so they must stay bound.
const Fields kFields = {
    {"fldUmur", "umur"},             {"fldTglResep", "tglresep"},     {"fldNoResep", "noresep"},
    {"fldNamaPasien", "namapasien"}, {"fldTglLahir", "tgllahir"},     {"fldNamaProduk", "namaproduk"},
    {"fldJumlah", "jumlah"},         {"fldKeterangan", "keteranganpakai"}, {"fldNoCm", "nocm"},
    {"fldNoTelepon", "notelepon"},   {"fldAlamat", "alamat"},         {"fldSatuan", "satuanstandar"},
    {"fldAturanPakai", "aturanpakai"}, {"fldPagi", "pagi"},           {"fldSiang", "siang"},
    {"fldSore", "sore"},             {"fldMalam", "malam"},           {"fldKadaluarsa", "tglkadaluarsa"},
};

} // namespace

frmCetakLabelFarmasiBiru::frmCetakLabelFarmasiBiru() : LabelWindow(labelStyle()) {}

// The last parameter is not read.
void frmCetakLabelFarmasiBiru::CetakLabelFarmasiBiruCeklis(QString& norec, QString& ProdukFk, QString& view,
                                                           QString&) {
    printChecklist(norec, ProdukFk, view, [&](const ProductList& products) {
        // An empty dosing flag with "-" for both time texts matches the "-" entry of the recap by
        // dosing time, so no line is dropped for its dosing time. A restricting list adds a filter
        // on the integer-array second parameter; otherwise every line of the prescription stays.
        const RecapQuery query{.feeLeftOut = true,
                               .nameWithSex = true,
                               .phoneAlwaysText = true,
                               .dosingFlag = {},
                               .waktuminum = QStringLiteral("-"),
                               .waktu = QStringLiteral("-"),
                               .timeColumns = true,
                               .mixtureProductOptional = true,
                               .products = products.restricts ? QStringLiteral("AND pp.produkfk = ANY($2::integer[])")
                                                              : QString()};
        return LabelJob{.templateName = QStringLiteral("Cr_cetakLabelRekapBiru"),
                        .sql = recapSql(query),
                        .values = {norec},
                        .fields = kFields,
                        .output = Output::ViewRule,
                        .printKey = QStringLiteral("RekapLabelFarmasiBiru"),
                        .prepare = [](platform::report::Report& rpt) {
                            rpt.SetText(QStringLiteral("txtHeader"), pharmacyHeader());
                            rpt.SetText(QStringLiteral("txtAlamatRs"), service::db::HospitalProfile().Address);
                            rpt.SetText(QStringLiteral("txtSpasi"), QStringLiteral(" "));
                            // Each label's txtPemakaian joins its own dosing rule, two blanks, its
                            // unit, one blank and its instruction: "3x1", "Tablet" and "after
                            // meals" give "3x1  Tablet after meals".
                            joinFieldsPerLabel(rpt, QStringLiteral("txtPemakaian"), QStringLiteral("fldAturanPakai"),
                                               QStringLiteral("  "), QStringLiteral("fldSatuan"), QStringLiteral(" "),
                                               QStringLiteral("fldKeterangan"));
                        }};
    });
}
