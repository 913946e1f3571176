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

qsizetype HeaderMap::find(const QString& name) const {
    // A name in plain ASCII (every name the server itself asks for) is matched
    // letter by letter against the upper-cased keys, without a copy of its own.
    for (QChar c : name)
        if (c.unicode() >= 0x80) return keys_.indexOf(ansiUpper(name));
    for (qsizetype i = 0; i < keys_.size(); ++i) {
        const QString& key = keys_[i];
        if (key.size() != name.size()) continue;
        qsizetype j = 0;
        for (; j < name.size(); ++j) {
            char16_t c = name[j].unicode();
            if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
            if (key[j].unicode() != c) break;
        }
        if (j == name.size()) return i;
    }
    return -1;
}

bool HeaderMap::Exists(const QString& name) const {
    return find(name) >= 0;
}

std::optional<QString> HeaderMap::Value(const QString& name) const {
    const qsizetype at = find(name);
    if (at < 0 || !items_[at].HasValue) return std::nullopt;
    return items_[at].Value;
}

} // namespace service::http
