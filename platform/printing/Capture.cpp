/*
 * Keeps a copy of each printed or previewed document in the capture folder: a PDF and a JSON
 * record of its text and barcode objects and of the given rows. Both files share one base name,
 * built from the local time to the millisecond, a sequence number for this process and the
 * template name. The folder is process-wide state set by setCaptureDir, and an empty folder turns
 * capturing off. Each file goes to a ".part" name first and is then renamed into place.
 */
#include "platform/printing/Capture.h"

#include "platform/document/PdfWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform::printing {
namespace {

// A function-local static, so the folder is an empty string until setCaptureDir is called.
QString& folder() {
    static QString dir;
    return dir;
}

// Incremented once per capture in this process; its place in the file name keeps two captures in
// the same millisecond apart.
int sequence = 0;

// Template names come from the code, but a file name is built from them:
// keep letters, digits, "_" and "-" only.
QString fileSafe(const QString& name) {
    QString out;
    for (const QChar c : name)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' ? c : u'_';
    // An empty template name gives "document".
    return out.isEmpty() ? QStringLiteral("document") : out;
}

QString kindName(document::ItemKind kind) {
    switch (kind) {
    case document::ItemKind::Text:
        return QStringLiteral("text");
    case document::ItemKind::Barcode:
        return QStringLiteral("barcode");
    case document::ItemKind::Line:
        return QStringLiteral("line");
    case document::ItemKind::Box:
        return QStringLiteral("box");
    case document::ItemKind::Picture:
        return QStringLiteral("picture");
    }
    // Reached only for a value outside the enum; it gives an empty kind.
    return {};
}

QJsonArray objectsOf(const document::RenderedDocument& doc) {
    QJsonArray objects;
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const document::PlacedItem& item : doc.pages[p].items) {
            // Only texts and barcodes are recorded; lines, boxes and pictures appear only in the
            // PDF.
            if (item.kind != document::ItemKind::Text && item.kind != document::ItemKind::Barcode) continue;
            // Pages are numbered from 1 in the record.
            objects.append(QJsonObject{{QStringLiteral("page"), p + 1},
                                       {QStringLiteral("name"), item.name},
                                       {QStringLiteral("section"), item.section},
                                       {QStringLiteral("kind"), kindName(item.kind)},
                                       {QStringLiteral("text"), item.text}});
        }
    }
    return objects;
}

// Written under a temporary name and renamed, so a reader never sees half a
// file; not synced to disk (QSaveFile's fsync cost more than the document itself).
bool writeFile(const QString& path, const QByteArray& bytes) {
    const QString part = path + QStringLiteral(".part");
    QFile out(part);
    // If the file cannot be opened or is written short, the partial file is removed and any file
    // already at path is left as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        out.remove();
        return false;
    }
    out.close();
    // QFile::rename does not overwrite an existing file, so an older capture with this name is
    // removed first.
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        // The target has already been removed at this point, so a failed rename leaves neither
        // file.
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

void setCaptureDir(const QString& dir) {
    folder() = dir;
}

QString captureDir() {
    return folder();
}

void captureDocument(const document::RenderedDocument& doc, const QString& window,
                     const QString& templateName, const QString& printerOrPreview, const QJsonArray& rows,
                     const QByteArray& pdf) {
    const QString dir = folder();
    // Capturing is off: nothing is written and no PDF is made.
    if (dir.isEmpty()) return;
    if (!QDir().mkpath(dir)) {
        qWarning().noquote() << "capture: cannot create the folder" << dir;
        return;
    }
    // One timestamp serves both the file name and the record's "time", so the two always match.
    const QDateTime now = QDateTime::currentDateTime();
    const QString base = QDir(dir).filePath(QStringLiteral("%1-%2-%3")
                                                .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                                                .arg(++sequence)
                                                .arg(fileSafe(templateName)));
    // documentPdf can return an empty array; then no PDF file is written and a warning is logged.
    const QByteArray bytes = pdf.isEmpty() ? document::documentPdf(doc) : pdf;
    if (bytes.isEmpty() || !writeFile(base + QStringLiteral(".pdf"), bytes))
        qWarning().noquote() << "capture: cannot write" << base + QStringLiteral(".pdf");

    const QJsonObject record{
        {QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
        {QStringLiteral("window"), window},
        {QStringLiteral("template"), templateName},
        {QStringLiteral("printer"), printerOrPreview},
        {QStringLiteral("title"), doc.title},
        {QStringLiteral("pageCount"), doc.pageCount()},
        {QStringLiteral("pageSizeMm"), QJsonArray{doc.pageSizeMm.width(), doc.pageSizeMm.height()}},
        {QStringLiteral("objects"), objectsOf(doc)},
        {QStringLiteral("rows"), rows},
    };
    // The JSON is written even when the PDF could not be.
    if (!writeFile(base + QStringLiteral(".json"), QJsonDocument(record).toJson(QJsonDocument::Indented)))
        qWarning().noquote() << "capture: cannot write" << base + QStringLiteral(".json");
}

} // namespace platform::printing
