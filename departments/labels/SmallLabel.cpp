/*
 * Registers a Section10 format handler that writes each small label's usage line and expiry text
 * from that label's own row fields.
 */
#include "departments/labels/SmallLabel.h"

#include "departments/report_window/Letterhead.h"

namespace labels {

void fillSmallLabelLines(platform::report::Report& report) {
    // The handler runs for every label as it is formatted, not once per report.
    report.OnFormat(QStringLiteral("Section10"), [](platform::report::FormatContext& label) {
        const auto text = [&](const char* field) {
            return report_window::textOrEmpty(label.fieldValue(QLatin1String(field)));
        };
        label.SetText(QStringLiteral("txtAturanPakai"),
                      text("fldAturanPakai") + QLatin1Char(' ') + text("fldSatuan") + QLatin1Char(' ') +
                          text("fldKeterangan"));
        label.SetText(QStringLiteral("txtKadaluarsa"), text("fldKadaluarsa"));
    });
}

} // namespace labels
