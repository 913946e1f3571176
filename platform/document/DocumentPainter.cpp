/*
 * Paints a rendered document's millimetre layout onto any QPainter by scaling each item's
 * rectangle into a device rectangle, and builds PDF files and page images on top of that painting.
 * paintPage is the shared path: renderPageImage paints into a white image sized from the page and
 * the resolution, while writePdf takes its bytes from documentPdf and stores them through
 * QSaveFile. Text is laid out in text units by the same layoutText call the PDF writer uses, so
 * its line breaks do not depend on the device.
 */
#include "platform/document/DocumentPainter.h"

#include "platform/document/PdfWriter.h"
#include "platform/document/TextMetrics.h"

#include <QSaveFile>

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextOption>

namespace platform::document {
namespace {

// The pixel size never goes below 1, so a tiny point size on a coarse device still gives a usable
// font; callers pass the vertical device units per millimetre as pxPerMm.
QFont makeFont(const FontSpec& spec, double pxPerMm) {
    QFont font(spec.family);
    // Point sizes are physical: convert to pixels of the target so that the
    // layout measured in millimetres holds on every device.
    font.setPixelSize(qMax(1, int(std::lround(pointsToMm(spec.pointSize) * pxPerMm))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

// Draws the text with the lines the layout measured (TextMetrics), scaled from text
// units to the device, so the wrap does not change with the resolution.
void drawText(QPainter& painter, const PlacedItem& item, const QRectF& r, double sx, double sy) {
    // Lays the text out at the item's width in millimetres with the same call the PDF writer
    // makes, so the screen, the printer and the PDF break lines alike; top is the vertical offset
    // the alignment asks for.
    const auto layout = layoutText(item.text, item.font, item.rect.width(), item.wrap, item.align);
    const double top = textTopMm(*layout, item.rect.height(), item.align);
    painter.save();
    painter.translate(r.topLeft());
    // Device units per millimetre divided by text units per millimetre turns the layout's text
    // units into device units.
    painter.scale(sx / kTextUnitsPerMm, sy / kTextUnitsPerMm);
    painter.setPen(item.color);
    layout->draw(&painter, QPointF(0, top * kTextUnitsPerMm));
    painter.restore();
}

} // namespace

void paintPage(QPainter& painter, const RenderedDocument& doc, int page, const QRectF& target) {
    // An out-of-range page or an empty page size paints nothing; the size check also keeps the
    // scales below from dividing by zero.
    if (page < 0 || page >= doc.pages.size() || doc.pageSizeMm.isEmpty()) return;
    // sx and sy are device units per millimetre: a 210 mm page in an 840-unit wide target gives sx
    // 4, so an item at x 10 mm lands 40 units right of target.left().
    const double sx = target.width() / doc.pageSizeMm.width();
    const double sy = target.height() / doc.pageSizeMm.height();
    auto map = [&](const QRectF& r) {
        return QRectF(target.left() + r.left() * sx, target.top() + r.top() * sy, r.width() * sx,
                      r.height() * sy);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are painted in list order, so later items cover earlier ones.
    for (const PlacedItem& item : doc.pages[page].items) {
        const QRectF r = map(item.rect);
        switch (item.kind) {
        case ItemKind::Text: {
            painter.setPen(item.color);
            drawText(painter, item, r, sx, sy);
            break;
        }
        case ItemKind::Line: {
            QPen pen(item.color);
            // Pen widths in millimetres scale with the vertical factor and never drop below half a
            // device unit, so hairlines stay visible.
            pen.setWidthF(qMax(0.5, item.penWidth * sy));
            painter.setPen(pen);
            painter.drawLine(
                QPointF(target.left() + item.line.x1() * sx, target.top() + item.line.y1() * sy),
                QPointF(target.left() + item.line.x2() * sx, target.top() + item.line.y2() * sy));
            break;
        }
        case ItemKind::Box: {
            QPen pen(item.color);
            pen.setWidthF(qMax(0.5, item.penWidth * sy));
            painter.setPen(pen);
            // A filled box uses its outline colour as the fill; the brush is cleared afterwards so
            // later items are not filled.
            painter.setBrush(item.filled ? QBrush(item.color) : Qt::NoBrush);
            painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ItemKind::Picture:
            if (!item.image.isNull()) painter.drawImage(r, item.image);
            break;
        case ItemKind::Barcode: {
            if (item.modules.isEmpty()) break;
            QRectF bars = r;
            // With the caption shown, the bars take the top three quarters of the item and the
            // text takes the rest.
            if (item.showBarcodeText) bars.setHeight(r.height() * 0.75);
            const double w = bars.width() / item.modules.size();
            // Antialiasing is off while the bars are filled so that neighbouring bars meet without
            // blended seams, and it is turned back on for the items that follow.
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (int i = 0; i < item.modules.size(); ++i)
                if (item.modules[i])
                    painter.fillRect(QRectF(bars.left() + i * w, bars.top(), w, bars.height()), item.color);
            painter.setRenderHint(QPainter::Antialiasing, true);
            if (item.showBarcodeText) {
                painter.setPen(item.color);
                // The caption font takes sy as pixels per millimetre; unlike drawText, this text
                // is drawn directly by the painter and not through the measured layout.
                painter.setFont(makeFont(item.font, sy));
                painter.drawText(QRectF(r.left(), bars.bottom(), r.width(), r.height() - bars.height()),
                                 Qt::AlignHCenter | Qt::AlignTop, item.text);
            }
            break;
        }
        }
    }
    painter.restore();
}

// An empty PDF returns false without touching the file; QSaveFile replaces the target only on
// commit, so a failed write leaves any earlier file as it was.
bool writePdf(const RenderedDocument& doc, const QString& path) {
    const QByteArray pdf = documentPdf(doc);
    QSaveFile file(path);
    return !pdf.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
}

// The image is the page size in millimetres times pixels per millimetre, at least one pixel each
// way, and is filled white first, so an invalid page index yields a blank white image.
QImage renderPageImage(const RenderedDocument& doc, int page, int dpi) {
    const double pxPerMm = dpi / kMmPerInch;
    QImage image(qMax(1, int(doc.pageSizeMm.width() * pxPerMm)),
                 qMax(1, int(doc.pageSizeMm.height() * pxPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

} // namespace platform::document
