/*
 * Writes a date and time by scanning a pattern from left to right. Quoted text is copied, each run
 * of one token letter is replaced by the field that the letter and the run length select, and
 * every other character is copied as it stands.
 */
#include "common/format/DatePattern.h"

#include "common/format/CalendarNames.h"

namespace common::format {
namespace {

QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

bool isTokenLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y' || c == u'H' || c == u'h' || c == u'm' || c == u's';
}

// The run length picks the form. For 'd', 1 gives "5", 2 gives "05", 3 the short day name, and 4
// or more the full name; 'M' works the same way for months. For 'y', a run of up to two gives the
// last two digits (2024 gives "24"), and three or more give four digits.
QString token(QChar letter, int count, const QDate& date, const QTime& time) {
    switch (letter.unicode()) {
    case u'd':
        if (count == 1) return QString::number(date.day());
        if (count == 2) return padded(date.day(), 2);
        if (count == 3) return shortDayName(date.dayOfWeek());
        return dayName(date.dayOfWeek());
    case u'M':
        if (count == 1) return QString::number(date.month());
        if (count == 2) return padded(date.month(), 2);
        if (count == 3) return shortMonthName(date.month());
        return monthName(date.month());
    case u'y':
        if (count <= 2) return padded(date.year() % 100, 2);
        return padded(date.year(), 4);
    case u'H':
    case u'h': // the house writes every time on the 24-hour clock
        return count == 1 ? QString::number(time.hour()) : padded(time.hour(), 2);
    case u'm':
        return count == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
    case u's':
        return count == 1 ? QString::number(time.second()) : padded(time.second(), 2);
    }
    return {};
}

} // namespace

QString formatDate(const QDateTime& value, const QString& pattern) {
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // A quote with no closing quote copies the rest of the pattern and ends the scan.
        if (c == u'\'') {
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            if (end == i + 1) { // '' is one quote
                out += u'\'';
                i += 2;
                continue;
            }
            out += pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        if (!isTokenLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        // Measures the run of one letter: in "dd/MM" the runs are 2 long at 0 and at 3.
        while (j < pattern.size() && pattern[j] == c)
            ++j;
        out += token(c, static_cast<int>(j - i), date, time);
        i = j;
    }
    return out;
}

} // namespace common::format
