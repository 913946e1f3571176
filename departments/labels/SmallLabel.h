#pragma once
// The small drug label Cr_cetakLabelKecil, shared by the small prescription
// labels and the small over-the-counter label.
#include "departments/labels/LabelWindow.h"

namespace labels {

inline const QString kSmallLabelTemplate = QStringLiteral("Cr_cetakLabelKecil");

// Per label: the usage line, its dosing rule, a blank, the unit, a blank and
// the instruction (a field without a value adds nothing, its blank stays);
// and the expiry text from the label's own row, never the first row's.
void fillSmallLabelLines(platform::report::Report& report);

} // namespace labels
