#pragma once
// The printing interface every department prints through. The program uses
// the CUPS implementation; unit tests install the in-memory job recorder.
#include "platform/document/RenderedDocument.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace platform::printing {

// The paper a printer prints on by default and the part of it the printer can
// reach, both in millimetres from the paper's top-left corner.
struct PageGeometry {
    QSizeF paperMm;
    QRectF printableMm;
};

// A4 portrait with the whole sheet printable: what a printer that tells us
// nothing about its paper gets.
PageGeometry defaultPageGeometry();

class Printing {
public:
    virtual ~Printing() = default;
    // Device names of the installed printers, in the order CUPS lists them.
    virtual QStringList installedPrinters() = 0;
    // The default printer's device name, empty when there is none.
    virtual QString defaultPrinter() = 0;
    // One job: the document painted on the named printer, `copies` times.
    // An empty or unknown name goes to the default printer (logged). Raises
    // common::ComError when the job cannot be sent.
    virtual void printDocument(const document::RenderedDocument& doc, const QString& printerName, int copies,
                               const QString& title) = 0;
    // The same job with its PDF already made (document::documentPdf of `doc`):
    // the bytes sent are exactly `pdf`, so what is captured is what was
    // printed. The base sends the document through printDocument.
    virtual void printPdf(const document::RenderedDocument& doc, const QByteArray& pdf,
                          const QString& printerName, int copies, const QString& title);
    // Asks the printing system for its printers again at the next use (a
    // backend may keep the list between jobs). The base keeps nothing.
    virtual void refreshPrinters() {}
    // One raw job: the bytes sent unchanged (CUPS_FORMAT_RAW) to the named
    // queue. Raises common::ComError when the queue does not exist or the job fails.
    virtual void printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) = 0;
    // The default paper of the named printer; printer-drawn documents are laid
    // out on it. The base answers defaultPageGeometry().
    virtual PageGeometry pageGeometry(const QString& printerName);
};

// The process-wide printing backend (CUPS unless a test installed another).
Printing& printing();
// Installs a backend (not owned); nullptr restores the CUPS backend.
void setPrinting(Printing* backend);

// Installs a backend for the lifetime of a scope (a test) and restores the
// one before it afterwards; the drawing printer starts afresh on both ends.
class ScopedPrinting {
public:
    explicit ScopedPrinting(Printing& backend);
    ~ScopedPrinting();
    ScopedPrinting(const ScopedPrinting&) = delete;
    ScopedPrinting& operator=(const ScopedPrinting&) = delete;

private:
    Printing* previous_;
};

// Error number and source of every printing failure raised as common::ComError.
constexpr long kPrinterError = 482;
inline const char* const kPrintingSource = "Printer";

} // namespace platform::printing
