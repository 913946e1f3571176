#include "departments/emr/frmCetakEmrAsesmenAwalMedisRanap.h"

#include <QDateTime>

using namespace emr;

namespace {

// Items 21009502 to 21009509 go to the item section, 21009502 itself is
// skipped, every other item goes to the second section, where a datetime item
// also writes its time into "txt" & id & "1". No letterhead; two patient
// headers and the date and time of printing.
const Ids kItemRange = {range(21009502, 21009509)};

const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenAwalMedisRanap"),
    .items = {.formIds = {21073}},
    .rule = {.sections = {.second = QStringLiteral("SecondItemSection"), .toSecond = kItemRange.outside()},
             .skip = {21009502},
             .departures = {{.ids = kItemRange.outside(),
                             .type = QStringLiteral("datetime"),
                             .writes = {{As::Date}, {As::Time, QStringLiteral("txt{id}1")}}}}},
    .letterhead = Letterhead::None,
};

} // namespace

frmCetakEmrAsesmenAwalMedisRanap::frmCetakEmrAsesmenAwalMedisRanap()
    : FilledWindow(QStringLiteral("EMR-AssemenAwalMedisRawatInap")) {}

void frmCetakEmrAsesmenAwalMedisRanap::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view, [](platform::report::Report& rpt) {
        bindHeader(rpt, kHeaderColumns, QStringLiteral("2"));
        rpt.SetText(QStringLiteral("txtTglCetak"),
                    QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy")));
        rpt.SetText(QStringLiteral("txtJamCetak"),
                    QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")));
    });
}
