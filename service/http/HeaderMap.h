#pragma once
// The request's headers: one item per header, keyed by the upper-cased name
// so that lookups ignore case, iterated in the order the items were added. A
// repeated header replaces the earlier one and moves to the end. A header line
// without ":" gives an item with the name only, which reads as absent.
#include <QList>
#include <QString>
#include <optional>

namespace service::http {

struct HeaderItem {
    QString Name;  // as received, trailing blanks removed
    QString Value; // leading blanks removed; empty when HasValue is false
    bool HasValue = true;
};

class HeaderMap {
public:
    // Adds (or replaces) the item under the upper-cased name.
    void Add(const QString& name, const QString& value);
    // Adds (or replaces) an item that has a name only.
    void AddNameOnly(const QString& name);

    // True when an item of that name exists, with or without a value.
    bool Exists(const QString& name) const;
    // The value of the header; nothing when absent or when the item has a name only.
    std::optional<QString> Value(const QString& name) const;

    const QList<HeaderItem>& Items() const { return items_; }
    qsizetype Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.isEmpty(); }
    void Clear() { items_.clear(), keys_.clear(); }

private:
    void put(HeaderItem item);
    qsizetype find(const QString& name) const; // any case

    QList<HeaderItem> items_;
    QList<QString> keys_; // upper-cased names, parallel to items_
};

} // namespace service::http
