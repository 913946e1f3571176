#pragma once
// Lays a report out into pages: sections in band order, row by row, with groups, sums,
// section handlers, growing objects, page headers and footers, and subreports.
#include "platform/document/RenderedDocument.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <functional>

namespace platform::report {

class ReportLayout {
public:
    static document::RenderedDocument render(Report& report);
    static Report::Impl& implOf(Report& report) { return *report.d; }

    // Where the print-date and print-time fields take the moment of rendering
    // from: the workstation's clock, unless a tool or test sets a clock of its
    // own (an empty function restores the workstation's).
    static void setPrintClock(std::function<QDateTime()> clock);
};

// The text a value shows through a field's format (empty format: the value's plain text).
QString displayValue(const QVariant& value, const QString& format);

} // namespace platform::report
