#pragma once
// Lays a report out into pages: sections in band order, row by row, with groups, sums,
// section handlers, growing objects, page headers and footers, and subreports.
#include "platform/document/RenderedDocument.h"
#include "platform/report/Report.h"

#include <QDateTime>

namespace platform::report {

class ReportLayout {
public:
    static document::RenderedDocument render(Report& report);
    static Report::Impl& implOf(Report& report) { return *report.d; }
};

// The print date and time the special fields show in the report's next renders, instead
// of the time of each render: a tool that compares two layouts needs the same clock twice.
void setPrintTime(Report& report, const QDateTime& when);

// The text a value shows through a field's format (empty format: the value's plain text).
QString displayValue(const QVariant& value, const QString& format);

} // namespace platform::report
