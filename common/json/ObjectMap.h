#pragma once
// An object's members: names compared code unit by code unit, enumerated in
// the order they were first added; replacing a value keeps its place.
#include "common/json/Variant.h"

#include <QHash>
#include <QList>
#include <QString>

namespace common::json {

class ObjectMap {
public:
    qsizetype size() const { return names_.size(); }
    bool contains(const QString& name) const { return index_.contains(name); }
    const QList<QString>& names() const { return names_; }
    const QList<Variant>& values() const { return values_; }

    // The member's value; a missing name is added with an empty value first.
    Variant& at(const QString& name);
    void set(const QString& name, const Variant& value) { at(name) = value; }
    // False when the name is not there.
    bool remove(const QString& name);

private:
    QList<QString> names_;
    QList<Variant> values_;
    QHash<QString, qsizetype> index_;
};

} // namespace common::json
