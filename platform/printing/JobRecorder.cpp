/*
 * Records each print call as a RecordedJob instead of sending it, choosing the printer with the
 * same PrinterChoice rules the CUPS backend uses, so fall-backs and raised errors match.
 */
#include "platform/printing/JobRecorder.h"

#include "platform/printing/PrinterChoice.h"

namespace platform::printing {

JobRecorder::JobRecorder() : JobRecorder({QStringLiteral("PDF")}, QStringLiteral("PDF")) {}

JobRecorder::JobRecorder(const QStringList& installed, const QString& defaultPrinter)
    : installed_(installed), default_(defaultPrinter), geometry_(defaultPageGeometry()) {}

// Matches the resolved printer, so a job that fell back to the default is listed under the
// default, not under the name that was asked for.
QList<RecordedJob> JobRecorder::jobsFor(const QString& printer) const {
    QList<RecordedJob> out;
    for (const RecordedJob& job : jobs_)
        if (job.printer == printer) out.append(job);
    return out;
}

void JobRecorder::printDocument(const document::RenderedDocument& doc, const QString& printerName, int copies,
                                const QString& title) {
    requireCopies(copies);
    RecordedJob job;
    job.kind = JobKind::Document;
    // Raises before anything is appended when the name matches nothing and there is no default.
    job.printer = resolveDocumentPrinter(installed_, default_, printerName);
    job.requestedPrinter = printerName;
    job.title = title;
    job.copies = copies;
    job.document = doc;
    jobs_.append(job);
}

void JobRecorder::printPdf(const document::RenderedDocument& doc, const QByteArray& pdf, const QString& printerName,
                           int copies, const QString& title) {
    printDocument(doc, printerName, copies, title);
    // printDocument appended this job last; if it raised, this line is never reached and no job is
    // kept.
    jobs_.last().pdf = pdf;
}

void JobRecorder::printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) {
    requireRawQueue(installed_, printerName);
    RecordedJob job;
    job.kind = JobKind::Raw;
    // No fall-back here: requireRawQueue has already raised unless the name is installed.
    job.printer = printerName;
    job.requestedPrinter = printerName;
    job.title = title;
    job.bytes = bytes;
    jobs_.append(job);
}

PageGeometry JobRecorder::pageGeometry(const QString&) {
    return geometry_;
}

} // namespace platform::printing
