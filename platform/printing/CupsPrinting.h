#pragma once
// The printing backend of the workstation: printers as CUPS lists them,
// documents sent as the PDF of platform/document and raw jobs, both through
// libcups. The CUPS server is the one libcups finds (CUPS_SERVER,
// client.conf, the local one). The list of destinations is asked once and
// kept: asked again when a job fails, when a printer is named that the list
// does not hold, after kDestinationsMaxAgeMs, or on refreshPrinters().
#include "platform/printing/Printing.h"

#include <QElapsedTimer>
#include <QHash>

struct cups_dest_s;
struct cups_option_s;
struct _cups_dinfo_s;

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

    CupsPrinting() = default;
    ~CupsPrinting() override;
    CupsPrinting(const CupsPrinting&) = delete;
    CupsPrinting& operator=(const CupsPrinting&) = delete;

private:
    struct Destination; // a queue of the list and, once a job went to it, its attributes
    void ensureDestinations();
    void forgetDestinations();
    // The installed list, asked again first when `name` is not on it.
    QStringList printersHolding(const QString& name);
    // The queue's entry of the list with its attributes, asked of CUPS on the
    // queue's first job after the list was asked: libcups's cupsCreateJob
    // would ask both again for every job.
    Destination destination(const QString& name);
    void send(const QString& name, const QByteArray& bytes, const char* format, int optionCount,
              cups_option_s* options, const QString& title);

    QStringList printers_;
    QString default_;
    QElapsedTimer asked_;
    cups_dest_s* dests_ = nullptr;
    int destCount_ = 0;
    QHash<QString, struct _cups_dinfo_s*> infos_;
};

} // namespace platform::printing
