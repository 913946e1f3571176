/*
 * Turns one stored item value into the text a progress-note section shows, and sets it on the
 * report. writeSectionItem asks sectionText for the text, and sectionText chooses by typedata.
 * Only a datetime item goes through readTimestamp, which parses the stored text with one anchored
 * pattern; when parsing fails, the stored value is written unchanged.
 */
#include "departments/progressnotes/SectionWriter.h"

#include "platform/report/Report.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace progressnotes {

QDateTime readTimestamp(const QString& value) {
    // Group 1 is the date, group 2 an optional time with optional seconds and up to six fraction
    // digits, group 3 an optional "Z" or offset. Being static, the pattern is compiled once.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:[ T](\d{2}:\d{2}(?::\d{2}(?:\.\d{1,6})?)?))?(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    // Trimmed so that leading or trailing spaces do not defeat the anchored match.
    const QRegularExpressionMatch m = form.match(value.trimmed());
    if (!m.hasMatch()) return {};
    // The pattern only checks the digit shape, so a month 13 or a day 32 matches it; fromString
    // rejects these and the value reads as no timestamp.
    const QDate date = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) return {};
    QTime time(0, 0);
    if (m.capturedLength(2) > 0) {
        const QString t = m.captured(2);
        // "08:15" is read as HH:mm. Anything longer is cut to eight characters, so
        // "08:15:30.123456" becomes "08:15:30" and the fraction is dropped.
        const QString pattern = t.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss");
        time = QTime::fromString(t.left(8), pattern);
        if (!time.isValid()) return {};
    }
    const QString zone = m.captured(3);
    // Without a zone, the date and time stand as local time.
    if (zone.isEmpty()) return QDateTime(date, time);
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        // "+07:00" gives digits "0700", hours 7, minutes 0 and an offset of 25200 seconds; "-0530"
        // gives -19800; "+07" gives hours 7 and minutes 0.
        QString digits = zone.mid(1);
        digits.remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 15 || minutes > 59) return {};
        offset = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    // Converted to local time so the printed hour follows the machine's zone; "12:00Z" on a
    // machine at +07:00 prints 19:00.
    return QDateTime(date, time, QTimeZone(offset)).toLocalTime();
}

QString sectionText(const QString& typedata, const QString& value, DateTimeRead read) {
    // value(1) gives an empty text when there is no second part: "3~Ya~x" gives "Ya", while "Ya"
    // gives "".
    if (typedata == QLatin1String("combobox")) return value.split(QLatin1Char('~')).value(1);
    if (typedata == QLatin1String("datetime")) {
        // The first sixteen characters are "yyyy-MM-dd HH:mm", so FirstSixteen drops the seconds
        // and any zone before parsing.
        const QDateTime moment = readTimestamp(read == DateTimeRead::FirstSixteen ? value.left(16) : value);
        // On failure the whole stored value is written, even under FirstSixteen.
        return moment.isValid() ? moment.toString(QStringLiteral("dd-MM-yyyy HH:mm")) : value;
    }
    return value;
}

void writeSectionItem(platform::report::Report& report, const QString& namasection, const QString& typedata,
                      const QString& emrdfk, const QString& value, DateTimeRead read) {
    // The object name joins "txt" and the item id: emrdfk "4249" gives "txt4249".
    report.SetText(namasection, QStringLiteral("txt") + emrdfk, sectionText(typedata, value, read));
}

} // namespace progressnotes
