#pragma once
// Reads a number text as the platform's exact decimal kind (at most 29 digits,
// at most 28 after the point) and gives its canonical text: no exponent, no
// trailing zeros, "." as the decimal point.
#include <QString>

namespace common::spare {

// Raises 13 (type mismatch) for a text that is no number and 6 (overflow)
// for one beyond the decimal range.
QString decimalText(const QString& number);

} // namespace common::spare
