// The out-of-hours window builder: one table of requests and the ranges and
// holidays they give (or the reason they are refused).
#include "departments/ffs_reports/OutOfHoursWindows.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

using namespace feeforservice;

namespace {

// "yyyy-MM-dd HH:mm-HH:mm", "24:00" for a range that runs to the end of its day.
QString text(const TimeRange& range) {
    // Builds the comparison text of a range: the start as date and HH:mm, then the end's HH:mm,
    // or, for a range marked toDayEnd, "24:00" only when its end is exactly midnight of the
    // following day. Any other end of such a range prints as "?" plus its ISO form, so it cannot
    // match an expected string. Example: 2018-07-06 16:00 to 2018-07-07 00:00 with toDayEnd prints
    // "2018-07-06 16:00-24:00". HH:mm drops seconds, so RangeEnds probes the exact ends.
    return range.from.toString(QStringLiteral("yyyy-MM-dd HH:mm-")) +
           (range.toDayEnd ? (range.to == QDateTime(range.from.date().addDays(1), QTime(0, 0))
                                  ? QStringLiteral("24:00")
                                  : QStringLiteral("?") + range.to.toString(Qt::ISODate))
                           : range.to.toString(QStringLiteral("HH:mm")));
}
// Keeps the given order, so comparing these lists checks the order buildWindows returns as well as
// the contents.
QStringList texts(const QList<TimeRange>& ranges) {
    QStringList out;
    for (const TimeRange& range : ranges)
        out << text(range);
    return out;
}

// Weekdays give an early part and an evening part, and weekends give whole days (the "friday to
// monday" row). Under the type rule a type-1 doctor keeps that set, and any other type gets whole
// days, as the type-3 row shows.
const WindowOptions kOutOfHours{.withoutDoctor = DaySet::OutOfHours, .doctorRule = DoctorRule::ByType,
                                .typeOne = DaySet::OutOfHours, .otherType = DaySet::WholeDay};
// With the evening rule the table expects 14:00 evening starts on 2018-05-17, 05-18 and 06-14,
// Thursday and Friday alike. 2018-05-16 keeps 15:30, 2018-06-15 keeps 16:00, and July 2018 is
// untouched even for a type-1 doctor.
const WindowOptions kEvening{.withoutDoctor = DaySet::OutOfHours, .doctorRule = DoctorRule::ByType,
                             .typeOne = DaySet::OutOfHours, .otherType = DaySet::WholeDay, .eveningRule = true};
// The inpatient detail: whole days, a type-1 doctor weekends only.
const WindowOptions kInpatient{.withoutDoctor = DaySet::WholeDay, .doctorRule = DoctorRule::ByType,
                               .typeOne = DaySet::Weekend, .otherType = DaySet::WholeDay};
// ReadOnly: the doctor type changes nothing, so the type-2 row still gets weekends only, and
// typeOneDoctor stays false even for type 1.
const WindowOptions kWeekends{.withoutDoctor = DaySet::Weekend, .doctorRule = DoctorRule::ReadOnly};
// The outpatient windows: weekends, with the type rule and the evening rule.
const WindowOptions kTypeRule{.withoutDoctor = DaySet::Weekend, .doctorRule = DoctorRule::ReadOnly,
                              .eveningRule = true, .typeRule = true};
// Holiday reading is off, so a tglLibur of "6" adds no holiday range.
const WindowOptions kNoHolidays{.withoutDoctor = DaySet::WholeDay, .holidays = false};

// One table row: the request's inputs, the options and doctor type handed to buildWindows, and
// either the expected texts or the expected refusal.
struct Case {
    const char* name;
    WindowOptions options;
    const char *from, *to;
    // Empty means no doctor. When set, the request's doctor field becomes "1" and the type itself
    // goes to buildWindows.
    std::optional<int> doctorType;
    // Comma-separated day-of-month numbers, read only when the options read holidays.
    const char* tglLibur;
    // Read only under typeRule; "01" and "2" select different day sets.
    const char* tipeDokter;
    QStringList ranges;   // all ranges in order (holidays included)
    QStringList holidays; // the holiday ranges
    // Null means the row must build; otherwise it is the exact reason the Refusal must carry.
    const char* refusal = nullptr;
};


// Only the dates of from and to count. Each holiday number applies in every month the period
// reaches where that day exists inside the period: "30 , 1" over 2024-01-30..2024-03-01 gives
// January 30, February 1 and March 1. Holiday ranges follow all day ranges, even when they repeat
// one. A reversed period is refused even with a holiday. One bad piece (0, 32, 1.5, x) refuses the
// whole list.
const Case kCases[] = {
    {"friday to monday", kOutOfHours, "2018-07-06", "2018-07-09", {}, "", "",
     {"2018-07-06 00:00-06:59", "2018-07-06 16:00-24:00", "2018-07-07 00:00-24:00", "2018-07-08 00:00-24:00",
      "2018-07-09 00:00-06:59", "2018-07-09 15:30-24:00"}, {}},
    {"evening rule outside its period", kEvening, "2018-07-06", "2018-07-06", 1, "", "",
     {"2018-07-06 00:00-06:59", "2018-07-06 16:00-24:00"}, {}},
    {"evening rule, first edge", kEvening, "2018-05-16", "2018-05-17", {}, "", "",
     {"2018-05-16 00:00-06:59", "2018-05-16 15:30-24:00", "2018-05-17 00:00-06:59", "2018-05-17 14:00-24:00"}, {}},
    {"evening rule, last edge (a Friday after it)", kEvening, "2018-06-14", "2018-06-15", {}, "", "",
     {"2018-06-14 00:00-06:59", "2018-06-14 14:00-24:00", "2018-06-15 00:00-06:59", "2018-06-15 16:00-24:00"}, {}},
    {"evening rule on a Friday and a Saturday inside", kEvening, "2018-05-18", "2018-05-19", {}, "", "",
     {"2018-05-18 00:00-06:59", "2018-05-18 14:00-24:00", "2018-05-19 00:00-24:00"}, {}},
    {"no evening rule inside its period", kOutOfHours, "2018-05-30", "2018-05-30", {}, "", "",
     {"2018-05-30 00:00-06:59", "2018-05-30 15:30-24:00"}, {}},
    {"time of day in the dates ignored", kOutOfHours, "2024-03-06 10:00", "2024-03-06 08:00", {}, "", "",
     {"2024-03-06 00:00-06:59", "2024-03-06 15:30-24:00"}, {}},
    {"whole days", kInpatient, "2024-03-04", "2024-03-05", {}, "", "",
     {"2024-03-04 00:00-24:00", "2024-03-05 00:00-24:00"}, {}},
    {"type-1 doctor: weekends only", kInpatient, "2024-03-01", "2024-03-04", 1, "", "",
     {"2024-03-02 00:00-24:00", "2024-03-03 00:00-24:00"}, {}},
    {"another doctor: whole days", kOutOfHours, "2024-03-04", "2024-03-05", 3, "", "",
     {"2024-03-04 00:00-24:00", "2024-03-05 00:00-24:00"}, {}},
    {"weekends whatever the doctor", kWeekends, "2024-03-01", "2024-03-04", 2, "", "",
     {"2024-03-02 00:00-24:00", "2024-03-03 00:00-24:00"}, {}},
    {"type-1 doctor on weekdays, no holiday", kInpatient, "2024-03-04", "2024-03-08", 1, "", "", {}, {},
     "Tidak ada waktu pelayanan yang dihitung pada periode ini"},
    {"reversed period", kOutOfHours, "2024-03-05", "2024-03-04", {}, "", "", {}, {},
     "Tidak ada waktu pelayanan yang dihitung pada periode ini"},
    {"reversed period with a holiday", kOutOfHours, "2024-03-05", "2024-03-04", {}, "5", "", {}, {},
     "Tidak ada waktu pelayanan yang dihitung pada periode ini"},
    {"holidays on weekdays", kOutOfHours, "2024-02-05", "2024-02-06", {}, "5,6", "",
     {"2024-02-05 00:00-06:59", "2024-02-05 15:30-24:00", "2024-02-06 00:00-06:59", "2024-02-06 15:30-24:00",
      "2024-02-05 00:00-24:00", "2024-02-06 00:00-24:00"},
     {"2024-02-05 00:00-24:00", "2024-02-06 00:00-24:00"}},
    {"holiday numbers outside the period add nothing", kWeekends, "2018-05-28", "2018-06-03", {}, "1,17", "",
     {"2018-06-02 00:00-24:00", "2018-06-03 00:00-24:00", "2018-06-01 00:00-24:00"}, {"2018-06-01 00:00-24:00"}},
    {"a holiday of the second month", kWeekends, "2024-01-25", "2024-02-05", {}, "3", "",
     {"2024-01-27 00:00-24:00", "2024-01-28 00:00-24:00", "2024-02-03 00:00-24:00", "2024-02-04 00:00-24:00",
      "2024-02-03 00:00-24:00"},
     {"2024-02-03 00:00-24:00"}},
    {"one number, both months, list order", kWeekends, "2024-01-30", "2024-03-01", {}, "30 , 1", "",
     {"2024-02-03 00:00-24:00", "2024-02-04 00:00-24:00", "2024-02-10 00:00-24:00", "2024-02-11 00:00-24:00",
      "2024-02-17 00:00-24:00", "2024-02-18 00:00-24:00", "2024-02-24 00:00-24:00", "2024-02-25 00:00-24:00",
      "2024-01-30 00:00-24:00", "2024-02-01 00:00-24:00", "2024-03-01 00:00-24:00"},
     {"2024-01-30 00:00-24:00", "2024-02-01 00:00-24:00", "2024-03-01 00:00-24:00"}},
    {"blanks and empty pieces ignored", kInpatient, "2024-03-06", "2024-03-06", {}, " ,6, ,", "",
     {"2024-03-06 00:00-24:00", "2024-03-06 00:00-24:00"}, {"2024-03-06 00:00-24:00"}},
    {"a holiday the window does not read", kNoHolidays, "2024-03-06", "2024-03-06", {}, "6", "",
     {"2024-03-06 00:00-24:00"}, {}},
    {"holiday not a number", kOutOfHours, "2024-03-06", "2024-03-06", {}, "6,x", "", {}, {},
     "Tanggal libur tidak valid"},
    {"holiday 0", kOutOfHours, "2024-03-06", "2024-03-06", {}, "0", "", {}, {}, "Tanggal libur tidak valid"},
    {"holiday 32", kOutOfHours, "2024-03-06", "2024-03-06", {}, "32", "", {}, {}, "Tanggal libur tidak valid"},
    {"holiday 1.5", kOutOfHours, "2024-03-06", "2024-03-06", {}, "1.5", "", {}, {}, "Tanggal libur tidak valid"},
    {"type rule empty on weekdays", kTypeRule, "2024-03-04", "2024-03-08", {}, "", "", {}, {},
     "Tidak ada waktu pelayanan yang dihitung pada periode ini"},
    {"type rule 01 is the out-of-hours set", kTypeRule, "2024-03-07", "2024-03-08", {}, "", "01",
     {"2024-03-07 00:00-06:59", "2024-03-07 15:30-24:00", "2024-03-08 00:00-06:59", "2024-03-08 16:00-24:00"}, {}},
    {"type rule 2 after the weekends", kTypeRule, "2024-03-08", "2024-03-09", {}, "", "2",
     {"2024-03-09 00:00-24:00", "2024-03-08 00:00-24:00", "2024-03-09 00:00-24:00"}, {}},
    {"type rule not a number", kTypeRule, "2024-03-08", "2024-03-09", {}, "", "dua", {}, {},
     "Tipe dokter tidak valid"},
    {"not a date", kOutOfHours, "2024-02-30", "2024-03-09", {}, "", "", {}, {}, "Tanggal tidak valid"},
};

// A row that builds is checked against its ranges and holidays; a row that throws Refusal is
// checked against its reason.
TEST(OutOfHoursWindows, RangesOfEachRequest) {
    for (const Case& c : kCases) {
        // All rows share this one test, so the row name tags each failure.
        SCOPED_TRACE(c.name);
        // Field order: from, to, a doctor field that is "1" only when the row has a doctor type,
        // then tglLibur and tipeDokter.
        const WindowRequest request{QString::fromUtf8(c.from), QString::fromUtf8(c.to),
                                    c.doctorType ? QStringLiteral("1") : QString(), QString::fromUtf8(c.tglLibur),
                                    QString::fromUtf8(c.tipeDokter)};
        try {
            const Windows windows = buildWindows(request, c.options, c.doctorType);
            // Reached only when nothing was thrown, so a row expecting a refusal fails here.
            EXPECT_EQ(c.refusal, nullptr) << "built, though it should be refused";
            EXPECT_EQ(texts(windows.ranges), c.ranges);
            EXPECT_EQ(texts(windows.holidays), c.holidays);
        } catch (const Refusal& refusal) {
            // ASSERT returns from the whole test, so an unexpected refusal also skips every later
            // row.
            ASSERT_NE(c.refusal, nullptr) << "refused: " << refusal.what();
            EXPECT_EQ(refusal.reason(), QString::fromUtf8(c.refusal));
        }
    }
}

// The date is a Saturday, so kInpatient with a type-1 doctor (weekends only) still builds instead
// of throwing. typeOneDoctor is set only for type 1 under the by-type rule: not for type 2, and
// not under ReadOnly.
TEST(OutOfHoursWindows, TypeOneDoctorOnlyUnderTheRuleByType) {
    const WindowRequest request{"2024-03-02", "2024-03-02", "7", "", ""};
    EXPECT_TRUE(buildWindows(request, kInpatient, 1).typeOneDoctor);
    EXPECT_FALSE(buildWindows(request, kInpatient, 2).typeOneDoctor);
    EXPECT_FALSE(buildWindows(request, kWeekends, 1).typeOneDoctor);
}

// Probes the exact ends of Monday's two out-of-hours ranges, which the HH:mm texts cannot show.
TEST(OutOfHoursWindows, RangeEnds) {
    const QDate monday(2024, 3, 4);
    const QList<TimeRange> ranges = dayRanges(monday, DaySet::OutOfHours, false);
    // Guards the ranges[0] and ranges[1] reads below.
    ASSERT_EQ(ranges.size(), 2);
    const struct {
        QTime time;
        bool morning, evening;
    } probes[] = {
        {QTime(0, 0), true, false},       {QTime(6, 59, 0), true, false}, {QTime(6, 59, 30), false, false},
        {QTime(7, 0), false, false},      {QTime(15, 29, 59), false, false}, {QTime(15, 30), false, true},
        {QTime(23, 59, 30), false, true}, {QTime(23, 59, 59, 999), false, true},
    };
    // The morning range holds 06:59:00 but not 06:59:30. The evening range starts exactly at 15:30
    // and still holds 23:59:59.999.
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.time.toString("HH:mm:ss.zzz").toStdString());
        EXPECT_EQ(ranges[0].contains(QDateTime(monday, probe.time)), probe.morning);
        EXPECT_EQ(ranges[1].contains(QDateTime(monday, probe.time)), probe.evening);
    }
    // Although its text shows 24:00, midnight of the next day lies outside the evening range.
    EXPECT_FALSE(ranges[1].contains(QDateTime(monday.addDays(1), QTime(0, 0))));
}

} // namespace
