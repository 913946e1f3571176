#include "service/http/HeaderMap.h"
#include "service/http/AnsiText.h"

namespace service::http {

void HeaderMap::Add(const QString& name, const QString& value) {
    put({name, value, true});
}

void HeaderMap::AddNameOnly(const QString& name) {
    put({name, QString(), false});
}

void HeaderMap::put(HeaderItem item) {
    QString key = ansiUpper(item.Name);
    const qsizetype at = find(key);
    if (at >= 0) {
        items_.removeAt(at);
        keys_.removeAt(at);
    }
    items_.append(std::move(item));
    keys_.append(std::move(key));
}

qsizetype HeaderMap::find(const QString& upperName) const {
    return keys_.indexOf(upperName);
}

bool HeaderMap::Exists(const QString& name) const {
    return find(ansiUpper(name)) >= 0;
}

std::optional<QString> HeaderMap::Value(const QString& name) const {
    const qsizetype at = find(ansiUpper(name));
    if (at < 0 || !items_[at].HasValue) return std::nullopt;
    return items_[at].Value;
}

} // namespace service::http
