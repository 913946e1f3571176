/*
 * Lookups over the placed items of a rendered document, by object name or by page. Each one scans
 * pages, then items, in placement order, so with duplicate names the first match wins. find serves
 * textOf and hasItem, and allText is built from pageTexts.
 */
#include "platform/document/RenderedDocument.h"

namespace platform::document {

const PlacedItem* RenderedDocument::find(const QString& name, int page) const {
    for (int p = 0; p < pages.size(); ++p) {
        // A page past the last one skips every page, so find returns null.
        if (page >= 0 && p != page) continue;
        for (const PlacedItem& item : pages[p].items)
            if (item.name == name) return &item;
    }
    return nullptr;
}

QString RenderedDocument::textOf(const QString& name, int page) const {
    const PlacedItem* item = find(name, page);
    return item ? item->text : QString();
}

QStringList RenderedDocument::textsOf(const QString& name) const {
    QStringList out;
    for (const RenderedPage& p : pages)
        for (const PlacedItem& item : p.items)
            if (item.name == name) out << item.text;
    return out;
}

QStringList RenderedDocument::pageTexts(int page) const {
    QStringList out;
    if (page < 0 || page >= pages.size()) return out;
    // Only Text items count, so barcode data and anonymous shapes never reach allText.
    for (const PlacedItem& item : pages[page].items)
        if (item.kind == ItemKind::Text) out << item.text;
    return out;
}

QString RenderedDocument::allText() const {
    QStringList out;
    for (int p = 0; p < pages.size(); ++p)
        out << pageTexts(p);
    return out.join('\n');
}

bool RenderedDocument::hasItem(const QString& name) const {
    return find(name) != nullptr;
}

} // namespace platform::document
