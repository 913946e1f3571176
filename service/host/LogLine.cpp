/*
 * Builds one request-log line by appending every field straight into a single reserved QString.
 * The timestamp goes in as fixed-width digits, and the numbers go through a small decimal writer.
 * Then come the method, the address with its port, the path with "\" turned into "/", and the
 * event text. The helpers only append; formatLogLine fixes the order and separators.
 */
#include "service/host/LogLine.h"

namespace service::host {

namespace {

// Every request writes a line, so the fields are put down digit by digit
// rather than through the locale-aware formatters.
void appendDigits(QString& line, int value, int width) {
    // Holds at most 8 digits, and callers pass widths of 4 or 2. Leading zeros pad the field, so 7
    // at width 2 becomes "07"; a value longer than the width keeps only its lowest digits.
    char16_t digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    line.append(reinterpret_cast<const QChar*>(digits), width);
}

void appendNumber(QString& line, qint64 value) {
    char16_t digits[24];
    int at = 24;
    const bool negative = value < 0;
    // Negating through unsigned arithmetic handles the smallest qint64 without overflow. The 24
    // slots fit its 19 digits plus the sign.
    quint64 rest = negative ? quint64(0) - quint64(value) : quint64(value);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) digits[--at] = u'-';
    line.append(reinterpret_cast<const QChar*>(digits + at), 24 - at);
}

void appendTimestamp(QString& line, const QDateTime& timestamp) {
    const QDate d = timestamp.date(); // invalid when the timestamp is
    // Only years 0 to 9999 fit the four-digit field; any other year, or an invalid date, goes
    // through Qt's own formatter.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999) {
        line += timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return;
    }
    const QTime t = timestamp.time();
    appendDigits(line, d.year(), 4);
    line += u'-';
    appendDigits(line, d.month(), 2);
    line += u'-';
    appendDigits(line, d.day(), 2);
    line += u' ';
    appendDigits(line, t.hour(), 2);
    line += u':';
    appendDigits(line, t.minute(), 2);
    line += u':';
    appendDigits(line, t.second(), 2);
}

} // namespace

QString formatLogLine(const LogFields& f, const QString& urlLengkap) {
    QString line;
    line.reserve(64 + f.method.size() + f.ip.size() + urlLengkap.size() + f.text.size());
    appendTimestamp(line, f.timestamp);
    line += QLatin1String(", ");
    appendNumber(line, f.clientIndex);
    // The third field is always empty.
    line += QLatin1String(", , ");
    appendNumber(line, f.eventType);
    line += QLatin1String(", ");
    appendNumber(line, f.eventSubtype);
    line += QLatin1String(", ");
    line += f.method;
    line += QLatin1String(", ");
    line += f.ip;
    line += QLatin1String(":1237");
    const qsizetype pathAt = line.size();
    line += urlLengkap;
    // The path is rewritten in place after it is appended. Because pathAt was taken first, only
    // the path's backslashes change, never those in the method, address or text.
    QChar* path = line.data() + pathAt;
    for (qsizetype i = 0; i < urlLengkap.size(); ++i)
        if (path[i] == u'\\') path[i] = u'/';
    line += f.text;
    line += QLatin1String("\r\n");
    return line;
}

} // namespace service::host
