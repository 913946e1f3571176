#pragma once
// Lays a report out into pages: sections in band order, row by row, with groups, sums,
// section handlers, growing objects, page headers and footers, and subreports.
#include "platform/document/RenderedDocument.h"
#include "platform/report/Report.h"

namespace platform::report {

class ReportLayout {
public:
    static document::RenderedDocument render(Report& report);
    static Report::Impl& implOf(Report& report) { return *report.d; }
};

// The text a value shows through a field's format (empty format: the value's plain text).
QString displayValue(const QVariant& value, const QString& format);

} // namespace platform::report
