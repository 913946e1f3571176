/*
 * Reads back the print jobs a capture server wrote into per-queue folders under PRINTVB_CUPS_JOBS,
 * and turns PDF bytes into text. capturedJobs lists only finished job files. waitForCapturedJob
 * polls that list against a snapshot the caller took earlier, so only jobs that appear after the
 * snapshot count. pdfText pipes bytes through pdftotext.
 */
#include "tests/support/capture/CapturedJobs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace testsupport {

QString capturedJobsDir() {
    return qEnvironmentVariable("PRINTVB_CUPS_JOBS");
}

QStringList capturedJobs(const QString& queue) {
    const QString root = capturedJobsDir();
    // With no capture folder the list is empty, so a wait then runs until its timeout.
    if (root.isEmpty()) return {};
    QDir dir(QDir(root).filePath(queue));
    // A job is "<number>.<ext>" once it is whole; the capture server writes it
    // under a temporary name beside it first, which must not be read half-written.
    static const QRegularExpression whole(QStringLiteral("^[0-9]+\\.[A-Za-z0-9]+$"));
    // Names sort as text, e.g. "10.bin" comes before "9.bin".
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (whole.match(name).hasMatch()) paths << dir.filePath(name);
    return paths;
}

std::optional<QByteArray> waitForCapturedJob(const QString& queue, const QStringList& before,
                                             const std::function<bool(const QByteArray&)>& accept,
                                             int timeoutMs) {
    QStringList seen = before;
    QDeadlineTimer deadline(timeoutMs);
    do {
        for (const QString& path : capturedJobs(queue)) {
            if (seen.contains(path)) continue;
            // A path goes into seen before it is read, so a rejected or unreadable job is never
            // read again on a later pass.
            seen << path;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            if (!accept || accept(bytes)) return bytes;
        }
        // Events of this thread are processed between polls so queued work keeps running while it
        // waits; the do-while looks at least once even with a zero timeout.
        QCoreApplication::processEvents();
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QString pdfText(const QByteArray& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    // A missing pdftotext, a timeout or a non-zero exit all give empty text; the two "-" arguments
    // mean standard input and standard output.
    if (!process.waitForStarted(5000)) return {};
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace testsupport
