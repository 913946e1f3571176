/*
 * Runs the service binary as a child process in a private temporary tree on a port chosen at
 * construction, and talks to it over raw TCP. launch writes both Setting.ini files unless a test
 * already placed them, then starts the binary with those paths. start also waits for the startup
 * log line and a first accepted connection. get builds the request that send delivers, and
 * parseReply splits the bytes into status, headers and body.
 */
#include "tests/e2e/ServiceProcess.h"

#include "tests/support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace e2e {
namespace {

// Lines end in CR LF and empty sections are skipped; each value is followed by a tilde, so key a
// with value x is written "a=x~".
void writeIni(const QString& path, const QList<QPair<QString, QMap<QString, QString>>>& sections) {
    QByteArray text;
    for (const auto& [name, values] : sections) {
        if (values.isEmpty()) continue;
        text += "[" + name.toUtf8() + "]\r\n";
        for (auto it = values.begin(); it != values.end(); ++it)
            text += it.key().toUtf8() + "=" + it.value().toUtf8() + "~\r\n";
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
}

} // namespace

QByteArray HttpReply::header(const QByteArray& name) const {
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

bool HttpReply::hasHeader(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString binaryPath() {
    // The path is taken relative to the folder named by PRINTVB_BINARY_DIR.
    return QDir(qEnvironmentVariable("PRINTVB_BINARY_DIR")).filePath(QStringLiteral("app/printvb"));
}

quint16 freePort() {
    // Port 0 lets the system pick a port; the probe closes on return, so another process may take
    // the port before the service binds it.
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

HttpReply parseReply(const QByteArray& raw) {
    HttpReply r;
    r.raw = raw;
    // Without the blank line that ends the head, received stays false and only raw is set.
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0) return r;
    const QList<QByteArray> lines = raw.left(end).split('\n');
    r.statusLine = lines.value(0).trimmed();
    const QList<QByteArray> parts = r.statusLine.split(' ');
    r.status = parts.value(1).toInt();
    // The reason starts after the version, the code and two spaces: for "HTTP/1.1 200 ok",
    // 8+3+2=13 gives "ok".
    r.reason = r.statusLine.mid(parts.value(0).size() + parts.value(1).size() + 2);
    // Head lines are split at LF and any trailing CR is dropped; lines without a colon are
    // skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        r.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // The body is everything after the blank line, with no Content-Length or chunked decoding.
    r.body = raw.mid(end + 4);
    r.received = true;
    return r;
}

ServiceProcess::ServiceProcess(ServiceOptions options)
    : options_(std::move(options)), root_(std::make_unique<QTemporaryDir>()), port_(freePort()) {
    QDir root(root_->path());
    root.mkpath(QStringLiteral("app/VDir"));
    root.mkpath(QStringLiteral("drive"));
    root.mkpath(QStringLiteral("capture"));
    process_.setProgram(binaryPath());
}

ServiceProcess::~ServiceProcess() {
    stop();
}

QString ServiceProcess::appDir() const {
    return root_->path() + QStringLiteral("/app");
}
QString ServiceProcess::driveRoot() const {
    return root_->path() + QStringLiteral("/drive");
}
QString ServiceProcess::captureDir() const {
    return root_->path() + QStringLiteral("/capture");
}

void ServiceProcess::writeSettings() {
    QMap<QString, QString> koneksi;
    if (options_.withDatabase) {
        // freshDatabase runs before the existence check below, so it runs even when the test
        // supplied its own Setting.ini.
        const testsupport::DbValues db = testsupport::freshDatabase();
        koneksi = {{"a", db.host}, {"b", db.port}, {"c", db.user}, {"d", db.password}, {"e", db.database}};
    }
    const QString appIni = appDir() + QStringLiteral("/Setting.ini");
    // A Setting.ini placed by the test before launch is kept as it is.
    if (!QFile::exists(appIni))
        writeIni(appIni, {{"Koneksi", koneksi}, {"Service", options_.serviceSettings}});
    const QString driveIni = driveRoot() + QStringLiteral("/Setting.ini");
    if (!QFile::exists(driveIni)) writeIni(driveIni, {{"Printer", options_.printers}});
}

void ServiceProcess::launch() {
    writeSettings();
    QStringList args{QStringLiteral("--app-dir"),     appDir(),
                     QStringLiteral("--drive-root"),  driveRoot(),
                     QStringLiteral("--port"),        QString::number(port_),
                     QStringLiteral("--capture-dir"), captureDir()};
    if (options_.unattended) args << QStringLiteral("--unattended");
    args << options_.extraArguments;
    process_.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // offscreen lets the binary run without a display; options_.environment is applied after it
    // and can override it.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = options_.environment.cbegin(); it != options_.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(root_->path());
    process_.start();
    // A failed start is not reported here; start() notices it through the log wait and running().
    process_.waitForStarted(10000);
}

bool ServiceProcess::start(int timeoutMs) {
    launch();
    // The deadline is started before the log wait, so the log line and the connect together fit
    // within timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    // The listener logs its start just before it binds; a connection that is
    // refused in between is retried.
    if (!waitForLogLine(QStringLiteral("Rozedaro service started"), timeoutMs)) return false;
    while (!deadline.hasExpired() && running()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
        if (probe.waitForConnected(200)) {
            // A graceful close: the service sees the peer leave, which it does not log.
            probe.disconnectFromHost();
            if (probe.state() != QAbstractSocket::UnconnectedState) probe.waitForDisconnected(1000);
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

bool ServiceProcess::waitForExit(int timeoutMs) {
    if (process_.state() == QProcess::NotRunning) return true;
    return process_.waitForFinished(timeoutMs);
}

bool ServiceProcess::running() const {
    return process_.state() != QProcess::NotRunning;
}

int ServiceProcess::exitCode() const {
    return process_.exitCode();
}

QByteArray ServiceProcess::stderrText() {
    // Output accumulates, so each call returns everything read so far, including after stop().
    stderr_ += process_.readAllStandardError();
    return stderr_;
}

QByteArray ServiceProcess::stdoutText() {
    stdout_ += process_.readAllStandardOutput();
    return stdout_;
}

HttpReply ServiceProcess::get(const QByteArray& target, const QList<QByteArray>& extraHeaderLines,
                              int timeoutMs) {
    // Extra lines go in verbatim before "Connection: close", which makes the service end the
    // connection after its reply.
    QByteArray request =
        "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) + "\r\n";
    for (const QByteArray& line : extraHeaderLines)
        request += line + "\r\n";
    request += "Connection: close\r\n\r\n";
    return send(request, timeoutMs);
}

HttpReply ServiceProcess::send(const QByteArray& rawRequest, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QTcpSocket socket;
    while (true) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
        // The wait is clamped to at least 1 ms, so an expired deadline still gets one short
        // attempt.
        if (socket.waitForConnected(std::max<qint64>(1, deadline.remainingTime()))) break;
        // The loop returns an empty reply, with received false, once the time is out or the
        // service has ended.
        if (deadline.hasExpired() || !running()) return {};
        socket.abort();
        QThread::msleep(20);
    }
    socket.write(rawRequest);
    socket.flush();
    QByteArray raw;
    // Reading continues until the service closes or the deadline passes, so a connection left open
    // is returned only at time-out.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.waitForReadyRead(std::max<qint64>(1, deadline.remainingTime()))) raw += socket.readAll();
    }
    raw += socket.readAll();
    return parseReply(raw);
}

QByteArray ServiceProcess::logBytes() const {
    QFile f(logPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QStringList ServiceProcess::printedTo() const {
    const QDir dir(captureDir());
    QStringList printers;
    // Capture names start with the time and a sequence number, so name order is sending order.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        // A file that is not a JSON object yields an empty printer name, and that name is still
        // listed.
        const QString printer = QJsonDocument::fromJson(file.readAll()).object().value("printer").toString();
        if (printer != QLatin1String("preview")) printers << printer;
    }
    return printers;
}

QStringList ServiceProcess::logLines() const {
    // The log is read as Latin-1 and split only at CR LF; the empty piece after the final CR LF is
    // dropped.
    QStringList lines = QString::fromLatin1(logBytes()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool ServiceProcess::waitForLogLine(const QString& text, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    do {
        for (const QString& line : logLines())
            if (line.contains(text)) return true;
        // The log is read before the running check, so a line written just before exit is still
        // found.
        if (process_.state() == QProcess::NotRunning) return false;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

void ServiceProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    // terminate sends SIGTERM so the service can run its shutdown steps; kill follows after 10 s.
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // The pipes are drained into stderr_ and stdout_, so the output stays readable after the
    // process is gone.
    stderrText();
    stdoutText();
}

} // namespace e2e
