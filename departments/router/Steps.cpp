/*
 * Records a swallowed step error for lastError() and writes it, with the router and step names, to
 * the warning log.
 */
#include "departments/router/Steps.h"

#include "departments/report_window/CallOutcome.h"

#include <QDebug>

namespace departments::router {

void Steps::swallowed(const QString& what, const std::exception& error) {
    lastError_ = report_window::describeError(error);
    qWarning().noquote() << owner_ << "step" << what << "failed, going on:" << lastError_;
}

} // namespace departments::router
