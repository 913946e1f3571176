#pragma once
// The request log "log.txt": open for appending from start-up to unload, one
// line per server event. Each line is flushed as it is written, so a service
// that is ended at once (menu "Exit", a killed process) loses no line.
#include <QFile>
#include <QString>

namespace service::host {

class RequestLog {
public:
    // Opens (creating when missing) the file for appending. Raises
    // common::ComError (70 permission denied, 75 path/file access error)
    // naming the file when it cannot be opened.
    void Open(const QString& path);
    void Close();
    bool IsOpen() const { return file_.isOpen(); }
    QString Path() const { return file_.fileName(); }

    // Appends the line (CR LF included) and flushes it. A line that cannot be
    // written is reported on the diagnostic log, never to the request.
    void Write(const QString& line);

private:
    QFile file_;
};

} // namespace service::host
