/*
 * Keeps names and values in two parallel lists, with a hash from each name to its list position.
 * at adds new names at the end, and remove shifts every later position down by one.
 */
#include "common/json/ObjectMap.h"

namespace common::json {

Variant& ObjectMap::at(const QString& name) {
    auto found = index_.constFind(name);
    if (found != index_.constEnd()) return values_[*found];
    index_.insert(name, names_.size());
    names_.append(name);
    values_.append(Variant());
    return values_.last();
}

bool ObjectMap::remove(const QString& name) {
    auto found = index_.find(name);
    if (found == index_.end()) return false;
    const qsizetype position = *found;
    index_.erase(found);
    names_.removeAt(position);
    values_.removeAt(position);
    for (auto it = index_.begin(); it != index_.end(); ++it)
        if (*it > position) --*it;
    return true;
}

} // namespace common::json
