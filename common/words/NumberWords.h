#pragma once
// The lower-case word tables behind the words-from-text functions.
#include <QString>
#include <optional>

namespace common::words {

// Lower-case words of a whole number of up to 15 digits ("1100" -> "seribu seratus "); "0" writes nothing.
QString NumberWords(const QString& Digits);
// Every digit by name ("05" -> "nol lima "); nothing when a character is not a digit.
std::optional<QString> DigitsToWords(const QString& Digits);
// "nol " .. "sembilan "; the empty text for any other value.
QString DigitWord(int Digit);

} // namespace common::words
