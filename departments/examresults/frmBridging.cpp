#include "departments/examresults/frmBridging.h"

#include "departments/examresults/frmExpertiseLaboratoriumHistopatologi.h"
#include "departments/examresults/frmExpertiseLaboratoriumNonPapSmear.h"
#include "departments/examresults/frmExpertiseRadiologi.h"
#include "departments/examresults/frmNotaPengambilanDarah.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

constexpr const char* kPrinting = "Sedang Dicetak!!";

// In compare order; the first equal key wins. The probe asks for three parts
// before it answers; every other row asks for the pairs it hands on. The order
// action hands the mode on as the page sends it ("order" writes the order
// files, anything else the result file "0"); the report action always writes
// a result file.
const ActionTable& bridgingActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(3),
    /* 2 */ {"cetak-pacs-order",
             call<&frmBridging::kirimFilePacs>(p(1), p(2), constant("0")), kPrinting, "@tarnel"},
    /* 3 */ {"cetak-pacs-report",
             call<&frmBridging::kirimFilePacs>(constant("report"), p(2), p(3)), kPrinting, "@tarnel"},
    /* 4 */ {"cetak-expertise-radiologi",
             call<&frmExpertiseRadiologi::Cetak>(p(1), p(2), p(3)), kPrinting, "jo@tarnel"},
    /* 5 */ {"cetak-hasil-lab-nonpapsmear",
             call<&frmExpertiseLaboratoriumNonPapSmear::Cetak>(p(1), p(2), p(3)), kPrinting, "@tarnel"},
    /* 6 */ {"cetak-hasil-lab-histopatologi",
             call<&frmExpertiseLaboratoriumHistopatologi::Cetak>(p(1), p(2), p(3)), kPrinting, "@tarnel"},
    /* 7 */ {"cetak-nota-darah",
             call<&frmNotaPengambilanDarah::Cetak>(p(1), p(2)), kPrinting, "@tarnel"},
    /* 8 */ {"cetak-label-pemeriksaan",
             call<&frmExpertiseLaboratoriumHistopatologi::cetakLabelPemeriksaan>(p(1), p(2)), kPrinting,
             "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmBridging::Fungsi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmBridging.Fungsi"), bridgingActions(), QueryText);
}
