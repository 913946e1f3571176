/*
 * Shares one line query and one print path among the product-line label windows. Each subclass
 * supplies only its caption, template and field bindings, and printLines builds the job from them.
 */
#include "departments/labels/ProductLineLabels.h"

namespace labels {

namespace {

// Every line, mixture ingredients and the fee included; a visit without a
// room gives no label.
const QString kLinesSql = QStringLiteral(R"sql(
SELECT ps.namapasien, ps.nocm, ps.tgllahir, ru.namaruangan, sr.tglresep, pr.namaproduk
FROM pelayananpasien_t pp
JOIN strukresep_t sr ON sr.norec = pp.strukresepfk
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk
JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN ruangan_m ru ON ru.id = apd.objectruanganfk
WHERE sr.norec = $1
ORDER BY sr.noresep
)sql");

} // namespace

ProductLineLabelWindow::ProductLineLabelWindow(const QString& caption, QString templateName, Fields fields)
    : LabelWindow(labelStyle(QStringLiteral("LaporanPenerimaan"), caption)),
      templateName_(std::move(templateName)),
      fields_(std::move(fields)) {}

void ProductLineLabelWindow::printLines(const QString& norec, const QString& view) {
    // The prescription key is the job's only value and is bound as $1 in kLinesSql; no prepare is
    // set, so the template's own texts stay as they are.
    printLabels(norec, view,
                {.templateName = templateName_,
                 .sql = kLinesSql,
                 .values = {norec},
                 .fields = fields_,
                 .output = Output::ViewRule,
                 .printKey = QStringLiteral("LabelFarmasi"),
                 .prepare = {}});
}

} // namespace labels
