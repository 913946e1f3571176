/*
 * Implements the printer-choice rules shared by the backends and the drawing printer: exact name
 * lookup, the document fall-back to the default, and the checks that raise common::ComError.
 */
#include "platform/printing/PrinterChoice.h"

#include "common/error/ComError.h"
#include "platform/printing/Printing.h"

#include <QDebug>

namespace platform::printing {

QString findInstalledPrinter(const QStringList& installed, const QString& name) {
    // An empty name never matches, even an installed printer whose name is empty.
    if (name.isEmpty()) return {};
    for (const QString& device : installed)
        if (device == name) return device;
    return {};
}

QString resolveDocumentPrinter(const QStringList& installed, const QString& defaultPrinter,
                               const QString& requested) {
    const QString found = findInstalledPrinter(installed, requested);
    if (!found.isEmpty()) return found;
    // The default is not checked against the installed list; it is returned as the backend gives
    // it.
    if (defaultPrinter.isEmpty())
        throw common::ComError(
            kPrinterError,
            requested.isEmpty()
                ? QStringLiteral("No printer is installed and no printer was named")
                : QStringLiteral("Printer \"%1\" is not installed and there is no default printer")
                      .arg(requested),
            QString::fromLatin1(kPrintingSource));
    if (requested.isEmpty())
        qWarning().noquote() << "printing: no printer named, using the default printer" << defaultPrinter;
    else
        qWarning().noquote() << "printing: printer" << requested
                             << "is not installed, using the default printer" << defaultPrinter;
    // For example, installed {"A", "B"}, default "B" and requested "C" log the substitution and
    // return "B".
    return defaultPrinter;
}

void requireRawQueue(const QStringList& installed, const QString& requested) {
    // Raw jobs have no default fall-back: an empty or unknown name raises kPrinterError.
    if (requested.isEmpty())
        throw common::ComError(kPrinterError, QStringLiteral("No printer was named for the raw job"),
                               QString::fromLatin1(kPrintingSource));
    if (findInstalledPrinter(installed, requested).isEmpty())
        throw common::ComError(kPrinterError, QStringLiteral("Printer \"%1\" does not exist").arg(requested),
                               QString::fromLatin1(kPrintingSource));
}

void requireCopies(int copies) {
    // Zero or negative counts raise kInvalidCall, not kPrinterError.
    if (copies < 1)
        throw common::ComError(common::kInvalidCall,
                               QStringLiteral("A print job needs at least one copy, not %1").arg(copies),
                               QString::fromLatin1(kPrintingSource));
}

} // namespace platform::printing
