#pragma once
// The printing backend of the workstation: printers as CUPS lists them,
// documents sent as the PDF of platform/document and raw jobs, both through
// libcups. The CUPS server is the one libcups finds (CUPS_SERVER,
// client.conf, the local one). The list of destinations is asked once and
// kept: asked again when a job fails, when a printer is named that the list
// does not hold, after kDestinationsMaxAgeMs, or on refreshPrinters().
#include "platform/printing/Printing.h"

#include <QElapsedTimer>

namespace platform::printing {

class CupsPrinting : public Printing {
public:
    QStringList installedPrinters() override;
    QString defaultPrinter() override;
    void printDocument(const document::RenderedDocument& doc, const QString& printerName, int copies,
                       const QString& title) override;
    void printPdf(const document::RenderedDocument& doc, const QByteArray& pdf, const QString& printerName,
                  int copies, const QString& title) override;
    void printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) override;
    PageGeometry pageGeometry(const QString& printerName) override;
    void refreshPrinters() override;

    // An administrator's change (a new default printer) is seen within this time.
    static constexpr qint64 kDestinationsMaxAgeMs = 30000;

private:
    void ensureDestinations();
    // The installed list, asked again first when `name` is not on it.
    QStringList printersHolding(const QString& name);

    QStringList printers_;
    QString default_;
    QElapsedTimer asked_;
};

} // namespace platform::printing
