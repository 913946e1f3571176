// Stands in for the printers behind the private CUPS server's raw socket
// queues: one listener on 127.0.0.1 per queue, and every connection's bytes
// kept as one file per job, OUT/<queue>/<n>.<ext>, written when the peer
// closes the connection (which is how a socket job ends).
//
//   capture_server --out DIR --ports-file FILE [--ext bin|auto] QUEUE...
//
// Each listener takes a free port; when all listen, FILE gets one line
// "QUEUE PORT" per queue (written whole, so a reader never sees half of it).
// With --ext auto a job that is a PDF is stored as .pdf, anything else as .bin.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <cstdio>

namespace {

class QueueListener : public QObject {
public:
    QueueListener(const QString& queue, const QString& folder, bool sniff, QObject* parent)
        : QObject(parent), queue_(queue), folder_(folder), sniff_(sniff) {
        connect(&server_, &QTcpServer::newConnection, this, &QueueListener::accept);
    }

    bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // The socket keeps what arrives until the job ends; nothing is read before.
            auto finish = [this, socket] {
                if (socket->property("done").toBool()) return;
                socket->setProperty("done", true);
                store(socket->readAll());
                socket->close();
                socket->deleteLater();
            };
            connect(socket, &QTcpSocket::readChannelFinished, socket, finish);
            connect(socket, &QTcpSocket::disconnected, socket, finish);
            if (socket->state() != QAbstractSocket::ConnectedState) finish();
        }
    }

    void store(const QByteArray& bytes) {
        if (bytes.isEmpty()) return; // a probe, not a job
        QDir dir(folder_);
        if (!dir.mkpath(queue_)) {
            std::fprintf(stderr, "capture_server: cannot create %s/%s\n", qPrintable(folder_),
                         qPrintable(queue_));
            return;
        }
        const QString ext =
            sniff_ && bytes.startsWith("%PDF-") ? QStringLiteral("pdf") : QStringLiteral("bin");
        QString path;
        do {
            path = dir.filePath(QStringLiteral("%1/%2.%3").arg(queue_).arg(++count_).arg(ext));
        } while (QFile::exists(path));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            std::fprintf(stderr, "capture_server: cannot write %s\n", qPrintable(path));
    }

    QString queue_;
    QString folder_;
    bool sniff_;
    int count_ = 0;
    QTcpServer server_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("Folder of the stored jobs."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("ports-file"), QStringLiteral("Where to write the queue ports."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("ext"), QStringLiteral("bin (default) or auto."), QStringLiteral("ext"),
                      QStringLiteral("bin")});
    parser.addPositionalArgument(QStringLiteral("queue"), QStringLiteral("Queue names."),
                                 QStringLiteral("QUEUE..."));
    parser.addHelpOption();
    parser.process(app);

    const QString out = parser.value(QStringLiteral("out"));
    const QString portsFile = parser.value(QStringLiteral("ports-file"));
    const QStringList queues = parser.positionalArguments();
    if (out.isEmpty() || portsFile.isEmpty() || queues.isEmpty()) {
        std::fprintf(stderr, "usage: capture_server --out DIR --ports-file FILE [--ext bin|auto] QUEUE...\n");
        return 2;
    }
    for (const QString& queue : queues) {
        if (queue.isEmpty() || queue.contains(u'/') || queue.startsWith(u'.')) {
            std::fprintf(stderr, "capture_server: unusable queue name \"%s\"\n", qPrintable(queue));
            return 2;
        }
    }
    const bool sniff = parser.value(QStringLiteral("ext")) == QLatin1String("auto");

    QString lines;
    for (const QString& queue : queues) {
        auto* listener = new QueueListener(queue, out, sniff, &app);
        if (!listener->listen()) {
            std::fprintf(stderr, "capture_server: cannot listen for %s: %s\n", qPrintable(queue),
                         qPrintable(listener->errorString()));
            return 1;
        }
        lines += QStringLiteral("%1 %2\n").arg(queue).arg(listener->port());
    }
    QDir().mkpath(out);
    QSaveFile ports(portsFile);
    if (!ports.open(QIODevice::WriteOnly) || ports.write(lines.toUtf8()) < 0 || !ports.commit()) {
        std::fprintf(stderr, "capture_server: cannot write %s\n", qPrintable(portsFile));
        return 1;
    }
    return app.exec();
}
