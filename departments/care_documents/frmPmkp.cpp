/*
 * Routes a patient-safety print request. frmPmkp::pmkp hands the query text, its own name and
 * pmkpActions to Dispatch, and returns the reply body that Dispatch builds. The table holds a
 * connection probe and the monthly, annual and daily safety censuses, each bound to its form's
 * Cetak with five parameters. It also holds the incident report to the quality committee, bound
 * with two.
 */
#include "departments/care_documents/frmPmkp.h"

#include "departments/care_documents/frmLaporanInsedenKeKomiteMutu.h"
#include "departments/care_documents/frmLaporanSensusBulananKeselamatan.h"
#include "departments/care_documents/frmLaporanSensusHarianKeselamatan.h"
#include "departments/care_documents/frmLaporanSensusTahunanKeselamatan.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. The keys are the web
// application's, spelling and letter case included ("Harian", "keomite").
const ActionTable& pmkpActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-lap-sensus-keselamatan-bulanan",
             call<&frmLaporanSensusBulananKeselamatan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Pmkp", "jo@tarnel"},
    /* 3 */ {"cetak-lap-sensus-keselamatan-tahunan",
             call<&frmLaporanSensusTahunanKeselamatan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Pmkp", "jo@tarnel"},
    /* 4 */ {"cetak-lap-sensus-keselamatan-Harian",
             call<&frmLaporanSensusHarianKeselamatan::Cetak>(p(1), p(2), p(3), p(4), p(5)),
             "Cetak Laporan Pmkp", "jo@tarnel"},
    /* 5 */ {"cetak-lap-insiden-keomite-mutu",
             call<&frmLaporanInsedenKeKomiteMutu::Cetak>(p(1), p(2)),
             "Cetak Laporan Pmkp", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

// The table is a function-local static, built on the first request and reused by every later one.
QByteArray frmPmkp::pmkp(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmPmkp.pmkp"), pmkpActions(), QueryText);
}
