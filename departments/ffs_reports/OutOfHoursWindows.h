#pragma once
// The out-of-hours windows of a fee-for-service report: which hours of which
// days of a period count as work outside the working day, and which of them
// are holidays. Doctors are paid from these reports, so these ranges are the
// only condition on time in every fee-for-service query: a service outside
// them is not paid, one inside them is.
//
//   WindowRequest request{tglAwal, tglAkhir, idDokter, tglLibur, tipeDokter};
//   const Windows windows = buildWindows(request, options);   // may throw Refusal
//
// Every day of the period (tglAwal to tglAkhir, both whole days) gets the
// ranges of one day set:
//
//   set            Saturday, Sunday   Monday-Thursday            Friday
//   OutOfHours     00:00-24:00        00:00-06:59, 15:30-24:00   00:00-06:59, 16:00-24:00
//     evening rule 00:00-24:00        00:00-06:59, 14:00-24:00   00:00-06:59, 14:00-24:00
//   WholeDay       00:00-24:00        00:00-24:00                00:00-24:00
//   Weekend        00:00-24:00        -                          -
//
// A morning range includes 06:59:00 and ends there (06:59:30 is working
// time); a range that runs to the end of its day includes the whole last
// minute (it ends before the next day's 00:00). The evening rule covers
// 2018-05-17 to 2018-06-14.
//
// Holidays: each number of tglLibur names every day of the period with that
// day of the month, whole; a number that names no day of the period adds
// nothing. Blanks and empty pieces are ignored; any other piece that is not a
// whole number from 1 to 31 refuses the request.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace feeforservice {

// A request the windows cannot be built for: the reason the caller answers.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// Reasons of a refused request.
inline const QString kBadDate = QStringLiteral("Tanggal tidak valid");
inline const QString kBadHoliday = QStringLiteral("Tanggal libur tidak valid");
inline const QString kUnknownDoctor = QStringLiteral("Dokter tidak ditemukan");
inline const QString kDoctorWithoutType = QStringLiteral("Tipe dokter tidak diketahui");
inline const QString kBadDoctorType = QStringLiteral("Tipe dokter tidak valid");
inline const QString kNoRange = QStringLiteral("Tidak ada waktu pelayanan yang dihitung pada periode ini");

enum class DaySet {
    OutOfHours, // weekends whole, weekdays before 07:00 and from the afternoon on
    WholeDay,   // every day whole
    Weekend,    // Saturdays and Sundays whole, nothing else
};

// What idDokter does to the day set.
enum class DoctorRule {
    None,     // nothing: the doctor's row is not read
    ByType,   // the doctor's type chooses: 1 typeOne (and the report's type-1 condition), else otherType
    ReadOnly, // the row is read (an unknown doctor refuses) and the set stays the one without a doctor
};

// The options a report fixes for its windows.
struct WindowOptions {
    DaySet withoutDoctor = DaySet::OutOfHours;
    DoctorRule doctorRule = DoctorRule::None;
    DaySet typeOne = DaySet::OutOfHours;
    DaySet otherType = DaySet::WholeDay;
    bool eveningRule = false; // the afternoon starts at 14:00 inside 2018-05-17..2018-06-14
    bool holidays = true;     // tglLibur adds whole days labelled as holidays
    bool typeRule = false;    // tipeDokter adds a second day set (1 OutOfHours, else WholeDay)
};

struct WindowRequest {
    QString tglAwal;    // first day; a time of day in it is ignored
    QString tglAkhir;   // last day, whole
    QString idDokter;   // empty: every doctor
    QString tglLibur;   // day-of-month numbers separated by ","
    QString tipeDokter; // empty, or an employee type (type rule only)
};

// A time range on the report's time column: from `from` (included) to `to`,
// included at its second 0, or excluded when `toDayEnd` (`to` is then the
// next day's 00:00 and the range holds its day's last minute whole).
struct TimeRange {
    QDateTime from;
    QDateTime to;
    bool toDayEnd = false;

    bool contains(const QDateTime& time) const;
    friend bool operator==(const TimeRange&, const TimeRange&) = default;
};

struct Windows {
    QDate first, last;        // the period's days as read
    QList<TimeRange> ranges;  // day ranges in date order, then type ranges, then holidays
    QList<TimeRange> holidays; // the holiday ranges alone
    bool typeOneDoctor = false; // idDokter named a type-1 doctor under DoctorRule::ByType
};

// The days tglAwal..tglAkhir in order; none when the end precedes the start.
QList<QDate> periodDays(const QDate& first, const QDate& last);
// Whether a day lies in the evening rule's period (its 01:00 between
// 2018-05-17 00:00 and 2018-06-14 23:59).
bool inEveningPeriod(const QDate& day);
// The ranges of one day under a set, morning before afternoon.
QList<TimeRange> dayRanges(const QDate& day, DaySet set, bool eveningRule);
// The holiday days that tglLibur names in the period, in list order.
QList<QDate> holidayDays(const QString& tglLibur, const QList<QDate>& days);

// The windows for a doctor type already known (nullopt: no idDokter, or a
// rule that does not read it). Refuses a bad date, holiday or type, and a
// request that yields no range at all.
Windows buildWindows(const WindowRequest& request, const WindowOptions& options,
                     std::optional<int> doctorType);
// The same, reading the doctor's type through OpenRs2 where the options ask for it.
Windows buildWindows(const WindowRequest& request, const WindowOptions& options);

// The employee type (pegawai_m.objecttypepegawaifk) of idDokter, through
// OpenRs2; refuses an unknown doctor and one without a type.
int readDoctorType(const QString& idDokter);

} // namespace feeforservice
