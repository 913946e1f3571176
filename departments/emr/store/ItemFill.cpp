/*
 * Writes the value rows of an EMR form instance into a report's objects, one row at a time from
 * the recordset's current row to its end. For each row, fillItems takes the writes of the first
 * Departure whose ids and type match, or else the standard writes for the item's type. It turns
 * each write's section choice and "{id}" pattern into a concrete section and object, and builds a
 * plan from them. When any date or time write cannot read the value, every date and time write of
 * that row is redirected so that the stored text appears once in the item's own object. The whole
 * plan is checked for missing objects before anything is written, so an item is either written in
 * full or left out and returned as a SkippedItem.
 */
#include "departments/emr/store/ItemFill.h"

#include "common/format/CalendarNames.h"

#include <QDebug>

namespace emr {

namespace {

const QString kV = QStringLiteral("V");

bool isStandardType(const QString& type) {
    static const QStringList kTypes = {QStringLiteral("checkbox"), QStringLiteral("combobox"),
                                       QStringLiteral("datetime"), QStringLiteral("time"),
                                       QStringLiteral("textarea"), QStringLiteral("checkboxtextbox")};
    return kTypes.contains(type);
}

// An empty `wanted` matches every type, and kOtherType matches only types outside the six;
// anything else must be equal. With kOtherType, "number" matches and "textarea" does not.
bool typeMatches(const QString& wanted, const QString& type) {
    if (wanted.isEmpty()) return true;
    if (wanted == kOtherType) return !isStandardType(type);
    return wanted == type;
}

// The writes of the standard rule for an item of `type`.
std::vector<Write> standardWrites(const QString& type) {
    if (type == QLatin1String("checkbox")) return {{As::Tick}};
    if (type == QLatin1String("combobox")) return {{As::Combo}};
    if (type == QLatin1String("datetime")) return {{As::Date}};
    if (type == QLatin1String("time")) return {{As::Time}};
    // Two writes: "V" into txt{id}1 and the stored text into txt{id}. For item 512, "txt5121" gets
    // the mark and "txt512" gets the value.
    if (type == QLatin1String("checkboxtextbox")) return {{As::V, QStringLiteral("txt{id}1")}, {As::Stored}};
    return {{As::Stored}};
}

bool readsDate(As as) {
    switch (as) {
    case As::Date:
    case As::SpacedDate:
    case As::LongDate:
    case As::DateTime:
    case As::DayName:
    case As::Day:
    case As::Month:
    case As::Year:
        return true;
    default:
        return false;
    }
}

bool readsTime(As as) {
    return as == As::Time || as == As::TimeMinutes || as == As::DateTime;
}

// Reads characters 12 to 16 only, so "2024-03-05 14:30" and "2024-03-05 14:30:45" both give 14:30.
// DateTime prints from this rather than from readTime.
QTime readMinutes(const QString& value) {
    return QTime::fromString(value.mid(11, 5), QStringLiteral("HH:mm"));
}

struct Target {
    QString section;
    QString object;
};

struct Planned {
    Write write;
    QString pattern; // the object as the rule names it
    Target target;
};

} // namespace

// Finds whether any range holds the id, then flips the answer for an outside set. {range(10,
// 20)}.outside() holds 5 but not 15, Ids() holds nothing and Ids::any() holds everything.
bool Ids::contains(long long id) const {
    bool in = false;
    for (const IdRange& r : ranges_)
        if (id >= r.first && id <= r.last) {
            in = true;
            break;
        }
    return in != outside_;
}

// QStringList::value gives an empty string past the end, so "3~Mild" gives "Mild" and a value
// without "~" gives "".
QString comboText(const QString& value) {
    return value.split(QLatin1Char('~')).value(1);
}

QDate readDate(const QString& value) {
    return QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Needs the full "HH:mm:ss" from index 11, so "2024-03-05 14:30" gives an invalid time.
QTime readTime(const QString& value) {
    return QTime::fromString(value.mid(11, 8), QStringLiteral("HH:mm:ss"));
}

bool tickedUnlessEmpty(const QVariant& value) {
    if (value.isNull()) return false;
    const QString text = value.toString();
    return !text.isEmpty() && text != QLatin1String("0");
}

std::vector<SkippedItem> fillItems(platform::report::Report& report, service::db::Recordset& rows,
                                   const FillRule& rule, const QString& form) {
    std::vector<SkippedItem> skipped;
    const Sections& sections = rule.sections;
    for (; !rows.Eof(); rows.MoveNext()) {
        const QVariant value = rows.Fields(QStringLiteral("value"));
        if (value.isNull()) continue;
        const long long id = rows.Fields(QStringLiteral("emrdfk")).toLongLong();
        // The skip set is tested before any departure, so a departure cannot bring back a skipped
        // id.
        if (rule.skip.contains(id)) continue;
        const QString type = rows.Text(QStringLiteral("type"));
        const QString text = value.toString();

        // The first departure whose ids and type both match replaces the standard writes wholly;
        // later departures are not looked at.
        std::vector<Write> writes = standardWrites(type);
        QString whenUnreadable = QStringLiteral("txt{id}");
        for (const Departure& departure : rule.departures) {
            if (!departure.ids.contains(id) || !typeMatches(departure.type, type)) continue;
            writes.clear();
            for (const Write& w : departure.writes) {
                // As::Standard expands to the type's standard writes, keeping their own object
                // patterns but taking this write's section choice.
                if (w.as == As::Standard) {
                    for (Write s : standardWrites(type)) {
                        s.in = w.in;
                        writes.push_back(s);
                    }
                } else {
                    writes.push_back(w);
                }
            }
            whenUnreadable = departure.whenUnreadable;
            break;
        }
        if (writes.empty()) continue;

        const QString idText = QString::number(id);
        const QString chosen =
            !sections.second.isEmpty() && sections.toSecond.contains(id) ? sections.second : sections.item;
        auto targetOf = [&](const Write& w, const QString& pattern) {
            const QString section = w.in == In::Item     ? sections.item
                                    : w.in == In::Second ? sections.second
                                                         : chosen;
            return Target{section, QString(pattern).replace(QStringLiteral("{id}"), idText)};
        };

        // A date or time the rule cannot read: the stored text where the item
        // itself prints, and nothing where a part of it would.
        const QDate date = readDate(text);
        const QTime time = readTime(text);
        bool unreadable = false;
        // One unreadable write sends the whole row down the unreadable path. "2024-03-05 14:30"
        // with a Time write fails the "HH:mm:ss" read even though its date is fine.
        for (const Write& w : writes)
            if ((readsDate(w.as) && !date.isValid()) ||
                (w.as == As::DateTime && !readMinutes(text).isValid()) ||
                ((w.as == As::Time || w.as == As::TimeMinutes) && !time.isValid()))
                unreadable = true;

        std::vector<Planned> plan;
        if (unreadable) {
            const Target own = targetOf({As::Stored}, whenUnreadable);
            bool ownWritten = false;
            for (const Write& w : writes) {
                Planned p{w, w.object, targetOf(w, w.object)};
                // Every date or time write is replaced here, readable or not. The one that lands
                // on the own target writes the stored text; the rest write an empty string,
                // because the Computed function returns an empty but present text.
                if (readsDate(w.as) || readsTime(w.as)) {
                    const bool isOwn = p.target.object == own.object && p.target.section == own.section;
                    p.write =
                        isOwn ? Write{As::Stored}
                              : Write{As::Computed, {}, In::Chosen, [](const QString&) { return QString(); }};
                    ownWritten = ownWritten || isOwn;
                }
                plan.push_back(p);
            }
            // Adds the stored text to the own target when no date or time write lay on it, so the
            // value still prints once.
            if (!ownWritten) plan.push_back({{As::Stored}, whenUnreadable, own});
        } else {
            for (const Write& w : writes)
                plan.push_back({w, w.object, targetOf(w, w.object)});
        }

        // An object named after a stored item that the section does not hold:
        // the item is left out, with a line in the log, and the form goes on.
        bool missing = false;
        // Only objects named through "{id}" are checked; fixed names from the rule are written
        // unchecked. The check runs before any write, so a skipped item writes nothing, and only
        // its first missing object is logged and returned.
        for (const Planned& p : plan) {
            if (p.pattern.contains(QStringLiteral("{id}")) &&
                !report.hasObject(p.target.section, p.target.object)) {
                qWarning().noquote() << form << ": item" << id << "skipped: section" << p.target.section
                                     << "has no object" << p.target.object;
                skipped.push_back({id, p.target.object, p.target.section});
                missing = true;
                break;
            }
        }
        if (missing) continue;

        for (const Planned& p : plan) {
            const Target& t = p.target;
            switch (p.write.as) {
            case As::Standard: // expanded above
            case As::Stored:
                report.SetText(t.section, t.object, text);
                break;
            case As::Combo:
                report.SetText(t.section, t.object, comboText(text));
                break;
            case As::Tick: {
                // TickedWhenOne needs the text to be exactly "1"; when the box is not ticked,
                // nothing is written.
                const bool ticked = rule.checkbox == Checkbox::TickedWhenOne ? text == QLatin1String("1")
                                                                             : tickedUnlessEmpty(value);
                if (ticked) report.SetText(t.section, t.object, kV);
                break;
            }
            case As::V:
                report.SetText(t.section, t.object, kV);
                break;
            case As::Date:
                report.SetText(t.section, t.object, date.toString(QStringLiteral("dd-MM-yyyy")));
                break;
            case As::SpacedDate:
                report.SetText(t.section, t.object, date.toString(QStringLiteral("dd - MM - yyyy")));
                break;
            case As::LongDate:
                report.SetText(t.section, t.object,
                               date.toString(QStringLiteral("dd")) + QStringLiteral(" - ") +
                                   common::format::monthName(date.month()) + QStringLiteral(" - ") +
                                   date.toString(QStringLiteral("yyyy")));
                break;
            case As::Time:
                report.SetText(t.section, t.object, time.toString(QStringLiteral("HH:mm:ss")));
                break;
            case As::TimeMinutes:
                report.SetText(t.section, t.object, time.toString(QStringLiteral("HH:mm")));
                break;
            // The minutes come from readMinutes, so the seconds are dropped: "2024-03-05 14:30:45"
            // gives "05-03-2024 14:30".
            case As::DateTime:
                report.SetText(t.section, t.object,
                               date.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
                                   readMinutes(text).toString(QStringLiteral("HH:mm")));
                break;
            case As::DayName:
                report.SetText(t.section, t.object, common::format::dayName(date.dayOfWeek()));
                break;
            case As::Day:
                report.SetText(t.section, t.object, date.toString(QStringLiteral("dd")));
                break;
            case As::Month:
                report.SetText(t.section, t.object, date.toString(QStringLiteral("MM")));
                break;
            case As::Year:
                report.SetText(t.section, t.object, date.toString(QStringLiteral("yyyy")));
                break;
            case As::ShowMark:
                report.SetObjectVisible(t.object, true);
                break;
            case As::MarkIfOne: {
                bool number = false;
                // Reads the trimmed text as a number: " 1 ", "1.0" and "01" show the mark, while
                // "yes" and "2" hide it.
                const double n = text.trimmed().toDouble(&number);
                report.SetObjectVisible(t.object, number && n == 1);
                break;
            }
            case As::Computed:
                // No function writes nothing, and neither does a function that returns no text.
                if (p.write.compute)
                    if (const auto computed = p.write.compute(text))
                        report.SetText(t.section, t.object, *computed);
                break;
            }
        }
    }
    return skipped;
}

} // namespace emr
