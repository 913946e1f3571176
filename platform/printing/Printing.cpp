/*
 * Holds the process-wide backend pointer and the base class's defaults; with no backend installed,
 * printing() uses a CUPS backend built on first use.
 */
#include "platform/printing/Printing.h"

#include "platform/printing/CupsPrinting.h"
#include "platform/printing/Printer.h"

namespace platform::printing {
namespace {

Printing* installed = nullptr;

Printing& cupsBackend() {
    static CupsPrinting backend;
    return backend;
}

} // namespace

PageGeometry defaultPageGeometry() {
    const QSizeF a4(210.0, 297.0);
    return PageGeometry{a4, QRectF(QPointF(0, 0), a4)};
}

void Printing::printPdf(const document::RenderedDocument& doc, const QByteArray& pdf, const QString& printerName,
                        int copies, const QString& title) {
    Q_UNUSED(pdf);
    // The PDF is dropped: a backend that does not override printPdf renders the document itself.
    printDocument(doc, printerName, copies, title);
}

PageGeometry Printing::pageGeometry(const QString&) {
    return defaultPageGeometry();
}

Printing& printing() {
    return installed ? *installed : cupsBackend();
}

void setPrinting(Printing* backend) {
    installed = backend;
}

// Keeping the previous pointer lets nested scopes restore in reverse order; the reset drops a
// chosen printer and any unfinished drawing across the switch.
ScopedPrinting::ScopedPrinting(Printing& backend) : previous_(installed) {
    installed = &backend;
    printer().reset();
}

ScopedPrinting::~ScopedPrinting() {
    installed = previous_;
    printer().reset();
}

} // namespace platform::printing
