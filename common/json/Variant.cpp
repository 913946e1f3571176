/*
 * Builds the value kinds that have no constructor of their own, and defines the numeric test and
 * equality. Each factory starts from an Empty value and sets only the kind and the one field it
 * uses.
 */
#include "common/json/Variant.h"

#include <cmath>

namespace common::json {

Variant Variant::null() {
    Variant v;
    v.kind_ = Null;
    return v;
}

Variant Variant::byte(std::uint8_t value) {
    Variant v;
    v.kind_ = Byte;
    v.number_ = value;
    return v;
}

Variant Variant::currency(double value) {
    Variant v;
    v.kind_ = Currency;
    // Rounds to four decimals in the current rounding mode: 1.23456 becomes 12345.6, then 12346,
    // then 1.2346.
    v.number_ = std::nearbyint(value * 10000.0) / 10000.0;
    return v;
}

Variant Variant::decimal(double value) {
    Variant v;
    v.kind_ = Decimal;
    v.number_ = value;
    return v;
}

Variant Variant::date(const QDateTime& value) {
    Variant v;
    v.kind_ = Date;
    v.date_ = value;
    return v;
}

Variant Variant::error(std::int32_t code) {
    Variant v;
    v.kind_ = Error;
    v.number_ = code;
    return v;
}

bool Variant::isNumeric() const {
    switch (kind_) {
    case Integer:
    case Long:
    case Single:
    case Double:
    case Currency:
    case Decimal:
    case Byte:
        return true;
    default:
        return false;
    }
}

bool Variant::operator==(const Variant& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Empty:
    case Null:
        return true;
    case String:
        return text_ == other.text_;
    case Object:
        return node_ == other.node_;
    case Boolean:
        return boolean_ == other.boolean_;
    case Date:
        return date_ == other.date_;
    default:
        // The numeric kinds and Error compare their stored double, so two values of the same kind
        // with the same number are equal.
        return number_ == other.number_;
    }
}

} // namespace common::json
