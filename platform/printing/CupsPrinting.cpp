/*
 * Prints through CUPS. The destination list is read with cupsGetDests2 and kept for
 * kDestinationsMaxAgeMs, together with the queue names and default printer taken from it; each
 * queue's destination info is copied once and cached by name. Any CUPS failure invalidates the
 * list so the next call reads it again, and then throws a ComError. printPdf resolves the printer,
 * builds copies, media and orientation options and passes the bytes to send, which creates a job,
 * streams the data in 64 KiB chunks and finishes it. printRaw sends its bytes unchanged to a raw
 * queue.
 */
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

// Every failure here becomes a ComError with kPrinterError and kPrintingSource; this never
// returns.
[[noreturn]] void fail(const QString& what) {
    throw common::ComError(kPrinterError, what, QString::fromLatin1(kPrintingSource));
}

QString lastCupsError() {
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

// Both pointers are borrowed from dests_ and infos_ and stay valid only until forgetDestinations
// frees them, which the next stale ensureDestinations does.
struct CupsPrinting::Destination {
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
};

CupsPrinting::~CupsPrinting() {
    forgetDestinations();
}

// Each cached info is freed before the destination list it was copied from; with nothing held, a
// count of 0 and a null list are passed to cupsFreeDests.
void CupsPrinting::forgetDestinations() {
    for (cups_dinfo_t* info : std::as_const(infos_))
        cupsFreeDestInfo(info);
    infos_.clear();
    cupsFreeDests(destCount_, dests_);
    dests_ = nullptr;
    destCount_ = 0;
}

void CupsPrinting::ensureDestinations() {
    // The list is read again when it was never read, was invalidated by refreshPrinters, or is
    // older than the maximum age.
    if (asked_.isValid() && asked_.elapsed() < kDestinationsMaxAgeMs) return;
    forgetDestinations();
    destCount_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_);
    printers_.clear();
    default_.clear();
    for (int i = 0; i < destCount_; ++i) {
        if (dests_[i].instance) continue; // instances are option sets of a queue, not printers
        const QString name = QString::fromUtf8(dests_[i].name);
        printers_ << name;
        // default_ stays empty when no queue is marked as the default.
        if (dests_[i].is_default) default_ = name;
    }
    asked_.start();
}

CupsPrinting::Destination CupsPrinting::destination(const QString& name) {
    ensureDestinations();
    const QByteArray queue = name.toUtf8();
    Destination found;
    // A null instance selects the queue itself, not one of its option sets.
    found.dest = cupsGetDest(queue.constData(), nullptr, destCount_, dests_);
    if (!found.dest) fail(QStringLiteral("Printer \"%1\" is not installed").arg(name));
    // Null when this queue's info has not been copied yet.
    found.info = infos_.value(name);
    if (!found.info) {
        found.info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, found.dest);
        if (!found.info) {
            const QString reason = lastCupsError();
            // The list is invalidated before throwing, because a queue that does not answer may
            // have been removed since the last read.
            refreshPrinters();
            fail(QStringLiteral("Printer \"%1\" does not answer: %2").arg(name, reason));
        }
        infos_.insert(name, found.info);
    }
    return found;
}

