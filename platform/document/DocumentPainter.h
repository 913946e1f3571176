#pragma once
// Paints rendered pages on any paint device: a QPrinter (CUPS), a QPdfWriter,
// an image for the preview or a PNG.
#include "platform/document/RenderedDocument.h"

#include <QImage>
#include <QPainter>

namespace platform::document {

// Paints one page into `target`, a rectangle in the painter's device
// coordinates that stands for the whole page (millimetres are scaled to it).
void paintPage(QPainter& painter, const RenderedDocument& doc, int page, const QRectF& target);

// Writes the whole document as a PDF file, one PDF page per page.
bool writePdf(const RenderedDocument& doc, const QString& path);

// Renders one page as an image at the given resolution (white background).
QImage renderPageImage(const RenderedDocument& doc, int page, int dpi = 110);

} // namespace platform::document
