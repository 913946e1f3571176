#include "departments/emr/frmCetakEmrAsesmenAwalKeperawatanIGD.h"

using namespace emr;

namespace {

// The window's table, tested before the standard rule, first match wins;
// ranges include both ends. Item 15247 falls in the second skip row.
const std::vector<Departure> kTable = {
    /* 1 */ {.ids = {21003149, 21009267}},
    /* 2 */ {.ids = {range(5000, 15691)}},
    /* 3 */
    {.ids = {range(21003155, 21003157), range(21003160, 21003162), range(21003165, 21003167),
             range(21003170, 21003172), range(21003175, 21003177), range(21003210, 21003213),
             range(21003216, 21003217), range(21003220, 21003223), range(21003226, 21003228),
             range(21003231, 21003234), range(21003237, 21003239), range(21003242, 21003244),
             range(21003250, 21003276), range(21003310, 21003319)}},
    /* 4 */ {.ids = {21003408, 21003411, 21003414, 21003417, 21003420}, .writes = {{As::DateTime}}},
    /* 5 */
    {.ids = {range(21009232, 21009264)}, .type = QStringLiteral("datetime"), .writes = {{As::DateTime}}},
    /*   */ {.ids = {range(21009232, 21009264)}},
    /* 6 */ {.ids = {21003003, 21003004}, .writes = {{As::Date}, {As::Time, QStringLiteral("txt{id}jam")}}},
};

const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenAwalKeperawatanIGD"),
    .items = {.formIds = {149}},
    .rule = {.skip = {}, .departures = kTable},
};

} // namespace

// The one EMR window with a fixed single border.
frmCetakEmrAsesmenAwalKeperawatanIGD::frmCetakEmrAsesmenAwalKeperawatanIGD()
    : FilledWindow(kPenolakanKey, kPenolakanKey, true) {}

void frmCetakEmrAsesmenAwalKeperawatanIGD::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
