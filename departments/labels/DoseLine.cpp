/*
 * Builds a recap label's dose line by splitting a dosage such as "3x1" at its x and joining the
 * parts.
 */
#include "departments/labels/DoseLine.h"

#include <QStringList>

namespace labels {

QString doseLine(const QString& dosage, const QString& unit) {
    const QStringList parts = dosage.toLower().split(QLatin1Char('x'));
    if (parts.size() < 2) return dosage + QLatin1Char(' ') + unit;
    return parts.at(0) + QStringLiteral(" x Sehari ") + parts.at(1) + QLatin1Char(' ') + unit;
}

} // namespace labels
