#pragma once
// What the lenient JSON reader gives back: nothing, null, a text, a boolean, an
// exact decimal number (kept as its text), a key/value map in reading order or
// a list. Maps and lists are shared, as the reader's collections are.
#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace common::spare {

class JsonValue {
public:
    enum class Type { Nothing, Null, Text, Boolean, Number, Map, List };
    using Members = QList<std::pair<QString, JsonValue>>;
    using Elements = QList<JsonValue>;

    JsonValue() = default;
    static JsonValue null();
    static JsonValue text(const QString& text);
    static JsonValue boolean(bool value);
    // `decimal` is the number's canonical text ("-12.5", "1000").
    static JsonValue number(const QString& decimal);
    static JsonValue map();
    static JsonValue list();

    Type type() const { return type_; }
    bool isNothing() const { return type_ == Type::Nothing; }
    // The text of a text or a number; "true"/"false" for a boolean.
    const QString& toString() const { return text_; }
    bool toBool() const { return boolean_; }

    // Map members; a missing name gives nothing.
    const Members& members() const;
    JsonValue member(const QString& name) const;
    bool contains(const QString& name) const;
    void add(const QString& name, const JsonValue& value);

    // List elements.
    const Elements& elements() const;
    void append(const JsonValue& value);

private:
    Type type_ = Type::Nothing;
    QString text_;
    bool boolean_ = false;
    std::shared_ptr<Members> members_;
    std::shared_ptr<Elements> elements_;
};

} // namespace common::spare
