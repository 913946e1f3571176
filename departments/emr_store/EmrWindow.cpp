/*
 * Builds the window on a ReportForm that prints directly to the default printer, keeping its own
 * print key apart from the load key.
 */
#include "departments/emr_store/EmrWindow.h"

namespace emr {

EmrWindow::EmrWindow(const QString& loadKey, const QString& printKey, bool fixedBorder)
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = loadKey, .fixedBorder = fixedBorder}),
      printKey_(printKey) {}

} // namespace emr
