#include "departments/emr/frmCetakEmrSkriningPasien.h"

using namespace emr;

namespace {

// Every datetime item also writes its time of day into the one time object,
// so that it ends with the time of the last datetime item in item order.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrSkriningPasien"),
    .items = {.formIds = {21028}},
    .rule = {.departures = {{.ids = Ids::any(),
                             .type = QStringLiteral("datetime"),
                             .writes = {{As::Date}, {As::Time, QStringLiteral("txtJamSkrining")}}}}},
};

} // namespace

frmCetakEmrSkriningPasien::frmCetakEmrSkriningPasien() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrSkriningPasien::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
