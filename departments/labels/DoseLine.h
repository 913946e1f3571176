#pragma once
// The dose line of the recap labels: a dosage "3x1" with the unit "tablet"
// reads "3 x Sehari 1 tablet".
#include <QString>

namespace labels {

// The dosage lower-cased and split at "x": the first part, " x Sehari ", the
// second part, a blank and the unit. A dosage without an "x" prints as it
// is, a blank and the unit.
QString doseLine(const QString& dosage, const QString& unit);

} // namespace labels
