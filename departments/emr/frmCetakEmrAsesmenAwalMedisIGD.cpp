#include "departments/emr/frmCetakEmrAsesmenAwalMedisIGD.h"

using namespace emr;

namespace {

// Items 4193 to 4208 go to the item section, every other item to the second
// one, where a datetime item also writes its time into "txt" & id & "1". No
// item is skipped, 15247 included. No letterhead; two patient headers.
const Ids kItemRange = {range(4193, 4208)};

const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenAwalMedisIGD"),
    .items = {.formIds = {146}},
    .rule = {.sections = {.second = QStringLiteral("SecondItemSection"), .toSecond = kItemRange.outside()},
             .skip = {},
             .departures = {{.ids = kItemRange.outside(),
                             .type = QStringLiteral("datetime"),
                             .writes = {{As::Date}, {As::Time, QStringLiteral("txt{id}1")}}}}},
    .letterhead = Letterhead::None,
};

} // namespace

frmCetakEmrAsesmenAwalMedisIGD::frmCetakEmrAsesmenAwalMedisIGD() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrAsesmenAwalMedisIGD::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view,
              [](platform::report::Report& rpt) { bindHeader(rpt, kHeaderColumns, QStringLiteral("2")); });
}
