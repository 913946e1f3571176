#include "departments/emr/frmCetakEmrAsesmenKeperawatanJiwaARRaJal.h"

using namespace emr;

namespace {

// The values of the instance are printed by the standard rule, as the other
// filled forms print theirs; no letterhead.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenKeperawatanJiwaARRaJal"),
    .items = {.formIds = {201}},
    .letterhead = Letterhead::None,
    .patient = {.oneRow = true},
};

} // namespace

frmCetakEmrAsesmenKeperawatanJiwaARRaJal::frmCetakEmrAsesmenKeperawatanJiwaARRaJal()
    : FilledWindow(kPenolakanKey) {}

void frmCetakEmrAsesmenKeperawatanJiwaARRaJal::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
