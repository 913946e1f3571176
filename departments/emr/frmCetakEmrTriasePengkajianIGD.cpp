#include "departments/emr/frmCetakEmrTriasePengkajianIGD.h"

using namespace emr;

namespace {

// The six items 21003565 to 21003570 are skipped in place of 15247, which
// prints like any other; the arrival date-time 21003521 also writes its time
// into the time object.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrTriasePengkajianIGD"),
    .items = {.formIds = {21045}},
    .rule = {.skip = {range(21003565, 21003570)},
             .departures = {{.ids = {21003521},
                             .type = QStringLiteral("datetime"),
                             .writes = {{As::Date}, {As::Time, QStringLiteral("txtJamTriase")}}}}},
};

} // namespace

frmCetakEmrTriasePengkajianIGD::frmCetakEmrTriasePengkajianIGD() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrTriasePengkajianIGD::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
