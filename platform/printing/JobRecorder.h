#pragma once
// An in-memory printing backend for tests of the layers above: it keeps every
// job instead of sending it, and answers with a printer list the test sets.
// Printer choice, the default-printer fall-back and the errors follow the
// CUPS backend, so a test sees where a job would have gone.
#include "platform/printing/Printing.h"

#include <QList>

namespace platform::printing {

enum class JobKind { Document, Raw };

struct RecordedJob {
    JobKind kind = JobKind::Document;
    QString printer;          // the printer the job went to (after the fall-back)
    QString requestedPrinter; // the name the caller gave
    QString title;
    int copies = 1;
    QByteArray bytes;                    // Raw jobs
    document::RenderedDocument document; // Document jobs
    QByteArray pdf;                      // Document jobs sent with their PDF (printPdf)
};

class JobRecorder : public Printing {
public:
    // By default one printer, "PDF", installed and default.
    JobRecorder();
    JobRecorder(const QStringList& installed, const QString& defaultPrinter);

    void setInstalledPrinters(const QStringList& names) { installed_ = names; }
    void setDefaultPrinter(const QString& name) { default_ = name; }
    void setPageGeometry(const PageGeometry& geometry) { geometry_ = geometry; }

    const QList<RecordedJob>& jobs() const { return jobs_; }
    QList<RecordedJob> jobsFor(const QString& printer) const;
    void clear() { jobs_.clear(); }

    QStringList installedPrinters() override { return installed_; }
    QString defaultPrinter() override { return default_; }
    void printDocument(const document::RenderedDocument& doc, const QString& printerName, int copies,
                       const QString& title) override;
    void printPdf(const document::RenderedDocument& doc, const QByteArray& pdf, const QString& printerName,
                  int copies, const QString& title) override;
    void printRaw(const QByteArray& bytes, const QString& printerName, const QString& title) override;
    PageGeometry pageGeometry(const QString& printerName) override;

private:
    QStringList installed_;
    QString default_;
    PageGeometry geometry_;
    QList<RecordedJob> jobs_;
};

} // namespace platform::printing
