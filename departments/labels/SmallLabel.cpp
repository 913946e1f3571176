#include "departments/labels/SmallLabel.h"

namespace labels {

void fillSmallLabelLines(platform::report::Report& report) {
    report.OnFormat(QStringLiteral("Section10"), [](platform::report::FormatContext& label) {
        const auto text = [&](const char* field) {
            const QVariant value = label.fieldValue(QLatin1String(field));
            return value.isNull() ? QString() : value.toString();
        };
        label.SetText(QStringLiteral("txtAturanPakai"),
                      text("fldAturanPakai") + QLatin1Char(' ') + text("fldSatuan") + QLatin1Char(' ') +
                          text("fldKeterangan"));
        label.SetText(QStringLiteral("txtKadaluarsa"), text("fldKadaluarsa"));
    });
}

} // namespace labels
