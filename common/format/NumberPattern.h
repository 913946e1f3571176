#pragma once
// The number half of the VB-style Format: patterns of '#', '0', ',' and '.'.
#include "common/format/DecimalText.h"

#include <QLocale>
#include <QString>

namespace common::format {

struct NumberPattern {
    QString prefix, suffix;     // text around the digit placeholders, copied as it stands
    bool grouping = false;      // a ',' among the whole-part placeholders
    int minimumWholeDigits = 0; // placeholders from the first '0' of the whole part on
    int decimals = 0;           // placeholders after the '.'
    int minimumDecimals = 0;    // up to the last '0' after the '.'

    static bool isNumberPattern(const QString& pattern);
    static NumberPattern parse(const QString& pattern);

    QString apply(const DecimalText& number, const QLocale& locale) const;
};

} // namespace common::format
