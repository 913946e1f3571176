#pragma once
// The rendered document as one PDF 1.4 file, written by our own writer: the
// document already knows where every glyph, line, box and picture goes, so the
// writer only has to put them down. Each font face is embedded whole, from
// bytes prepared once per process (the compressed font program and its glyph
// widths), where Qt's engine subsets and compresses every face anew for every
// document. Text stays extractable (a ToUnicode map per face).
#include "platform/document/RenderedDocument.h"

#include <QByteArray>

namespace platform::document {

// The PDF of the document: our writer, or Qt's engine when our writer is
// switched off (PRINTVB_PDF_ENGINE=qt) or a face cannot be embedded (a font
// without TrueType outlines).
QByteArray documentPdf(const RenderedDocument& doc);

// The PDF as Qt's engine (QPdfWriter) writes it, at 300 dpi.
QByteArray qtDocumentPdf(const RenderedDocument& doc);

// Our writer only; an empty array when a face cannot be embedded.
QByteArray ownDocumentPdf(const RenderedDocument& doc);

// A number as the writer puts it in a page: fixed point, at most four
// decimals, no exponent, no trailing zeros ("12.5", "-0.25", "0").
QByteArray pdfNumber(double v);

// True unless PRINTVB_PDF_ENGINE=qt (read once per process).
bool ownPdfWriterEnabled();

} // namespace platform::document
