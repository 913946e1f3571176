/*
 * Writes the value rows of an EMR form instance into a report's objects, from the recordset's
 * current row to its end. fillItems takes each row's writes from the first matching Departure or
 * from the type's standard rule, resolves each write's section and "{id}" object, and plans them.
 * The date and the time of a value are read apart. Only a write whose own part cannot be read is
 * replaced, by the stored part or by an empty text, and the item's own object gets the whole
 * stored text when the date is lost or nothing could be read. The plan is checked for missing
 * objects before any write, so an item is written in full or returned as a SkippedItem.
 */
#include "departments/emr_store/ItemFill.h"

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

bool Ids::contains(long long id) const {
    bool in = false;
    for (const IdRange& r : ranges_)
        if (id >= r.first && id <= r.last) {
            in = true;
            break;
        }
    return in != outside_;
}

QString comboText(const QString& value) {
    return value.split(QLatin1Char('~')).value(1);
}

QDate readDate(const QString& value) {
    return QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
}

QTime readTime(const QString& value) {
    const QString ss = QStringLiteral("HH:mm:ss"), mm = QStringLiteral("HH:mm");
    if (const QTime t = QTime::fromString(value.mid(11, 8), ss); t.isValid()) return t;
    // A time stored to the minute ("2024-03-05 14:30") is that minute's
    // first second, unless more of a time follows it.
    const QChar next = value.size() > 16 ? value.at(16) : QChar();
    // For "2024-03-05 14:30" the value ends at index 16, so `next` is null and "14:30" reads as
    // 14:30:00. When a ':' or a digit sits at index 16, the minute reading is not tried.
    if (next != QLatin1Char(':') && !next.isDigit())
        if (const QTime t = QTime::fromString(value.mid(11, 5), mm); t.isValid()) return t;
    // A value that is only a time of day.
    const QString bare = value.trimmed();
    // A bare "08:15" fails both readings at index 11 and reads here as 08:15:00.
    if (const QTime t = QTime::fromString(bare, ss); t.isValid()) return t;
    return QTime::fromString(bare, mm);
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
        // A null value writes nothing at all, not even into the item's own object.
        if (value.isNull()) continue;
        const long long id = rows.Fields(QStringLiteral("emrdfk")).toLongLong();
        // The skip set is tested before any departure, so a departure cannot bring back a skipped
        // id.
        if (rule.skip.contains(id)) continue;
        const QString type = rows.Text(QStringLiteral("type"));
        const QString text = value.toString();

        // The first departure whose ids and type both match replaces these writes wholly; later
        // departures are not looked at.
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
        // The second section is used only when one is named and toSecond holds the id; otherwise
        // In::Chosen falls back to the item section.
        const QString chosen =
            !sections.second.isEmpty() && sections.toSecond.contains(id) ? sections.second : sections.item;
        auto targetOf = [&](const Write& w, const QString& pattern) {
            const QString section = w.in == In::Item     ? sections.item
                                    : w.in == In::Second ? sections.second
                                                         : chosen;
            return Target{section, QString(pattern).replace(QStringLiteral("{id}"), idText)};
        };

        // The date and the time of the value are read apart: a readable date
        // gives its date texts whatever its time, and a part that cannot be
        // read is written as stored. The item's own object takes the whole
        // stored text when its date is lost (or nothing of the value could be
        // read), so that a value is never dropped silently; an object that
        // only shows a part stays empty when that part is not there.
        const QDate date = readDate(text);
        const QTime time = readTime(text);
        // "2024-03-05" has no time part, while "2024-03-05 late" has one, with storedTime "late".
        // An invalid date never has a time part.
        const bool hasTimePart = date.isValid() && !text.mid(10).trimmed().isEmpty();
        const QString storedTime = text.mid(11).trimmed();
        // The object that takes the whole stored text: the departure's whenUnreadable pattern in
        // the chosen section.
        const Target own = targetOf({As::Stored}, whenUnreadable);

        std::vector<Planned> plan;
        bool ownWritten = false, dateLost = false, anyRead = false, anyLost = false;
        for (const Write& w : writes) {
            Planned p{w, w.object, targetOf(w, w.object)};
            const bool isOwn = p.target.object == own.object && p.target.section == own.section;
            ownWritten = ownWritten || isOwn;
            // DateTime counts as a date write, not a time write, so with a readable date it stays
            // and prints what it can.
            const bool needsTime = w.as == As::Time || w.as == As::TimeMinutes;
            if (readsDate(w.as) || needsTime) {
                const bool readable = needsTime ? time.isValid() : date.isValid();
                if (readable) {
                    anyRead = true;
                } else {
                    anyLost = true;
                    dateLost = dateLost || !needsTime;
                    // An unreadable time after a readable date shows as stored
                    // where the time goes; a missing one shows nothing.
                    const QString part = isOwn ? text : needsTime && hasTimePart ? storedTime : QString();
                    // The own object gets the whole text, and a time write after a readable date
                    // gets the stored remainder; anything else gets an empty text, which is still
                    // written. With "2024-03-05 late", a Time write on txt{id}jam shows "late".
                    p.write = Write{As::Computed, {}, In::Chosen, [part](const QString&) { return part; }};
                }
            }
            plan.push_back(p);
        }
        // Take a departure whose only write is Time on txt{id}jam, with the value "2024-03-05".
        // The time is lost and nothing was read, so the own object txt{id} gets "2024-03-05".
        if (!ownWritten && (dateLost || (anyLost && !anyRead)))
            plan.push_back({{As::Stored}, whenUnreadable, own});

        // An object named after a stored item that the section does not hold:
        // the item is left out, with a line in the log, and the form goes on.
        bool missing = false;
        // Only objects named through "{id}" are checked; fixed names from the rule are written
        // unchecked. The check runs before any write, so a skipped item writes nothing, and only
        // its first missing object is logged.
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
                const bool ticked = rule.checkbox == Checkbox::TickedWhenOne ? text == QLatin1String("1")
                                                                             : tickedUnlessEmpty(value);
                // TickedWhenOne needs the text to be exactly "1"; when the box is not ticked,
                // nothing is written.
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
            case As::DateTime: {
                // A date without a time prints the date alone.
                QString stamp = date.toString(QStringLiteral("dd-MM-yyyy"));
                // With a readable date, "2024-03-05 14:30:45" gives "05-03-2024 14:30",
                // "2024-03-05 late" gives "05-03-2024 late" and "2024-03-05" gives "05-03-2024".
                if (time.isValid())
                    stamp += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm"));
                else if (hasTimePart)
                    stamp += QLatin1Char(' ') + storedTime;
                report.SetText(t.section, t.object, stamp);
                break;
            }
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
                // Goes by the object name alone, without the section, and ignores the value.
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
