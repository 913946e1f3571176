/*
 * Sends a table of GET requests to a running service and checks each reply and the jobs it causes.
 * checkRow snapshots the queue's captured jobs, printedTo and the previews before the request. A
 * row with no queue must leave printedTo unchanged and may need a new preview capture. A row with
 * a queue waits for row.jobs new matching jobs, adding each matched file to `seen`.
 */
#include "tests/e2e/PrintTable.h"

#include "tests/support/capture/CapturedJobs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2e {

namespace {

// PDF jobs become text through testsupport::pdfText; other jobs are read as UTF-8 bytes.
QString jobText(const QByteArray& bytes, const JobMatch& match) {
    const QString text = match.pdf ? testsupport::pdfText(bytes) : QString::fromUtf8(bytes);
    return match.simplified ? text.simplified() : text;
}

// With inOrder each text is searched from the end of the previous match: for "B A" and texts
// {"A","B"}, "A" is found at 2 and "B" is sought from 3 and fails; without inOrder every search
// starts at 0 and both are found.
bool holds(const QString& text, const QStringList& texts, const JobMatch& match) {
    qsizetype at = 0;
    for (const QString& t : texts) {
        const QString expected = match.simplified ? t.simplified() : t;
        const qsizetype found = text.indexOf(expected, match.inOrder ? at : 0, match.caseSensitivity);
        if (found < 0) return false;
        at = found + expected.size();
    }
    return true;
}

// The path of the job with these bytes that is not yet in `seen`.
QString pathOf(const QString& queue, const QStringList& seen, const QByteArray& bytes) {
    // Whole file contents are compared, so two identical copies are told apart only by the `seen`
    // list.
    for (const QString& path : testsupport::capturedJobs(queue)) {
        if (seen.contains(path)) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return path;
    }
    return {};
}

QStringList previewsOf(const ServiceProcess& service, const QString& templateName) {
    // Preview captures are the files ending in "-<template>.json"; the part before the dash is not
    // matched.
    return QDir(service.captureDir()).entryList({QStringLiteral("*-%1.json").arg(templateName)}, QDir::Files);
}

// The preview is laid out, and kept in the capture folder, before the reply goes.
bool previewHolds(const ServiceProcess& service, const PrintRow& row, const QStringList& before) {
    for (const QString& name : previewsOf(service, row.previewTemplate)) {
        if (before.contains(name)) continue;
        QFile file(QDir(service.captureDir()).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        // Each text is looked for as UTF-8 bytes in the raw capture file, not in parsed JSON.
        bool all = true;
        for (const QString& t : row.texts)
            all = all && bytes.contains(t.toUtf8());
        if (all) return true;
    }
    return false;
}

void checkRow(ServiceProcess& service, const PrintRow& row, const JobMatch& match, QList<QByteArray>& jobs) {
    // The snapshots are taken before the request, so only files that appear afterwards can count
    // for this row.
    const QStringList before = row.queue.isEmpty() ? QStringList() : testsupport::capturedJobs(row.queue);
    const QStringList printedBefore = service.printedTo();
    const QStringList previewsBefore =
        row.previewTemplate.isEmpty() ? QStringList() : previewsOf(service, row.previewTemplate);
    const HttpReply reply = service.get(row.target);
    ASSERT_TRUE(reply.received);
    EXPECT_EQ(reply.status, 200);
    const QByteArray expected = row.reply.isEmpty() ? QByteArray() : kBom + row.reply;
    EXPECT_EQ(reply.body, expected) << reply.body.toStdString();
    if (row.queue.isEmpty()) {
        EXPECT_EQ(service.printedTo(), printedBefore) << "a job went out";
        if (!row.previewTemplate.isEmpty()) {
            EXPECT_TRUE(previewHolds(service, row, previewsBefore))
                << "no captured preview of " << row.previewTemplate.toStdString() << " holding "
                << row.texts.join(" | ").toStdString();
        }
        // Rows with no queue stop here, and no job is awaited for them.
        return;
    }
    // Each job found counts as seen, so that copies are counted one by one.
    QStringList seen = before;
    int found = 0;
    for (; found < row.jobs; ++found) {
        const auto job = testsupport::waitForCapturedJob(row.queue, seen, [&](const QByteArray& bytes) {
            if (match.pdf && !bytes.startsWith("%PDF")) return false;
            return holds(jobText(bytes, match), row.texts, match);
        });
        // A time-out ends the loop early, and the count check below reports the shortfall.
        if (!job) break;
        jobs << *job;
        const QString text = jobText(*job, match);
        for (const QString& t : row.absent)
            EXPECT_FALSE(text.contains(match.simplified ? t.simplified() : t, match.caseSensitivity))
                << "\"" << t.toStdString() << "\" in " << text.toStdString();
        // The bytes are traced back to a file path so that the next wait skips this copy; if no
        // unseen file has these bytes, the loop stops short.
        const QString path = pathOf(row.queue, seen, *job);
        if (path.isEmpty()) break;
        seen << path;
    }
    EXPECT_EQ(found, row.jobs) << "jobs holding " << row.texts.join(" | ").toStdString() << " on queue "
                               << row.queue.toStdString();
}

} // namespace

ServiceOptions printersOf(const std::vector<PrintRow>& rows, ServiceOptions options) {
    // Each queue is mapped to itself, which replaces any entry of that name already in options.
    for (const PrintRow& row : rows)
        if (!row.queue.isEmpty()) options.printers.insert(row.queue, row.queue);
    return options;
}

std::vector<QList<QByteArray>> printTable(ServiceProcess& service, const std::vector<PrintRow>& rows,
                                          const JobMatch& match) {
    std::vector<QList<QByteArray>> jobs(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Failures are tagged with the row's target.
        SCOPED_TRACE(rows[i].target.toStdString());
        checkRow(service, rows[i], match, jobs[i]);
    }
    return jobs;
}

} // namespace e2e
