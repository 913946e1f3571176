// HTTP dates of the server: local time to UTC with the workstation's offset
// in force now, the RFC 1123 form, and reading that form back.
#include "service/http/Rozedaro.h"
#include "service/http/ZizeEvent.h"

#include <limits>

#include <QRegularExpression>

namespace service::http {

namespace {
const char* const kDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

QDateTime localNow() {
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local int offset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 now = ms / 1000;
    if (now != second) {
        second = now;
        offset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

QDateTime Rozedaro::UTCDateTime(const QDateTime& DateTime) {
    // The offset in force now is applied to any date, as the workstation's
    // time-zone information gives it.
    const int offsetNow = QDateTime::currentDateTime().offsetFromUtc();
    return QDateTime(DateTime.date(), DateTime.time(), Qt::UTC).addSecs(-offsetNow);
}

QString Rozedaro::UTCString(const QDateTime& DateTime) {
    return HttpDate(UTCDateTime(DateTime));
}

QString Rozedaro::HttpDate(const QDateTime& utc) {
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 GMT")
        .arg(QLatin1String(kDays[d.dayOfWeek() - 1]))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMonths[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

QDateTime Rozedaro::UTCParseString(const QString& UTCString) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{2}) ([A-Za-z]{3}) (\\d{4}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    // The day name, comma and space are skipped.
    const QRegularExpressionMatch m = form.match(UTCString.mid(5, 20));
    if (m.hasMatch()) {
        int month = 0;
        for (int i = 0; i < 12; ++i)
            if (m.captured(2).compare(QLatin1String(kMonths[i]), Qt::CaseInsensitive) == 0) month = i + 1;
        const QDate date(m.captured(3).toInt(), month, m.captured(1).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (month > 0 && date.isValid() && time.isValid()) return QDateTime(date, time, Qt::UTC);
    }
    return UTCDateTime(QDateTime::currentDateTime());
}

} // namespace service::http
