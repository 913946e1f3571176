#include "common/format/DecimalText.h"
#include "common/words/NumberWords.h"
#include "common/words/Terbilang.h"

#include <limits>
#include <optional>

namespace common::words {
namespace {

const QString kTooLong = QStringLiteral("(maksimal 15 digit)");

enum class Kind { Rupiah, Number };

// The decimals read as a whole number, as the platform reads a text into a 32-bit integer: nothing for
// an empty text, a second comma or a value beyond its range.
std::optional<qint64> wholeNumber(const QString& digits) {
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qint32>::max()) return std::nullopt;
    return value;
}

// whole,decimals rounded to two decimals, a half to the even digit.
std::optional<format::DecimalText> roundedToCents(const QString& whole, const QString& decimals) {
    auto number =
        format::DecimalText::fromText((whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + decimals);
    if (!number) return std::nullopt;
    return number->rounded(2);
}

// The words of a checked number text with a comma as decimal separator; nothing on a failure inside.
std::optional<QString> wordsOf(const QString& text, const QString& mode, Kind kind) {
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0) return NumberWords(text);

    QString whole = text.left(comma);
    QString decimals = text.mid(comma + 1);

    if (mode.isEmpty()) {
        const auto digitWords = DigitsToWords(decimals);
        if (!digitWords) return std::nullopt;
        return NumberWords(whole) + QStringLiteral("koma ") + *digitWords;
    }

    const auto readDecimals = wholeNumber(decimals);
    if (!readDecimals) return std::nullopt;
    if (*readDecimals > 99) {
        const auto rounded = roundedToCents(whole, decimals);
        if (!rounded) return std::nullopt;
        // A round-up from .995 reaches the whole part: write the whole rupiah it reached, not one short.
        if (rounded->whole !=
            format::DecimalText::fromText(whole.isEmpty() ? QStringLiteral("0") : whole)->whole)
            whole = rounded->whole;
        decimals = rounded->fraction;
    }
    if (decimals.size() == 1) {
        if (kind == Kind::Rupiah) {
            decimals.prepend(u'0');
        } else {
            const auto rounded = roundedToCents(whole, decimals);
            if (!rounded) return std::nullopt;
            decimals = rounded->fraction;
        }
    }

    const auto cents = wholeNumber(decimals);
    if (!cents) return std::nullopt;
    if (kind == Kind::Number) return NumberWords(whole) + mode + u' ' + NumberWords(decimals);
    if (*cents != 0) return NumberWords(whole) + QStringLiteral(" koma ") + NumberWords(decimals);
    return NumberWords(whole) + u' ' + NumberWords(decimals);
}

QString wordsFromText(QString text, const QString& mode, Kind kind) {
    if (kind == Kind::Rupiah) {
        // The caller's text has "," as grouping and "." as decimal point; inside, the comma separates.
        text.remove(u',');
        text.replace(u'.', u',');
    }
    for (QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u',') return {};
    if (text.isEmpty()) return {};
    if (text.size() > 15) return kTooLong;

    const auto words = wordsOf(text, mode, kind);
    if (!words) return kTooLong;
    if (kind == Kind::Number) return *words;
    return (*words + QStringLiteral(" rupiah")).toUpper();
}

} // namespace

QString RupiahWordsFromText(const QString& NumberText, const QString& DecimalsMode) {
    return wordsFromText(NumberText, DecimalsMode, Kind::Rupiah);
}

QString NumberWordsFromText(const QString& NumberText, const QString& SeparatorWord) {
    return wordsFromText(NumberText, SeparatorWord, Kind::Number);
}

} // namespace common::words
