#pragma once
// Reading back the jobs that reached the private CUPS server's capture
// server (scripts/testcups): PRINTVB_CUPS_JOBS/<queue>/<n>.bin, one file per job.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

// The folder of the captured jobs; empty when no private CUPS server runs.
QString capturedJobsDir();
// Paths of the jobs a queue has received so far.
QStringList capturedJobs(const QString& queue);
// Waits (up to timeoutMs) for a job of the queue that is not in `before` and
// for which `accept` is true (any new job when accept is empty); its bytes.
std::optional<QByteArray> waitForCapturedJob(const QString& queue, const QStringList& before,
                                             const std::function<bool(const QByteArray&)>& accept = {},
                                             int timeoutMs = 10000);
// The text of a PDF as pdftotext reads it (layout kept); empty when it cannot be read.
QString pdfText(const QByteArray& pdf);

} // namespace testsupport
