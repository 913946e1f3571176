#pragma once
// The real service binary, started for one test: on a free port, with its own
// application folder and drive root in a temporary folder, the test
// database's connection in the application Setting.ini, unattended, and a
// capture folder for print jobs. Requests go over a plain TCP socket, so a
// test sees the reply bytes exactly as a browser would receive them.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace e2e {

struct HttpReply {
    bool received = false; // false: no reply before the connection closed or the time ran out
    QByteArray raw;        // every byte received
    QByteArray statusLine; // e.g. "HTTP/1.1 200 ok"
    int status = 0;
    QByteArray reason;
    QList<QPair<QByteArray, QByteArray>> headers; // as sent, in order
    QByteArray body;

    // The value of the first header of that name (any letter case); empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

struct ServiceOptions {
    // Writes section "Koneksi" of the application Setting.ini from the test
    // database (testsupport::freshDatabase()).
    bool withDatabase = true;
    // Section "Printer" of the drive-root Setting.ini (job kind -> queue).
    QMap<QString, QString> printers;
    // Section "Service" of the application Setting.ini.
    QMap<QString, QString> serviceSettings;
    bool unattended = true;
    QStringList extraArguments;
    // Variables set in the service's environment (LANG, LC_ALL, ...).
    QMap<QString, QString> environment;
};

class ServiceProcess {
public:
    explicit ServiceProcess(ServiceOptions options = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // Folders and port, valid from construction; tests may put files there
    // (VDir/..., a prepared log.txt) before start().
    QString appDir() const;
    QString driveRoot() const;
    QString captureDir() const;
    QString logPath() const { return driveRoot() + QStringLiteral("/log.txt"); }
    quint16 port() const { return port_; }
    void setPort(quint16 port) { port_ = port; }

    // Starts the binary and waits (bounded) until it logs that it listens.
    // False when it ended or did not get there in time; see stderrText().
    bool start(int timeoutMs = 20000);
    // Starts the binary without waiting for anything (for start-up failures).
    void launch();
    // Waits for the binary to end by itself; false on time-out.
    bool waitForExit(int timeoutMs = 20000);
    bool running() const;
    int exitCode() const;
    QByteArray stderrText();
    QByteArray stdoutText();

    // One GET sent with "Connection: close"; the reply is read until the
    // service closes the connection.
    HttpReply get(const QByteArray& target, const QList<QByteArray>& extraHeaderLines = {},
                  int timeoutMs = 15000);
    // Any bytes; the reply is read until the service closes the connection.
    HttpReply send(const QByteArray& rawRequest, int timeoutMs = 15000);

    // The printer of every document the service sent to one, in the order it
    // sent them, read from its capture folder; previews are not printed.
    // The CUPS queues are shared with tests running beside this one, so "no
    // job" is asked of the service, not of a queue.
    QStringList printedTo() const;

    QByteArray logBytes() const;
    // log.txt cut into lines at CR LF (the CR LF removed).
    QStringList logLines() const;
    // Waits (bounded) until a line of log.txt contains `text`.
    bool waitForLogLine(const QString& text, int timeoutMs = 10000) const;

    // Ends the service as the workstation would (SIGTERM: the unload steps),
    // killing it when it does not end in time.
    void stop();

private:
    void writeSettings();

    ServiceOptions options_;
    std::unique_ptr<QTemporaryDir> root_;
    QProcess process_;
    quint16 port_ = 0;
    QByteArray stderr_, stdout_;
};

// The path of the built "printvb" binary.
QString binaryPath();
// A TCP port that was free a moment ago.
quint16 freePort();
// Parses a reply's bytes (head and body).
HttpReply parseReply(const QByteArray& raw);

} // namespace e2e
