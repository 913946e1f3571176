/*
 * Writes and reads the ODBC-style connection text. The builder joins the five values with fixed
 * keys. The parser walks key=value pairs from left to right and keeps only the five keys it knows.
 */
#include "common/sql/ConnectionString.h"

namespace common::sql {

QString BuildConnectionString(const ConnectionValues& v) {
    // The key is written "port" in lower case, as the header shows. The parser upper-cases keys,
    // so it still reads back.
    return QStringLiteral("DRIVER={PostgreSQL Unicode};") + QStringLiteral("SERVER=") + v.host +
           QStringLiteral(";") + QStringLiteral("port=") + v.port + QStringLiteral(";") +
           QStringLiteral("DATABASE=") + v.database + QStringLiteral(";") + QStringLiteral("UID=") + v.user +
           QStringLiteral(";") + QStringLiteral("PWD=") + v.password;
}

ConnectionValues parseConnectionString(const QString& text) {
    ConnectionValues values;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), pos);
        // Once no "=" is left, any trailing text is ignored.
        if (eq < 0) break;
        const QString key = text.mid(pos, eq - pos).trimmed().toUpper();
        qsizetype valueStart = eq + 1;
        QString value;
        qsizetype next;
        if (key == QLatin1String("PWD")) {
            // The password is last; whatever follows "PWD=" is the password.
            value = text.mid(valueStart);
            next = text.size();
        } else if (valueStart < text.size() && text[valueStart] == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), valueStart);
            const qsizetype end = close < 0 ? text.size() : close;
            value = text.mid(valueStart + 1, end - valueStart - 1);
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), end);
            next = semicolon < 0 ? text.size() : semicolon + 1;
        } else {
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), valueStart);
            const qsizetype end = semicolon < 0 ? text.size() : semicolon;
            value = text.mid(valueStart, end - valueStart);
            next = semicolon < 0 ? text.size() : semicolon + 1;
        }
        // DRIVER and unknown keys are dropped. When a key repeats, the last value wins.
        if (key == QLatin1String("SERVER"))
            values.host = value;
        else if (key == QLatin1String("PORT"))
            values.port = value;
        else if (key == QLatin1String("DATABASE"))
            values.database = value;
        else if (key == QLatin1String("UID"))
            values.user = value;
        else if (key == QLatin1String("PWD"))
            values.password = value;
        pos = next;
    }
    return values;
}

} // namespace common::sql
