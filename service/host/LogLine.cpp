#include "service/host/LogLine.h"

#include "service/http/AnsiText.h"

namespace service::host {

QString formatLogLine(const LogFields& f, const QString& urlLengkap) {
    QString path = urlLengkap;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString line;
    line.reserve(64 + f.ip.size() + path.size() + f.text.size());
    line += f.timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    line += QLatin1String(", ");
    line += QString::number(f.clientIndex);
    line += QLatin1String(", , ");
    line += QString::number(f.eventType);
    line += QLatin1String(", ");
    line += QString::number(f.eventSubtype);
    line += QLatin1String(", ");
    line += f.method;
    line += QLatin1String(", ");
    line += f.ip;
    line += QLatin1String(":1237");
    line += path;
    line += f.text;
    line += QLatin1String("\r\n");
    return line;
}

QByteArray logLineBytes(const QString& line) {
    return service::http::textToAnsi(line);
}

} // namespace service::host
