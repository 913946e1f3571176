#pragma once
// The inpatient progress-note template, written from the section table: a
// header with the letterhead and the patient's identity, then six pages of 24
// entry sections (report-header bands, so they print once whatever the rows),
// each entry a row of its ten item objects "txt" & item id.
#include <QString>

namespace tools {

QString ranapTemplateXml();

} // namespace tools
