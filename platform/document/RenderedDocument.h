#pragma once
// The rendered document: what a report template or a printer-drawn ticket
// becomes before it reaches a printer, a PDF or the preview. Pages of placed
// items, positioned in millimetres from the top-left corner of the page.
// Tests read it instead of parsing printer output.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace platform::document {

struct FontSpec {
    QString family = QStringLiteral("Tahoma");
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

enum class ItemKind { Text, Line, Box, Picture, Barcode };

struct PlacedItem {
    ItemKind kind = ItemKind::Text;
    QString name;    // object name in its template (empty for anonymous items)
    QString section; // section the item was laid out in
    QRectF rect;     // millimetres; for a line, its bounding box
    QString text;    // Text: the shown text; Barcode: the encoded data
    FontSpec font;
    int align = 0x0001 | 0x0020; // Qt::AlignLeft | Qt::AlignTop
    bool wrap = false;
    QLineF line;           // Line: end points in millimetres
    double penWidth = 0.2; // Line, Box: millimetres
    bool filled = false;   // Box: filled with the pen colour
    QColor color = Qt::black;
    QImage image;       // Picture
    QByteArray modules; // Barcode: one byte per module, 1 = bar, 0 = space
    bool showBarcodeText = false;
};

struct RenderedPage {
    QList<PlacedItem> items;
};

struct RenderedDocument {
    QString title;     // job title: the template name or the ticket kind
    QSizeF pageSizeMm; // width and height of a page as printed (orientation applied)
    bool landscape = false;
    QList<RenderedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Text of the first item with this name (on the given page, or on any page
    // when page < 0); a null QString when there is none.
    QString textOf(const QString& name, int page = -1) const;
    // Texts of every item with this name, in page and placement order.
    QStringList textsOf(const QString& name) const;
    // Texts of every text item of a page, in placement order.
    QStringList pageTexts(int page) const;
    // All text of the document, items joined by "\n" (for quick containment checks).
    QString allText() const;
    bool hasItem(const QString& name) const;
    const PlacedItem* find(const QString& name, int page = -1) const;
};

constexpr double kMmPerInch = 25.4;
constexpr double kTwipsPerInch = 1440.0;
inline double twipsToMm(double twips) {
    return twips * kMmPerInch / kTwipsPerInch;
}
inline double mmToTwips(double mm) {
    return mm * kTwipsPerInch / kMmPerInch;
}
inline double pointsToMm(double pt) {
    return pt * kMmPerInch / 72.0;
}

} // namespace platform::document
