#include "platform/printing/CupsPrinting.h"

#include "common/error/ComError.h"
#include "platform/document/DocumentPainter.h"
#include "platform/printing/PrinterChoice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace platform::printing {
namespace {

[[noreturn]] void fail(const QString& what) {
    throw common::ComError(kPrinterError, what, QString::fromLatin1(kPrintingSource));
}

QString lastCupsError() {
    return QString::fromUtf8(cupsLastErrorString());
}

bool cupsFailed() {
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

QStringList CupsPrinting::installedPrinters() {
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrinting::defaultPrinter() {
    return QPrinterInfo::defaultPrinterName();
}

void CupsPrinting::printDocument(const document::RenderedDocument& doc, const QString& printerName,
                                 int copies, const QString& title) {
    requireCopies(copies);
    const QString name = resolveDocumentPrinter(installedPrinters(), defaultPrinter(), printerName);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    if (!printer.isValid()) fail(QStringLiteral("Printer \"%1\" cannot be opened").arg(name));
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("printvb"));
    printer.setFullPage(true);
    printer.setCopyCount(copies);
    // QPageSize keeps sizes upright; a landscape page is the upright size turned.
    const QSizeF size = doc.pageSizeMm.isEmpty() ? QSizeF(210, 297) : doc.pageSizeMm;
    const bool landscape = size.width() > size.height();
    const QSizeF upright = landscape ? size.transposed() : size;
    QPageLayout layout(QPageSize(upright, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
    // Documents place everything themselves, relative to the paper's corner;
    // a printer's own margins must not refuse or shift them.
    layout.setMode(QPageLayout::FullPageMode);
    if (!printer.setPageLayout(layout))
        fail(QStringLiteral("Printer \"%1\" does not take pages of %2 x %3 mm")
                 .arg(name)
                 .arg(size.width())
                 .arg(size.height()));

    QPainter painter;
    if (!painter.begin(&printer)) fail(QStringLiteral("Printer \"%1\" cannot start a job").arg(name));
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF target(0, 0, paper.width(), paper.height());
    const int pages = qMax(1, doc.pageCount());
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage())
            fail(QStringLiteral("Printer \"%1\" cannot start a new page").arg(name));
        document::paintPage(painter, doc, page, target);
    }
    // Qt hands the finished job to CUPS inside end() and keeps CUPS's answer
    // to itself; libcups still holds it, so a refused job does not pass for printed.
    if (!painter.end()) fail(QStringLiteral("Printer \"%1\" could not finish the job").arg(name));
    if (cupsFailed()) fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(name, lastCupsError()));
}

void CupsPrinting::printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) {
    requireRawQueue(installedPrinters(), printerName);
    if (bytes.isEmpty()) fail(QStringLiteral("The raw job for \"%1\" is empty").arg(printerName));
    const QByteArray queue = printerName.toUtf8();
    const QByteArray jobTitle = title.toUtf8();

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0)
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(printerName, lastCupsError()));
    auto abandon = [&](const QString& what) {
        const QString reason = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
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
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        fail(QStringLiteral("Printer \"%1\" did not accept the job: %2").arg(printerName, lastCupsError()));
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
