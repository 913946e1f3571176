#include "departments/emr/frmCetakEmrAsesmenMedisRaJal.h"

using namespace emr;

namespace {

// No letterhead: the form's heading is the template's own. A checkbox prints
// "V" unless it was left unticked ("0"), empty or never stored.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenMedisRaJal"),
    .items = {.formIds = {227}},
    .rule = {.checkbox = Checkbox::TickedUnlessEmpty},
    .letterhead = Letterhead::None,
    .patient = {.oneRow = true},
};

} // namespace

frmCetakEmrAsesmenMedisRaJal::frmCetakEmrAsesmenMedisRaJal() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrAsesmenMedisRaJal::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
