/*
 * Turns a request's period, doctor and holiday list into the time ranges that the fee queries
 * accept. buildWindows reads the two dates and, when the options ask for it, the doctor's type
 * from pegawai_m. It then appends the ranges of one day set for each day, a second day set when
 * the type rule applies, and the whole holiday days. Every failure surfaces as a Refusal whose
 * message goes back to the caller. dayRanges holds the calendar choices and TimeRange::contains
 * the boundary rule.
 */
#include "departments/ffs_reports/OutOfHoursWindows.h"

#include "common/format/Format.h"
#include "service/db/Koneksi.h"

#include <QStringList>

namespace feeforservice {

namespace {

// Bounds of the evening rule; inEveningPeriod compares a day's 01:00 against them.
const QDateTime kEveningFrom(QDate(2018, 5, 17), QTime(0, 0));
const QDateTime kEveningTo(QDate(2018, 6, 14), QTime(23, 59));

// idDokter is bound as text parameter $1 and cast to integer in the SQL.
const char* kDoctorSql = R"sql(
SELECT pg.id, pg.objecttypepegawaifk
FROM pegawai_m pg
WHERE pg.id = cast($1 AS integer)
)sql";

QDateTime at(const QDate& day, int hour, int minute) {
    return QDateTime(day, QTime(hour, minute));
}

TimeRange morning(const QDate& day) {
    // to is exactly 06:59 and toDayEnd is false, so contains accepts 06:59:00 and rejects
    // 06:59:01.
    return {at(day, 0, 0), at(day, 6, 59), false};
}

TimeRange toDayEnd(const QDate& day, int hour, int minute) {
    // The end is the next day's 00:00 with toDayEnd set, so contains rejects midnight itself and
    // accepts everything through 23:59:59 of the day.
    return {at(day, hour, minute), at(day.addDays(1), 0, 0), true};
}

bool isWeekend(const QDate& day) {
    return day.dayOfWeek() == Qt::Saturday || day.dayOfWeek() == Qt::Sunday;
}

QDate dateOf(const QString& text) {
    // Only the date part is kept, so any time of day in the text is dropped; an invalid parse
    // refuses with kBadDate.
    const QDateTime parsed = common::format::parseRequestDate(text);
    if (!parsed.isValid()) throw Refusal(kBadDate);
    return parsed.date();
}

// The numeric value of tipeDokter ("01" is 1).
int typeNumber(const QString& tipeDokter) {
    bool ok = false;
    // Parsed as a double and then truncated, so "01" gives 1 and "1.9" gives 1; a non-numeric or
    // blank string refuses.
    const double value = tipeDokter.trimmed().toDouble(&ok);
    if (!ok) throw Refusal(kBadDoctorType);
    return int(value);
}

void appendDays(QList<TimeRange>& ranges, const QList<QDate>& days, DaySet set, bool eveningRule) {
    // Days are appended in order, so ranges stay in date order with each day's morning before its
    // afternoon.
    for (const QDate& day : days)
        ranges += dayRanges(day, set, eveningRule);
}

} // namespace

bool TimeRange::contains(const QDateTime& time) const {
    // For example, a range starting at 15:30 contains 15:30:00 and 23:59:59, but not the next
    // day's 00:00:00.
    if (time < from) return false;
    return toDayEnd ? time < to : time <= to;
}

QList<QDate> periodDays(const QDate& first, const QDate& last) {
    QList<QDate> days;
    const qint64 count = first.daysTo(last); // a native integer: no period is too long to count
    // When last precedes first, count is negative and the loop never runs, giving no days; equal
    // dates give one day.
    for (qint64 i = 0; i <= count; ++i)
        days << first.addDays(i);
    return days;
}

bool inEveningPeriod(const QDate& day) {
    // A day is tested by its 01:00, so the first bound's own day counts, and so does the last
    // bound's day, because 01:00 comes before its 23:59.
    const QDateTime probe = at(day, 1, 0);
    return probe >= kEveningFrom && probe <= kEveningTo;
}

