/*
 * NumberWords reads digits from left to right, with k the place counted from the right (1 is
 * units). Each digit gets a digit word, "puluh" or "ratus" for its place, and a group word at
 * places 4, 7, 10 and 13. DigitWord supplies the digit words, and DigitsToWords spells each digit
 * on its own.
 */
#include "common/words/NumberWords.h"

#include <array>

namespace common::words {
namespace {

// Places 2, 5, 8, 11 and 14 are tens; the next function marks the hundreds.
bool isTensPlace(int k) {
    return k == 2 || k == 5 || k == 8 || k == 11 || k == 14;
}
bool isHundredsPlace(int k) {
    return k == 3 || k == 6 || k == 9 || k == 12 || k == 15;
}

QString teenWord(int units) {
    if (units == 0) return QStringLiteral("sepuluh ");
    if (units == 1) return QStringLiteral("sebelas ");
    return DigitWord(units) + QStringLiteral("belas ");
}

QString groupWord(int k) {
    switch (k) {
    case 4:
        return QStringLiteral("ribu ");
    case 7:
        return QStringLiteral("juta ");
    case 10:
        return QStringLiteral("milyar ");
    case 13:
        return QStringLiteral("trilyun ");
    }
    return {};
}

} // namespace

QString DigitWord(int Digit) {
    static constexpr std::array<const char*, 10> kWords = {
        "nol ", "satu ", "dua ", "tiga ", "empat ", "lima ", "enam ", "tujuh ", "delapan ", "sembilan "};
    return Digit >= 0 && Digit <= 9 ? QString::fromLatin1(kWords[Digit]) : QString();
}

std::optional<QString> DigitsToWords(const QString& Digits) {
    QString words;
    for (QChar c : Digits) {
        // isDigit accepts other scripts' digits, so characters above '9' are refused as well.
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
        words += DigitWord(c.unicode() - u'0');
    }
    return words;
}

QString NumberWords(const QString& Digits) {
    const QString s = Digits.trimmed();
    const int length = static_cast<int>(s.size());
    QString words;
    int groupSum = 0; // digits seen since the last group word: a group of zeros gets no "ribu"
    for (int p = 0; p < length; ++p) {
        int d = s[p].unicode() - u'0';
        if (d < 0 || d > 9) continue;
        groupSum += d;
        int k = length - p;
        QString word;
        if (d != 1) {
            if (d != 0) word = DigitWord(d);
        } else if (isTensPlace(k)) {
            // Reads "12000" as "dua belas ribu ": the 1 at k=5 takes the 2 as a teen, and k=4 adds
            // "ribu ".
            ++p; // a teen takes the units digit with it
            d = s[p].unicode() - u'0';
            k = length - p;
            word = teenWord(d);
        } else if (k == 4 && p == 0) {
            word = QStringLiteral("se"); // seribu
        } else if (isHundredsPlace(k)) {
            word = QStringLiteral("se");
        } else {
            word = QStringLiteral("satu ");
        }
        QString place;
        // A zero digit gets neither a word nor a place word.
        if (d > 0 && isTensPlace(k)) place = QStringLiteral("puluh ");
        if (d > 0 && isHundredsPlace(k)) place = QStringLiteral("ratus ");
        // For "1000000", "juta " follows "satu ". The zeros after it leave groupSum at 0, so no
        // "ribu" is added.
        if (groupSum > 0 && !groupWord(k).isEmpty()) {
            place += groupWord(k);
            groupSum = 0;
        }
        words += word + place;
    }
    return words;
}

} // namespace common::words
