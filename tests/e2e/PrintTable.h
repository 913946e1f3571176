#pragma once
// One table of requests sent to the running service, row after row: each
// reply is compared byte for byte, and each printed document is found on its
// CUPS queue by the texts it must hold. The queues are shared with tests
// running beside this one, so a job is taken by its texts, never by being
// the newest one.
#include "tests/e2e/ServiceProcess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace e2e {

// The byte-order mark every JSON reply starts with.
inline const QByteArray kBom("\xEF\xBB\xBF");

struct PrintRow {
    PrintRow(QByteArray target, QByteArray reply, QString queue, QStringList texts = {}, int jobs = 1,
             QStringList absent = {})
        : target(std::move(target)), reply(std::move(reply)), queue(std::move(queue)),
          texts(std::move(texts)), jobs(jobs), absent(std::move(absent)) {}

    // A row answered with a preview of the template `templateName`: no job
    // goes out, and the preview the capture folder keeps holds the texts.
    static PrintRow preview(QByteArray target, QByteArray reply, QString templateName, QStringList texts) {
        PrintRow row(std::move(target), std::move(reply), QString(), std::move(texts));
        row.previewTemplate = std::move(templateName);
        return row;
    }

    QByteArray target; // request target, path and query
    QByteArray reply;  // the reply body after the byte-order mark; empty: the body must be empty
    // The CUPS queue the document must reach (its job kind, where printersOf
    // names the queues); empty: the row prints nothing (a preview or a
    // refusal), and the service sends no job for it.
    QString queue;
    QStringList texts;  // what each job must hold
    int jobs = 1;       // how many jobs holding the texts (copies, one label per item)
    QStringList absent; // what the matched jobs must not hold
    QString previewTemplate;
};

// How a job's text is read and compared.
struct JobMatch {
    bool pdf = true; // the job is a PDF read with pdftotext; false: its raw bytes (a label language)
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    bool simplified = false; // blanks and line breaks folded to one blank, in the job and the texts
    bool inOrder = false;    // the texts follow one another in the job
};

// The printer section naming every row's queue after itself.
ServiceOptions printersOf(const std::vector<PrintRow>& rows, ServiceOptions options = {});

// Sends every row in turn and asserts its reply, status 200 and its jobs.
// Returns, per row, the jobs found for it, for the checks a suite makes
// beyond the texts.
std::vector<QList<QByteArray>> printTable(ServiceProcess& service, const std::vector<PrintRow>& rows,
                                          const JobMatch& match = {});

} // namespace e2e
