#pragma once
// The tagged value of the automation platform the service grew up on: one of a
// fixed set of kinds, each with its well-known type code. JNode members and a
// few print-method arguments are values of this kind.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

namespace common::json {

class JNode;

class Variant {
public:
    // The type codes are part of the interface (VarType reports them).
    enum Kind : int {
        Empty = 0,
        Null = 1,
        Integer = 2, // 16-bit
        Long = 3,    // 32-bit
        Single = 4,
        Double = 5,
        Currency = 6,
        Date = 7,
        String = 8,
        Object = 9,
        Error = 10,
        Boolean = 11,
        Decimal = 14,
        Byte = 17,
    };

    Variant() = default;
    Variant(bool value) : kind_(Boolean), boolean_(value) {}
    Variant(std::int16_t value) : kind_(Integer), number_(value) {}
    Variant(std::int32_t value) : kind_(Long), number_(value) {}
    Variant(float value) : kind_(Single), number_(value) {}
    Variant(double value) : kind_(Double), number_(value) {}
    Variant(const QString& value) : kind_(String), text_(value) {}
    Variant(const char* utf8) : kind_(String), text_(QString::fromUtf8(utf8)) {}
    // A null pointer is the empty object reference.
    Variant(std::shared_ptr<JNode> node) : kind_(Object), node_(std::move(node)) {}
    // Any other pointer would silently become a boolean.
    template <typename T> Variant(T*) = delete;

    static Variant null();
    static Variant byte(std::uint8_t value);
    // Currency keeps four decimal places, as the platform's fixed-point kind does.
    static Variant currency(double value);
    static Variant decimal(double value);
    static Variant date(const QDateTime& value);
    static Variant error(std::int32_t code);

    Kind kind() const { return kind_; }
    int varType() const { return kind_; }
    bool isEmpty() const { return kind_ == Empty; }
    bool isNull() const { return kind_ == Null; }
    bool isNumeric() const;
    bool isString() const { return kind_ == String; }
    bool isObject() const { return kind_ == Object; }
    bool isBoolean() const { return kind_ == Boolean; }
    // A 16-bit or 32-bit integer: the only kinds that index an array.
    bool isIndex() const { return kind_ == Integer || kind_ == Long; }

    double toDouble() const { return number_; }
    std::int32_t toInt() const { return static_cast<std::int32_t>(number_); }
    bool toBool() const { return boolean_; }
    const QString& toString() const { return text_; }
    const std::shared_ptr<JNode>& node() const { return node_; }
    const QDateTime& toDate() const { return date_; }
    std::int32_t errorCode() const { return static_cast<std::int32_t>(number_); }

    // Same kind and same value; nodes compare by identity.
    bool operator==(const Variant& other) const;

private:
    Kind kind_ = Empty;
    double number_ = 0;
    bool boolean_ = false;
    QString text_;
    QDateTime date_;
    std::shared_ptr<JNode> node_;
};

} // namespace common::json
