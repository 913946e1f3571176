/*
 * Implements JsonValue's factories and collection access. Each factory sets the type tag and the
 * one field that type uses; maps and lists get a fresh container through make_shared. Copies of a
 * value share that container, so add or append through any copy is seen by all.
 */
#include "common/spare/JsonValue.h"

namespace common::spare {

namespace {
// These empty statics let members() and elements() return a reference even for values that are not
// maps or lists.
const JsonValue::Members kNoMembers;
const JsonValue::Elements kNoElements;
} // namespace

JsonValue JsonValue::null() {
    JsonValue v;
    v.type_ = Type::Null;
    return v;
}

JsonValue JsonValue::text(const QString& text) {
    JsonValue v;
    v.type_ = Type::Text;
    v.text_ = text;
    return v;
}

JsonValue JsonValue::boolean(bool value) {
    JsonValue v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    // A boolean also keeps its text, so toString serves it the same way as a number.
    v.text_ = value ? QStringLiteral("true") : QStringLiteral("false");
    return v;
}

JsonValue JsonValue::number(const QString& decimal) {
    JsonValue v;
    v.type_ = Type::Number;
    v.text_ = decimal;
    return v;
}

JsonValue JsonValue::map() {
    JsonValue v;
    v.type_ = Type::Map;
    v.members_ = std::make_shared<Members>();
    return v;
}

JsonValue JsonValue::list() {
    JsonValue v;
    v.type_ = Type::List;
    v.elements_ = std::make_shared<Elements>();
    return v;
}

const JsonValue::Members& JsonValue::members() const {
    return members_ ? *members_ : kNoMembers;
}

JsonValue JsonValue::member(const QString& name) const {
    // This is a linear search where the first match wins; add itself never checks for duplicate
    // names.
    for (const auto& [key, value] : members())
        if (key == name) return value;
    return {};
}

bool JsonValue::contains(const QString& name) const {
    for (const auto& member : members())
        if (member.first == name) return true;
    return false;
}

void JsonValue::add(const QString& name, const JsonValue& value) {
    // On a value that is not a map there is no container, and add does nothing; append behaves the
    // same way for non-lists.
    if (members_) members_->append({name, value});
}

const JsonValue::Elements& JsonValue::elements() const {
    return elements_ ? *elements_ : kNoElements;
}

void JsonValue::append(const JsonValue& value) {
    if (elements_) elements_->append(value);
}

} // namespace common::spare