void CupsPrinting::send(const QString& name, const QByteArray& bytes, const char* format, int optionCount,
                        cups_option_t* options, const QString& title) {
    const Destination target = destination(name);
    const QByteArray jobTitle = title.toUtf8();
    int job = 0;
    // A status above IPP_STATUS_OK_EVENTS_COMPLETE is an error; a job id of 0 also means no job
    // was created.
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, target.dest, target.info, &job, jobTitle.constData(), optionCount,
                          options) > IPP_STATUS_OK_EVENTS_COMPLETE ||
        job == 0) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(name, reason));
    }
    // The reason is read first, because the later CUPS calls overwrite the last error. The open
    // document request is closed, the job is cancelled and the error is thrown.
    auto abandon = [&](const QString& what) {
        const QString reason = lastCupsError();
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, target.dest, target.info);
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, target.dest, job);
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\": %2: %3").arg(name, what, reason));
    };
    // The final 1 marks this as the job's last document; no options are sent for the document
    // itself.
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, target.dest, target.info, job, jobTitle.constData(), format, 0,
                              nullptr, 1) != HTTP_STATUS_CONTINUE)
        abandon(QStringLiteral("the job could not be started"));
    constexpr qsizetype chunk = 64 * 1024;
    // For 150 KiB of data the chunks are 64, 64 and 22 KiB.
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const size_t length = size_t(qMin(chunk, bytes.size() - at));
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData() + at, length) != HTTP_STATUS_CONTINUE)
            abandon(QStringLiteral("the job's data could not be sent"));
    }
    // Finishing returns the job's status, checked against the same error threshold as job
    // creation.
    if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, target.dest, target.info) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString reason = lastCupsError();
        refreshPrinters();
        fail(QStringLiteral("Printer \"%1\" did not accept the job: %2").arg(name, reason));
    }
}

void CupsPrinting::refreshPrinters() {
    asked_.invalidate();
}

// An unknown name forces one fresh read, so a queue added since the last read is found without
// waiting for the list to age. The returned list may still lack the name.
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
    // default_ is current here, because printersHolding has just called ensureDestinations.
    const QString name = resolveDocumentPrinter(installed, default_, printerName);
    // The name is resolved first so the message names the printer the job would have gone to.
    if (pdf.isEmpty()) fail(QStringLiteral("Printer \"%1\": the document could not be made").arg(name));

    // The page size travels with the job as well as in the PDF, so a driver
    // that picks paper by the job's media takes the right sheet.
    const QSizeF size = doc.pageSizeMm.isEmpty() ? QSizeF(210, 297) : doc.pageSizeMm;
    const bool landscape = size.width() > size.height();
    // Media sizes are matched upright, so a landscape page is transposed and orientation is
    // requested separately.
    const QSizeF upright = landscape ? size.transposed() : size;
    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    // pwgMediaForSize takes hundredths of a millimetre: 210 by 297 mm becomes 21000 by 29700. With
    // no matching size, no media option is sent.
    if (pwg_media_t* media = pwgMediaForSize(int(std::lround(upright.width() * 100)),
                                             int(std::lround(upright.height() * 100))))
        optionCount = cupsAddOption("media", media->pwg, optionCount, &options);
    if (landscape) optionCount = cupsAddOption("orientation-requested", "4", optionCount, &options);

    // The options are freed on both paths; the rethrow passes the ComError from send on unchanged.
    try {
        send(name, pdf, CUPS_FORMAT_PDF, optionCount, options, title);
    } catch (...) {
        cupsFreeOptions(optionCount, options);
        throw;
    }
    cupsFreeOptions(optionCount, options);
}

void CupsPrinting::printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) {
    // Unlike printPdf, the name is used as given, with no fallback to the default printer.
    requireRawQueue(printersHolding(printerName), printerName);
    if (bytes.isEmpty()) fail(QStringLiteral("The raw job for \"%1\" is empty").arg(printerName));
    send(printerName, bytes, CUPS_FORMAT_RAW, 0, nullptr, title);
}

PageGeometry CupsPrinting::pageGeometry(const QString& printerName) {
    // An empty name, or one Qt does not know, gives the default geometry.
    if (printerName.isEmpty() || QPrinterInfo::printerInfo(printerName).isNull())
        return defaultPageGeometry();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    const QPageLayout layout = printer.pageLayout();
    if (!layout.isValid()) return defaultPageGeometry();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    if (paper.isEmpty()) return defaultPageGeometry();
    // An empty printable area is taken to be the whole sheet.
    return PageGeometry{paper.size(), printable.isEmpty() ? QRectF(QPointF(0, 0), paper.size()) : printable};
}

} // namespace platform::printing
