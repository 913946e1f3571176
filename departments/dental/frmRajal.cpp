/*
 * Routes the outpatient query text through a one-row action table to FormOdontogram.
 * FormOdontogram brings the shared dental-chart window forward, loads the requested visit into it
 * and records whether the call was delivered.
 */
#include "departments/dental/frmRajal.h"

#include "departments/dental/frmDiagramOdonto.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

const ActionTable& rajalActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ {"form-odontogram", call<&frmRajal::FormOdontogram>(p(1), p(2), p(3)), "Cetak Billing!!", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

void frmRajal::FormOdontogram(const QString& norec_apd, const QString& dokter, const QString& IdUser) {
    auto& window = dental::frmDiagramOdonto::instance();
    // A window already open is shown as it is, without a new start-up.
    window.show();
    window.raise();
    // An empty reason means the visit was loaded. Any other reason is passed on, with the window's
    // name, as the undelivered outcome.
    const QString problem = window.LoadDataPasien(norec_apd, dokter, IdUser);
    if (problem.isEmpty()) report_window::markDelivered();
    else report_window::markNotDelivered(problem, QStringLiteral("frmDiagramOdonto"));
}

QByteArray frmRajal::RawatJalan(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmRajal.RawatJalan"), rajalActions(), QueryText);
}
