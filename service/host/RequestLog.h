#pragma once
// The request log "log.txt": open for appending from start-up to unload, one
// line per server event. The lines of one pass of the event loop go to the
// file together, in one write, before the loop waits or takes up the next
// events: a busy service makes one system call per burst of requests, not
// one per request, and a reader of the file still sees every line as soon as
// the requests of that pass are answered. Without an event loop (or past
// kFlushAt pending bytes) a line is written at once.
#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QString>

namespace service::host {

class RequestLog {
public:
    static constexpr qsizetype kFlushAt = 16 * 1024;

    RequestLog() = default;
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;
    ~RequestLog() { Close(); }

    // Opens (creating when missing) the file for appending. Raises
    // common::ComError (70 permission denied, 75 path/file access error)
    // naming the file when it cannot be opened.
    void Open(const QString& path);
    // Writes what is pending, then closes the file.
    void Close();
    bool IsOpen() const { return file_.isOpen(); }
    QString Path() const { return file_.fileName(); }

    // Appends the line (CR LF included). A line that cannot be written is
    // reported on the diagnostic log, never to the request.
    void Write(const QString& line);
    // Writes the pending lines now (the menu's "Exit" ends the process
    // without unloading).
    void Flush();

private:
    QFile file_;
    QByteArray pending_;
    QMetaObject::Connection beforeWait_;
    QMetaObject::Connection afterWait_;
};

} // namespace service::host
