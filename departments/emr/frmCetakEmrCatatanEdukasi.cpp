#include "departments/emr/frmCetakEmrCatatanEdukasi.h"

using namespace emr;

namespace {

// Items 21007240 to 21007372 go to the second item section; no item is
// skipped, 15247 included. Three header fields.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrCatatanEdukasi"),
    .items = {.formIds = {21050}},
    .rule = {.sections = {.second = QStringLiteral("SecondItemSection"),
                          .toSecond = {range(21007240, 21007372)}},
             .skip = {}},
    .header = {QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("tgllahir")},
};

} // namespace

// Preselects the printer of "EMR-CatatanEdukasi", prints on that of the refusal statement.
frmCetakEmrCatatanEdukasi::frmCetakEmrCatatanEdukasi()
    : FilledWindow(QStringLiteral("EMR-CatatanEdukasi"), kPenolakanKey) {}

void frmCetakEmrCatatanEdukasi::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
