#pragma once
// The printing backend of the workstation: printers as CUPS lists them,
// documents painted by Qt Print Support, raw jobs through libcups. The CUPS
// server is the one libcups finds (CUPS_SERVER, client.conf, the local one).
#include "platform/printing/Printing.h"

namespace platform::printing {

class CupsPrinting : public Printing {
public:
    QStringList installedPrinters() override;
    QString defaultPrinter() override;
    void printDocument(const document::RenderedDocument& doc, const QString& printerName, int copies,
                       const QString& title) override;
    void printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) override;
    PageGeometry pageGeometry(const QString& printerName) override;
};

} // namespace platform::printing
