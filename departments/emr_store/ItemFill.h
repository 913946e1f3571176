#pragma once
// The item fill rule: each value row of a form instance is written into the
// text object of the template that is named after its item, "txt" & item id,
// in the template's item section, by the item's type:
//
//   checkbox         "V" when ticked
//   combobox         the second "~" field of the value (empty without one)
//   datetime         the date of the first 10 characters, "dd-MM-yyyy"
//   time             the time of characters 12 to 19, "HH:mm:ss"
//   textarea         the value as stored
//   checkboxtextbox  "V" into "txt" & id & "1", then the value into "txt" & id
//   any other        the value as stored
//
// A window states where it departs from that as data (FillRule): the ids it
// skips, how its checkboxes tick, which items go to a second section, and
// rows of its own (Departure) tested before the standard rule, first match
// winning, that read like the window's rule table.
//
// Rows whose value is null are passed over. The date (the first 10
// characters) and the time of day (from the 12th, "HH:mm:ss" or "HH:mm") of a
// value are read apart: a readable date gives its date texts whether or not a
// time follows it. A date that cannot be read is written as stored into the
// item's own object and leaves the objects derived from it (day-name parts)
// empty; a time that cannot be read after a readable date is written as
// stored where the time goes, and a time that is not there leaves its object
// empty (the own object of a time item takes the whole stored text). A stored item
// whose object the template's section does not hold (an item the hospital
// added after the template was made) is skipped and logged, and the rest of
// the form prints; objects the rule itself names (a window's time object)
// must be in the template.
#include "platform/report/Report.h"
#include "service/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace emr {

struct IdRange {
    long long first;
    long long last;
    IdRange(long long id) : first(id), last(id) {} // NOLINT: one id is a range of one
    IdRange(long long from, long long to) : first(from), last(to) {}
};
// The ids from `from` to `to`, both included.
inline IdRange range(long long from, long long to) {
    return {from, to};
}

// A set of item ids: single ids and ranges, or every id outside them.
class Ids {
public:
    Ids() = default; // no id at all
    Ids(std::initializer_list<IdRange> ranges) : ranges_(ranges) {}
    static Ids any() { return Ids().outside(); }
    // Every id that this set does not hold.
    Ids outside() const {
        Ids other = *this;
        other.outside_ = !outside_;
        return other;
    }
    bool contains(long long id) const;

private:
    std::vector<IdRange> ranges_;
    bool outside_ = false;
};

// What one write puts into its object.
enum class As {
    Standard,    // the standard rule by the item's type
    Stored,      // the value as stored
    Combo,       // the second "~" field
    Tick,        // "V" by the window's checkbox form; nothing when not ticked
    V,           // "V", whatever the value (the box of a checkboxtextbox item)
    Date,        // "dd-MM-yyyy" of the first 10 characters
    SpacedDate,  // "dd - MM - yyyy"
    LongDate,    // "dd - MMMM - yyyy", the month's Indonesian name
    Time,        // "HH:mm:ss" of characters 12 to 19
    TimeMinutes, // "HH:mm" of characters 12 to 19
    DateTime,    // "dd-MM-yyyy HH:mm" of the first 16 characters
    DayName,     // "Minggu" .. "Sabtu" of the date
    Day,         // "dd"
    Month,       // "MM"
    Year,        // "yyyy"
    ShowMark,    // shows the object (a tick mark), whatever the value
    MarkIfOne,   // shows the mark when the value is the number 1, hides it otherwise
    Computed,    // the text `compute` gives; nothing when it gives none
};

// The section a write goes to.
enum class In {
    Chosen, // the item section, or the second one for the items the window sends there
    Item,
    Second,
};

struct Write {
    As as;
    // "{id}" stands for the item id: "txt{id}", "txt{id}jam", "txt{id}1".
    QString object = QStringLiteral("txt{id}");
    In in = In::Chosen;
    std::function<std::optional<QString>(const QString& value)> compute = {};
};

// Matches the rows of items whose type is none of the six the standard rule names.
inline const QString kOtherType = QStringLiteral("(other)");

// A row of a window's own table.
struct Departure {
    Ids ids;
    QString type = {};              // only items of this type; empty for any type
    std::vector<Write> writes = {}; // none: the row is passed over
    // Gets the stored value when the value cannot be read as a date or time.
    QString whenUnreadable = QStringLiteral("txt{id}");
};

enum class Checkbox {
    TickedWhenOne,     // "V" only for the value "1"
    TickedUnlessEmpty, // "V" unless the value is null, empty or "0"
};

struct Sections {
    QString item = QStringLiteral("ItemSection");
    QString second = {}; // the second item section; none when empty
    Ids toSecond = {};   // the items that go to it
};

struct FillRule {
    Sections sections = {};
    Ids skip = {15247};
    Checkbox checkbox = Checkbox::TickedWhenOne;
    std::vector<Departure> departures = {};
};

// An item that was not written because its section has no object for it.
struct SkippedItem {
    long long id;
    QString object;
    QString section;
};

// Writes every row of `rows` (the item query's columns, from its current row
// to its end) into `report` by `rule`; `form` names the window in the log.
std::vector<SkippedItem> fillItems(platform::report::Report& report, service::db::Recordset& rows,
                                   const FillRule& rule, const QString& form);

// --- the conversions, for the writers of their own --------------------------------------
// The second "~" field of a combobox value; empty when there is none.
QString comboText(const QString& value);
// The date of the first 10 characters ("yyyy-MM-dd"); invalid when unreadable.
QDate readDate(const QString& value);
// The time of characters 12 to 19 ("HH:mm:ss"), of characters 12 to 16 when
// it is stored to the minute ("HH:mm", seconds 0), or of a value that is only
// a time of day; invalid when unreadable.
QTime readTime(const QString& value);
// A checkbox value that ticks under TickedUnlessEmpty.
bool tickedUnlessEmpty(const QVariant& value);

} // namespace emr
