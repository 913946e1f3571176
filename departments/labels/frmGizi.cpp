#include "departments/labels/frmGizi.h"

#include "departments/labels/frmCetakLabelGizi.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins.
const ActionTable& nutritionActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-label-gizi",
             call<&frmCetakLabelGizi::Cetak>(p(0), p(1), p(2)),
             "Cetak Label Gizi", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmGizi::gizi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmGizi.gizi"), nutritionActions(), QueryText);
}
