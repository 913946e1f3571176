#pragma once
// A number held as its decimal digits, so that rounding decides on the digits a
// person reads (2.675 is a half) rather than on the binary neighbour of a double.
#include <QString>
#include <QVariant>
#include <optional>

namespace common::format {

struct DecimalText {
    bool negative = false;
    QString whole = QStringLiteral("0"); // digits, no leading zeros but a lone "0"
    QString fraction;                    // digits, trailing zeros kept as given

    // A double through its 15 significant digits, as the platform's own number-to-text conversion
    // writes it; hides the binary noise of sums (0.1 + 0.2 is 0.3). Empty for NaN and infinities.
    static std::optional<DecimalText> fromDouble(double value);
    // "-1234.50", "+7", ".5", "12." ('.' decimal point, no grouping, no exponent); a text with an
    // exponent or other characters is read through a double. Empty when it is not a number.
    static std::optional<DecimalText> fromText(const QString& text);
    // Whole-number kinds exactly, floating kinds through fromDouble, texts through fromText.
    static std::optional<DecimalText> fromVariant(const QVariant& value);

    // Rounded to the given decimals, a half to the even neighbour; fraction then has exactly that
    // many digits.
    DecimalText rounded(int decimals) const;
    bool isZero() const;
    // "-1234.5": '.' decimal point, trailing fraction zeros dropped, no "-" for zero.
    QString plain() const;
    double toDouble() const;
};

} // namespace common::format
