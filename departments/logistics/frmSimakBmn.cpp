#include "departments/logistics/frmSimakBmn.h"

#include "departments/logistics/frmLaporanSimakBMN.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order. The export's reply says that the file was written; an
// export that stopped answers Error with its reason.
const ActionTable& simakActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-simak-txt",
             call<&frmLaporanSimakBMN::CetakLaporan>(p(1), p(2), p(3)),
             "Sedang Dicetak!!", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmSimakBmn::Fungsi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmSimakBmn.Fungsi"), simakActions(), QueryText);
}
