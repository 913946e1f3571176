// The server with a minimal host, for scripts/bench-http: every dynamic
// request gets the same small JSON reply; static files come from --vdir.
#include "service/http/Rozedaro.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

class BenchHost : public service::http::RozedaroHost {
public:
    // Every dynamic request gets the same fixed reply whatever its method, path or headers.
    // LogEvent discards events, so logging adds no cost to a run.
    void DynamicRequest(const QString&, const QString&, const QString&, const service::http::HeaderMap&,
                        service::http::DynamicResponse& r, qint16) override {
        r.RespStatus = 200;
        r.RespStatusText = QStringLiteral("ok");
        r.RespMIME = QStringLiteral("application/json");
        r.RespExtraHeaders = QStringLiteral("Allow: GET\r\n");
        r.RespBody = QByteArray("\xEF\xBB\xBF{\"Status\":\"Ok!!\"}");
    }
    void LogEvent(const service::http::ZizeEvent&, qint16) override {}
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("port"), QStringLiteral("listening port"), QStringLiteral("N")});
    options.addOption({QStringLiteral("vdir"), QStringLiteral("static folder"), QStringLiteral("DIR")});
    options.process(app);
    BenchHost host;
    service::http::Rozedaro server(&host, QStringLiteral("http://localhost"));
    server.SetVDir(options.value(QStringLiteral("vdir")));
    // A missing --port makes toInt return 0, and the system then chooses a port. The real port is
    // printed and stdout flushed at once, so a script reading the pipe gets it before exec starts
    // waiting.
    server.StartListening(options.value(QStringLiteral("port")).toInt(), QStringLiteral("127.0.0.1"));
    std::printf("listening on %u\n", unsigned(server.ListeningPort()));
    std::fflush(stdout);
    return app.exec();
}