QList<TimeRange> dayRanges(const QDate& day, DaySet set, bool eveningRule) {
    // WholeDay and Weekend return here; only OutOfHours falls through to the weekday logic below.
    switch (set) {
    case DaySet::WholeDay:
        return {toDayEnd(day, 0, 0)};
    case DaySet::Weekend:
        if (isWeekend(day)) return {toDayEnd(day, 0, 0)};
        return {};
    case DaySet::OutOfHours:
        break;
    }
    const bool evening = eveningRule && inEveningPeriod(day);
    // Under OutOfHours, weekends are whole whatever the evening rule says. The evening test comes
    // before the Friday test, so a Friday inside the evening period starts its afternoon at 14:00,
    // not at 16:00.
    if (isWeekend(day)) return {toDayEnd(day, 0, 0)};
    if (evening) return {morning(day), toDayEnd(day, 14, 0)};
    if (day.dayOfWeek() == Qt::Friday) return {morning(day), toDayEnd(day, 16, 0)};
    return {morning(day), toDayEnd(day, 15, 30)};
}

QList<QDate> holidayDays(const QString& tglLibur, const QList<QDate>& days) {
    QList<QDate> holidays;
    // Each piece is matched against every day of the period. For example, "5, 20" over a two-month
    // period yields both 5ths and then both 20ths, in piece order rather than date order, and
    // "5,5" adds each 5th twice.
    for (const QString& rawPiece : tglLibur.split(u',')) {
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty()) continue;
        bool ok = false;
        const int number = piece.toInt(&ok);
        if (!ok || number < 1 || number > 31) throw Refusal(kBadHoliday);
        for (const QDate& day : days)
            if (day.day() == number) holidays << day;
    }
    return holidays;
}

Windows buildWindows(const WindowRequest& request, const WindowOptions& options, std::optional<int> doctorType) {
    Windows windows;
    windows.first = dateOf(request.tglAwal);
    windows.last = dateOf(request.tglAkhir);
    const QList<QDate> days = periodDays(windows.first, windows.last);

    DaySet set = options.withoutDoctor;
    // The type chooses the set only under ByType and only when a type is known; ReadOnly reads the
    // doctor but keeps withoutDoctor.
    if (options.doctorRule == DoctorRule::ByType && doctorType) {
        windows.typeOneDoctor = *doctorType == 1;
        set = windows.typeOneDoctor ? options.typeOne : options.otherType;
    }
    appendDays(windows.ranges, days, set, options.eveningRule);

    // The type rule appends a second full day set on top of the first, so one day can hold
    // overlapping ranges.
    if (options.typeRule && !request.tipeDokter.isEmpty()) {
        const DaySet typeSet = typeNumber(request.tipeDokter) == 1 ? DaySet::OutOfHours : DaySet::WholeDay;
        appendDays(windows.ranges, days, typeSet, options.eveningRule);
    }

    if (options.holidays) {
        // Holiday days go into both lists: into ranges so the queries count them, and into
        // holidays so they can be labelled.
        for (const QDate& day : holidayDays(request.tglLibur, days)) {
            const TimeRange whole = toDayEnd(day, 0, 0);
            windows.ranges << whole;
            windows.holidays << whole;
        }
    }
    // Reached, for example, with the Weekend set over a Monday-to-Friday period with no holiday
    // and no type rule, or when tglAkhir precedes tglAwal.
    if (windows.ranges.isEmpty()) throw Refusal(kNoRange);
    return windows;
}

Windows buildWindows(const WindowRequest& request, const WindowOptions& options) {
    // The period is read before the doctor, as the windows count its days first.
    dateOf(request.tglAwal);
    dateOf(request.tglAkhir);
    std::optional<int> doctorType;
    // The doctor is read only when an id is given and the rule is not None, so ReadOnly still
    // refuses an unknown doctor.
    if (!request.idDokter.isEmpty() && options.doctorRule != DoctorRule::None)
        doctorType = readDoctorType(request.idDokter);
    return buildWindows(request, options, doctorType);
}

int readDoctorType(const QString& idDokter) {
    using service::db::Rs2;
    // OpenRs2 fills the shared Rs2 recordset, and the type is read from its current row.
    service::db::OpenRs2(QString::fromUtf8(kDoctorSql), {idDokter});
    if (Rs2.Eof()) throw Refusal(kUnknownDoctor);
    const QVariant type = Rs2.Fields(QStringLiteral("objecttypepegawaifk"));
    if (type.isNull()) throw Refusal(kDoctorWithoutType);
    bool ok = false;
    // A value that does not convert to an integer refuses the same way as a null one.
    const int number = type.toInt(&ok);
    if (!ok) throw Refusal(kDoctorWithoutType);
    return number;
}

} // namespace feeforservice
