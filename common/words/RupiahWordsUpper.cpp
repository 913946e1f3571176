/*
 * Spells whole rupiah amounts in upper case. The whole part is split into groups of a thousand
 * from trillions down. ThreeDigitsUpper writes each group, then comes the group name, and the last
 * three digits are followed by "RUPIAH".
 */
#include "common/format/DecimalText.h"
#include "common/words/Terbilang.h"

#include <array>

namespace common::words {
namespace {

QString upperDigit(int digit) {
    static constexpr std::array<const char*, 10> kWords = {
        "", "SE", "DUA ", "TIGA ", "EMPAT ", "LIMA ", "ENAM ", "TUJUH ", "DELAPAN ", "SEMBILAN "};
    return digit >= 0 && digit <= 9 ? QString::fromLatin1(kWords[digit]) : QString();
}

// One group of three digits; SeForm writes a units digit 1 as "SE" (for SERIBU).
QString ThreeDigitsUpper(int GroupValue, bool SeForm) {
    QString words;
    const int hundreds = GroupValue / 100;
    if (hundreds > 0) words += upperDigit(hundreds) + QStringLiteral("RATUS ");
    GroupValue -= hundreds * 100;

    const int tens = GroupValue / 10;
    if (tens == 1) {
        const int units = GroupValue - 10;
        if (units == 0) return words + QStringLiteral("SEPULUH ");
        return words + upperDigit(units) + QStringLiteral("BELAS ");
    }
    if (tens >= 2) {
        words += upperDigit(tens) + QStringLiteral("PULUH ");
        GroupValue -= tens * 10;
    }

    // SeForm applies only to group counts. The final group passes false, so a units 1 there is
    // "SATU ".
    if (GroupValue == 1) return words + (SeForm ? QStringLiteral("SE") : QStringLiteral("SATU "));
    return words + upperDigit(GroupValue);
}

} // namespace

QString RupiahWordsUpper(double Amount) {
    // Through the decimal digits, so that 1500.9999999999998 (a sum's binary noise) counts as 1501.
    const auto number = format::DecimalText::fromDouble(Amount);
    // A negative or unreadable amount gives the empty text.
    if (!number || number->negative) return {};
    if (number->whole.size() > 15) return QStringLiteral("NILAI TERLALU BESAR");
    qint64 rest = number->whole.toLongLong(); // callers pass whole rupiah: a fraction is dropped
    if (rest == 0) return QStringLiteral("NOL");

    // "SE" counts only when the whole amount is under 2000. For example, 1500 gives SERIBU, then
    // LIMA RATUS, then RUPIAH, while 21000 gives DUA PULUH SATU RIBU.
    const bool seForm = rest < 2000;
    static constexpr std::array<std::pair<qint64, const char*>, 4> kGroups = {
        {{1'000'000'000'000, "TRILYUN "},
         {1'000'000'000, "MILYAR "},
         {1'000'000, "JUTA "},
         {1'000, "RIBU "}}};
    QString words;
    for (const auto& [group, name] : kGroups) {
        const qint64 count = rest / group;
        // At most 15 digits remain, so each count is below 1000 and fits an int.
        if (count > 0) words += ThreeDigitsUpper(static_cast<int>(count), seForm) + QString::fromLatin1(name);
        rest -= count * group;
    }
    // A last group of 0 adds no words before RUPIAH.
    return words + ThreeDigitsUpper(static_cast<int>(rest), false) + QStringLiteral(" RUPIAH");
}

} // namespace common::words
