#include "platform/printing/CupsPrinting.h"

#include "common/error/ComError.h"
#include "platform/document/PdfWriter.h"
#include "platform/printing/PrinterChoice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cmath>

namespace platform::printing {
namespace {

[[noreturn]] void fail(const QString& what) {
    throw common::ComError(kPrinterError, what, QString::fromLatin1(kPrintingSource));
}

QString lastCupsError() {
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

void CupsPrinting::ensureDestinations() {
    if (asked_.isValid() && asked_.elapsed() < kDestinationsMaxAgeMs) return;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    printers_.clear();
    default_.clear();
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance) continue; // instances are option sets of a queue, not printers
        const QString name = QString::fromUtf8(dests[i].name);
        printers_ << name;
        if (dests[i].is_default) default_ = name;
    }
    cupsFreeDests(count, dests);
    asked_.start();
}

void CupsPrinting::refreshPrinters() {
    asked_.invalidate();
}

QStringList CupsPrinting::printersHolding(const QString& name) {
    ensureDestinations();
    if (!name.isEmpty() && !printers_.contains(name)) {
        refreshPrinters();
        ensureDestinations();
    }
    return printers_;
}

QStringList CupsPrinting::installedPrinters() {
    ensureDestinations();
    return printers_;
}

QString CupsPrinting::defaultPrinter() {
    ensureDestinations();
    return default_;
}

void CupsPrinting::printDocument(const document::RenderedDocument& doc, const QString& printerName,
                                 int copies, const QString& title) {
    printPdf(doc, document::documentPdf(doc), printerName, copies, title);
}

void CupsPrinting::printPdf(const document::RenderedDocument& doc, const QByteArray& pdf,
                            const QString& printerName, int copies, const QString& title) {
    requireCopies(copies);
    const QStringList installed = printersHolding(printerName);
    const QString name = resolveDocumentPrinter(installed, default_, printerName);
    if (pdf.isEmpty()) fail(QStringLiteral("Printer \"%1\": the document could not be made").arg(name));

    // The page size travels with the job as well as in the PDF, so a driver
    // that picks paper by the job's media takes the right sheet.
    const QSizeF size = doc.pageSizeMm.isEmpty() ? QSizeF(210, 297) : doc.pageSizeMm;
    const bool landscape = size.width() > size.height();
    const QSizeF upright = landscape ? size.transposed() : size;
    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    if (pwg_media_t* media = pwgMediaForSize(int(std::lround(upright.width() * 100)),
                                             int(std::lround(upright.height() * 100))))
        optionCount = cupsAddOption("media", media->pwg, optionCount, &options);
    if (landscape) optionCount = cupsAddOption("orientation-requested", "4", optionCount, &options);

    const QByteArray queue = name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(name, reason));
    }
    auto abandon = [&](const QString& what) {
        const QString reason = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\": %2: %3").arg(name, what, reason));
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("the job could not be started"));
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) != HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("the job's data could not be sent"));
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" did not accept the job: %2").arg(name, reason));
    }
}

void CupsPrinting::printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) {
    requireRawQueue(printersHolding(printerName), printerName);
    if (bytes.isEmpty()) fail(QStringLiteral("The raw job for \"%1\" is empty").arg(printerName));
    const QByteArray queue = printerName.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(printerName, reason));
    }
    auto abandon = [&](const QString& what) {
        const QString reason = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\": %2: %3").arg(printerName, what, reason));
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, jobTitle.constData(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("the job could not be started"));
    constexpr qsizetype chunk = 64 * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const size_t length = size_t(qMin(chunk, bytes.size() - at));
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData() + at, length) != HTTP_STATUS_CONTINUE)
            abandon(QStringLiteral("the job's data could not be sent"));
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" did not accept the job: %2").arg(printerName, reason));
    }
}

PageGeometry CupsPrinting::pageGeometry(const QString& printerName) {
    if (printerName.isEmpty() || QPrinterInfo::printerInfo(printerName).isNull())
        return defaultPageGeometry();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    const QPageLayout layout = printer.pageLayout();
    if (!layout.isValid()) return defaultPageGeometry();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    if (paper.isEmpty()) return defaultPageGeometry();
    return PageGeometry{paper.size(), printable.isEmpty() ? QRectF(QPointF(0, 0), paper.size()) : printable};
}

} // namespace platform::printing
