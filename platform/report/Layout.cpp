/*
 * Turns a report definition and its rows into a rendered document of pages. Data copies the rows
 * rowCopies times, resolves each field's source once, marks where each group starts and
 * precomputes running totals for every sum at every row. Formatter walks the sections in band
 * order (report header, group headers, details, group footers, report footer) and runs a section's
 * handler through Context before laying it out. It turns each section instance into a Block, where
 * growing objects push the objects below them down. Pager stacks the blocks between page headers
 * and footers, cutting a block that does not fit with splitBlock, and fills in page numbers last,
 * once the page count is known.
 */
#include "platform/report/Layout.h"

#include "common/format/Format.h"
#include "platform/document/TextMetrics.h"
#include "platform/report/Barcode.h"
#include "platform/report/ReportImpl.h"
#include "platform/report/TemplateLoader.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>

namespace platform::report {

using document::ItemKind;
using document::PlacedItem;

// An explicit format takes precedence over the type-based defaults below. Invalid and null values
// show as empty text. A QDateTime whose time is 00:00:00 prints as a date only. Byte arrays, such
// as picture data, print nothing.
QString displayValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return {};
    if (!format.isEmpty()) return common::format::Format(value, format);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return common::format::plainNumber(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}

namespace {

// A special field whose text is known only once the pages are counted.
struct PendingSpecial {
    // Index into the owning Block's items. splitBlock rebases it when a block is cut, and
    // Pager::put rebases it to the page's item list.
    int item = 0;
    SpecialKind kind = SpecialKind::PageNumber;
    QString format;
};

// One formatted section instance (or a part of it): items relative to its top-left.
struct Block {
    double height = 0;
    // items and splittable are parallel lists: entry i of one describes entry i of the other, and
    // every step that adds an item also adds its flag.
    QList<PlacedItem> items;
    QList<bool> splittable; // per item: a growing text that may continue on the next page
    QList<PendingSpecial> specials;
    bool newPageBefore = false;
    bool newPageAfter = false;
    SectionKind kind = SectionKind::Details;
    int row = -1;     // the row the section was formatted for
    int lastRow = -1; // last row the block's sums cover
};

// Evaluates fields and sums over the rows of one report.
class Data {
public:
    // The rows are repeated rowCopies times, and every later index (group starts, running totals,
    // record numbers) runs over the copied set; 3 source rows and 2 copies give rows 0..5. The
    // call order matters: computeSummaries reads groupStart_ and, for sums of a field, the entries
    // that resolveFields made.
    Data(Report::Impl& d) : d_(d), def_(*d.def) {
        const RowSet& source = d.db.rows();
        rows_.columns = source.columns;
        for (int c = 0; c < d.rowCopies; ++c)
            rows_.rows += source.rows;
        hasSource_ = d.db.hasSource();
        resolveFields();
        computeGroups();
        computeSummaries();
    }

    const RowSet& rows() const { return rows_; }
    bool hasSource() const { return hasSource_; }
    int rowCount() const { return rows_.size(); }
    int groupCount() const { return int(def_.groups.size()); }
    // True when group g (0 = outermost) begins a new instance at row i.
    bool groupStarts(int g, int i) const { return groupStart_[g][i]; }
    int groupIndex(const QString& name) const {
        for (int g = 0; g < def_.groups.size(); ++g)
            if (def_.groups[g].name == name) return g;
        return -1;
    }

    // A missing column goes to templateError only when the report has a command. Without a
    // command, and for a row outside the set, the result is an invalid QVariant.
    QVariant column(int row, const QString& name) const {
        const int c = rows_.indexOf(name);
        if (c < 0 && hasSource_)
            templateError(def_.name, QStringLiteral("the command returns no column %1 (columns: %2)")
                                         .arg(name, rows_.columns.join(", ")));
        if (row < 0 || row >= rows_.size() || c < 0) return {};
        return rows_.rows[row].value(c);
    }

    // The raw value of a field object for a row; `cover` is the last row a sum counts.
    QVariant fieldValue(const ObjectDef& o, int row, int cover) const {
        // Resolution order: a constant binding first, then a sum read at `cover`, then the cell at
        // `row`. The null replacement is used both for a null cell and when the column or the row
        // does not exist. Objects without an entry yield an invalid value.
        const auto it = resolved_.constFind(o.name);
        if (it == resolved_.constEnd()) return {};
        const Resolved& r = *it;
        if (r.constant) return r.value;
        if (r.summary >= 0) return summaryValue(r.summary, cover);
        if (r.column < 0 || row < 0 || row >= rows_.size()) return r.hasNull ? r.nullValue : QVariant();
        const QVariant v = rows_.rows[row].value(r.column);
        if ((v.isNull() || !v.isValid()) && r.hasNull) return r.nullValue;
        return v;
    }

    // A field, a sum or a count by name.
    QVariant valueByName(const QString& name, int row, int cover) const {
        // Summary names are searched first, so a summary shadows a field object of the same name.
        for (int s = 0; s < def_.summaries.size(); ++s)
            if (def_.summaries[s].name == name) return summaryValue(s, cover);
        const ObjectDef* o = def_.object(name);
        if (!o || (o->kind != ObjectKind::Field && o->kind != ObjectKind::Barcode))
            templateError(def_.name, QStringLiteral("the template has no field, sum or count %1").arg(name));
        return fieldValue(*o, row, cover);
    }

    // Reads the total precomputed at row `cover`, which already restarts at each start of the
    // sum's reset group. Outside the rows a count gives 0 and a sum 0.0. Counts come back as
    // qlonglong, which displayValue prints through toString rather than plainNumber.
    QVariant summaryValue(int s, int cover) const {
        if (cover < 0 || cover >= rows_.size()) {
            if (def_.summaries[s].kind == SummaryKind::Count) return 0;
            return 0.0;
        }
        if (def_.summaries[s].kind == SummaryKind::Count) return qlonglong(running_[s][cover]);
        return running_[s][cover];
    }

private:
    // The precomputed source of one object: a constant, a summary index or a column index, with -1
    // for none.
    struct Resolved {
        bool constant = false;
        QVariant value;
        int column = -1;
        int summary = -1;
        bool hasNull = false;
        QVariant nullValue;
    };

    // Covers fields, barcodes and pictures; other kinds get no entry. Each object's binding is
    // looked up once here, so fieldValue does no name lookups per row.
    void resolveFields() {
        for (const SectionDef& s : def_.sections)
            for (const ObjectDef& o : s.objects) {
                if (o.kind != ObjectKind::Field && o.kind != ObjectKind::Barcode &&
                    o.kind != ObjectKind::Picture)
                    continue;
                const auto binding = d_.bindingOf(o);
                if (!binding) continue;
                Resolved r;
                if (binding->hasConstant) {
                    r.constant = true;
                    r.value = binding->constant;
                } else if (binding->formula->kind == Formula::Kind::Summary) {
                    // If several summaries share the name, the last one wins. If none matches,
                    // summary and column both stay -1 and the field yields an invalid value.
                    for (int i = 0; i < def_.summaries.size(); ++i)
                        if (def_.summaries[i].name == binding->formula->name) r.summary = i;
                } else {
                    r.column = rows_.indexOf(binding->formula->name);
                    r.hasNull = binding->formula->hasNullValue;
                    r.nullValue = binding->formula->nullValue;
                    const bool runtime = d_.bindings.contains(o.name);
                    // A binding made at run time is checked against the command; a template's own
                    // source is checked as soon as the report has a command at all.
                    if (r.column < 0 && binding->mode == Binding::Strict && (hasSource_ || runtime))
                        templateError(
                            def_.name,
                            QStringLiteral("field %1 is bound to column %2, which the command does not "
                                           "return (columns: %3)")
                                .arg(o.name, binding->formula->name,
                                     hasSource_ ? rows_.columns.join(", ") : QStringLiteral("no command")));
                }
                // resolved_ is keyed by object name, so an object in a later section with the same
                // name replaces an earlier one's entry.
                resolved_.insert(o.name, r);
            }
    }

    // A group starts at row 0, wherever its enclosing group starts, or where its column differs
    // from the previous row's. Example with groups Region and City over rows (N,A),(N,B),(S,B):
    // Region starts at rows 0 and 2, and City at rows 0, 1 and 2. The City start at row 2 comes
    // from Region, although City itself is unchanged. With a missing column, only row 0 and the
    // outer starts count.
    void computeGroups() {
        groupStart_.resize(def_.groups.size());
        for (int g = 0; g < def_.groups.size(); ++g) {
            const int c = rows_.indexOf(def_.groups[g].column);
            if (c < 0 && hasSource_)
                templateError(def_.name,
                              QStringLiteral("group %1 is on column %2, which the command does not return")
                                  .arg(def_.groups[g].name, def_.groups[g].column));
            groupStart_[g].resize(rows_.size());
            for (int i = 0; i < rows_.size(); ++i) {
                bool starts = i == 0 || (g > 0 && groupStart_[g - 1][i]);
                if (!starts && c >= 0) starts = rows_.rows[i].value(c) != rows_.rows[i - 1].value(c);
                groupStart_[g][i] = starts;
            }
        }
    }

    // For each summary, running_[s][i] is the total from the last start of its reset group (or
    // from row 0 without one) through row i. A footer reading at a group's last row thus gets that
    // group's total, and a header reading there gets it ahead of its rows.
    void computeSummaries() {
        running_.resize(def_.summaries.size());
        for (int s = 0; s < def_.summaries.size(); ++s) {
            const SummaryDef& sum = def_.summaries[s];
            const int g = sum.reset.isEmpty() ? -1 : groupIndex(sum.reset);
            const ObjectDef* field = nullptr;
            if (!sum.field.isEmpty()) {
                field = def_.object(sum.field);
                if (!field || field->kind != ObjectKind::Field)
                    templateError(def_.name, QStringLiteral("sum %1 is of field %2, which the template lacks")
                                                 .arg(sum.name, sum.field));
            }
            int column = -1;
            if (sum.kind == SummaryKind::Sum && !field) {
                column = rows_.indexOf(sum.column);
                if (column < 0 && hasSource_)
                    templateError(def_.name,
                                  QStringLiteral("sum %1 is of column %2, which the command does not return")
                                      .arg(sum.name, sum.column));
            }
            const auto columnOf = [&](const QString& name, const char* role) {
                if (name.isEmpty()) return -1;
                const int c = rows_.indexOf(name);
                if (c < 0 && hasSource_)
                    templateError(def_.name, QStringLiteral("%1 %2 reads column %3 (%4), which the command "
                                                            "does not return")
                                                 .arg(sum.kind == SummaryKind::Sum ? "sum" : "count", sum.name,
                                                      name, QLatin1String(role)));
                return c;
            };
            const int less = columnOf(sum.less, "less");
            const int times = columnOf(sum.times, "times");
            const int where = columnOf(sum.where, "where");
            const int counted = columnOf(sum.countColumn, "column");
            running_[s].resize(rows_.size());
            double total = 0;
            QSet<QString> seen;
            for (int i = 0; i < rows_.size(); ++i) {
                if (g >= 0 && groupStart_[g][i]) {
                    total = 0;
                    seen.clear();
                }
                const QVariantList& row = rows_.rows[i];
                // A row is included when there is no `where` column, or when that column is
                // non-null and its text is one of the `in` values.
                const bool included =
                    where < 0 || (!row.value(where).isNull() && sum.in.contains(row.value(where).toString()));
                if (!included) {
                } else if (sum.kind == SummaryKind::Count) {
                    // Without a count column, every included row counts. A named count column the
                    // command lacks (index -1) counts nothing. With a column, only non-null values
                    // count, and with `distinct` each text value counts once per reset-group
                    // instance.
                    if (counted < 0) {
                        if (sum.countColumn.isEmpty()) total += 1;
                    } else if (const QVariant v = row.value(counted); !v.isNull() && v.isValid()) {
                        if (!sum.distinct) total += 1;
                        else if (!seen.contains(v.toString())) {
                            seen.insert(v.toString());
                            total += 1;
                        }
                    }
                } else if (field) {
                    // A sum of a field adds that field's value at row i as fieldValue resolves it,
                    // including its null replacement.
                    total += fieldValue(*field, i, i).toDouble();
                } else if (column >= 0) {
                    // A column sum adds (value − less) × times, and a null `times` leaves the
                    // value unmultiplied; a value of 10, less 2 and times 3 adds 24.
                    double value = row.value(column).toDouble();
                    if (less >= 0) value -= row.value(less).toDouble();
                    if (times >= 0 && !row.value(times).isNull()) value *= row.value(times).toDouble();
                    total += value;
                }
                // Written for excluded rows too, so every row carries the total so far.
                running_[s][i] = total;
            }
        }
    }

    Report::Impl& d_;
    const TemplateDef& def_;
    RowSet rows_;
    bool hasSource_ = false;
    QHash<QString, Resolved> resolved_;
    QList<QList<bool>> groupStart_;
    QList<QList<double>> running_;
};

// The view a section handler gets. Reads use this section instance's row and cover. SetText and
// SetObjectVisible write into the report's shared maps, which layoutObject and objectShown read
// for later sections and instances as well, until they are set again.
class Context : public FormatContext {
public:
    Context(Report::Impl& d, const Data& data, const SectionDef& s, int row, int cover)
        : d_(d), data_(data), s_(s), row_(row), cover_(cover) {}
    QString sectionName() const override { return s_.name; }
    int rowIndex() const override { return row_; }
    QVariant column(const QString& name) const override { return data_.column(row_, name); }
    QVariant fieldValue(const QString& name) const override { return data_.valueByName(name, row_, cover_); }
    void SetText(const QString& objectName, const QString& text) override {
        const ObjectDef& o = d_.object(objectName);
        if (o.kind != ObjectKind::Text && o.kind != ObjectKind::Barcode)
            d_.fail(
                QStringLiteral("%1 is not a text object (section handler of %2)").arg(objectName, s_.name));
        d_.texts.insert(objectName, text);
    }
    void SetObjectVisible(const QString& objectName, bool visible) override {
        // The returned object is discarded; only the name lookup is made before the visibility is
        // recorded.
        d_.object(objectName);
        d_.objectVisible.insert(objectName, visible);
    }
    // Hides only this instance: emitSection drops it before it is laid out.
    void SetSectionVisible(bool visible) override { visible_ = visible; }
    bool visible() const { return visible_; }

private:
    Report::Impl& d_;
    const Data& data_;
    const SectionDef& s_;
    int row_, cover_;
    bool visible_ = true;
};

// Formats the sections of one report into blocks, in band order.
class Formatter {
public:
    // data_ is built from d here, and its constructor does all grouping and totals up front, so
    // one Formatter works over one fixed row set.
    Formatter(Report::Impl& d, QDateTime now) : d_(d), def_(*d.def), data_(d), now_(std::move(now)) {}

    const Data& data() const { return data_; }
    const TemplateDef& def() const { return def_; }

    // A section is shown unless the template suppresses it or sectionVisible hides it by name. A
    // name missing from sectionVisible counts as visible.
    bool sectionShown(const SectionDef& s) const {
        return !s.suppress && d_.sectionVisible.value(s.name, true);
    }

    // Every body block (no page headers and footers), in order.
    void body(const std::function<void(Block)>& out) {
        // The report header covers all rows (with 5 rows: row 0, cover 4), so its sums show grand
        // totals.
        for (const SectionDef& s : def_.sections)
            if (s.kind == SectionKind::ReportHeader) emitSection(s, firstRow(), lastRow(), out);
        // Without a command, the details print once with row -1, and no group headers or footers
        // appear.
        if (!data_.hasSource()) {
            for (const SectionDef& s : def_.sections)
                if (s.kind == SectionKind::Details) emitSection(s, -1, -1, out);
        } else {
            const int n = data_.rowCount();
            const int groups = data_.groupCount();
            for (int i = 0; i < n; ++i) {
                // Every group from `level` inward starts at row i. With groups Region and City and
                // only City starting at row 1, level is 1: City's footer for row 0 comes first,
                // then City's header.
                int level = groups; // outermost group that starts here
                for (int g = 0; g < groups; ++g)
                    if (data_.groupStarts(g, i)) {
                        level = g;
                        break;
                    }
                // Footers close the groups that ended at the previous row, innermost first, before
                // the new headers open. At row 0 every group starts, so nothing is closed there.
                if (i > 0 && level < groups) footers(level, i - 1, out);
                for (int g = level; g < groups; ++g)
                    headers(g, i, out);
                for (const SectionDef& s : def_.sections)
                    if (s.kind == SectionKind::Details) emitSection(s, i, i, out);
            }
            // After the last row every group closes, the outermost included.
            if (n > 0) footers(0, n - 1, out);
        }
        // The report footer gets lastRow as both row and cover; with no rows that is -1, and sums
        // read 0.
        for (const SectionDef& s : def_.sections)
            if (s.kind == SectionKind::ReportFooter) emitSection(s, lastRow(), lastRow(), out);
    }

    // Page header or footer blocks for a page.
    QList<Block> pageSections(SectionKind kind, int row, int cover) {
        QList<Block> out;
        for (const SectionDef& s : def_.sections)
            if (s.kind == kind) emitSection(s, row, cover, [&](Block b) { out << b; });
        return out;
    }

    // Reserves the template heights of the page footers that sectionShown admits, not their grown
    // heights. Handlers are not run here, so a footer that a handler hides still reserves space.
    double reservedFooterHeight() const {
        double h = 0;
        for (const SectionDef& s : def_.sections)
            if (s.kind == SectionKind::PageFooter && sectionShown(s)) h += s.height;
        return h;
    }

private:
    // Both are -1 when there are no rows.
    int firstRow() const { return data_.rowCount() > 0 ? 0 : -1; }
    int lastRow() const { return data_.rowCount() - 1; }

    // Scans forward to the row before group g next starts; with starts at rows 0 and 3, a group
    // starting at row 0 ends at row 2. A header's cover is this end row, so its sums show the
    // group's totals.
    int groupEnd(int g, int start) const {
        int end = start;
        while (end + 1 < data_.rowCount() && !data_.groupStarts(g, end + 1))
            ++end;
        return end;
    }

    void headers(int g, int row, const std::function<void(Block)>& out) {
        const int end = groupEnd(g, row);
        for (const SectionDef& s : def_.sections)
            if (s.kind == SectionKind::GroupHeader && s.group == def_.groups[g].name)
                emitSection(s, row, end, out);
    }

    // Footers of the groups from the innermost down to `level`, for the group ending at `row`.
    void footers(int level, int row, const std::function<void(Block)>& out) {
        // Both row and cover are the closing group's last row.
        for (int g = data_.groupCount() - 1; g >= level; --g)
            for (const SectionDef& s : def_.sections)
                if (s.kind == SectionKind::GroupFooter && s.group == def_.groups[g].name)
                    emitSection(s, row, row, out);
    }

    // The handler runs before layout, so its SetText and SetObjectVisible calls already affect
    // this instance. A handler that hides the section discards the instance entirely.
    void emitSection(const SectionDef& s, int row, int cover, const std::function<void(Block)>& out) {
        if (!sectionShown(s)) return;
        if (auto h = d_.handlers.constFind(s.name); h != d_.handlers.constEnd()) {
            Context context(d_, data_, s, row, cover);
            (*h)(context);
            if (!context.visible()) return;
        }
        Block b = layoutSection(s, row, cover);
        b.newPageBefore = s.newPageBefore;
        b.newPageAfter = s.newPageAfter;
        b.kind = s.kind;
        b.row = row;
        b.lastRow = cover;
        out(b);
    }

    // The objectVisible override applies in both directions: an object hidden in the template
    // stays hidden unless a handler sets it visible.
    bool objectShown(const ObjectDef& o) const {
        return o.visible ? d_.objectVisible.value(o.name, true) : d_.objectVisible.value(o.name, false);
    }

    struct Laid {
        const ObjectDef* def;
        QList<PlacedItem> items; // more than one for a subreport
        QList<bool> splittable;
        QList<PendingSpecial> specials;
        // How far the object grew beyond its template height; layoutSection moves the objects
        // below it down by this much.
        double growth = 0;
    };

    PlacedItem baseItem(const ObjectDef& o, const SectionDef& s) const {
        PlacedItem item;
        item.name = o.name;
        item.section = s.name;
        item.rect = o.rect;
        item.font = o.font;
        item.align = o.align;
        item.wrap = o.wrap;
        item.color = o.color;
        item.penWidth = o.penWidth;
        item.filled = o.filled;
        return item;
    }

    // A record number is the row modulo the source row count (rows / rowCopies), counted from 1,
    // so each copy restarts the numbering; with 3 source rows and 2 copies, row 4 shows 2.
    QString specialText(SpecialKind kind, const QString& format, int row) const {
        switch (kind) {
        case SpecialKind::PrintDate:
            return now_.date().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format);
        case SpecialKind::PrintTime:
            return now_.time().toString(format.isEmpty() ? QStringLiteral("HH:mm") : format);
        case SpecialKind::PrintDateTime:
            return now_.toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy HH:mm") : format);
        case SpecialKind::RecordNumber:
            return row >= 0 ? QString::number(row % qMax(1, data_.rows().size() / qMax(1, d_.rowCopies)) + 1)
                            : QString();
        default:
            return {};
        }
    }

    Laid layoutObject(const ObjectDef& o, const SectionDef& s, int row, int cover) {
        Laid laid{&o, {}, {}, {}, 0};
        PlacedItem item = baseItem(o, s);
        // Only objects that can grow are measured. The height increases to the measured text
        // height and does not shrink.
        auto growText = [&](PlacedItem& it) {
            if (!o.canGrow) return;
            const double needed = document::textHeightMm(it.text, it.font, it.rect.width(), it.wrap);
            if (needed > it.rect.height()) {
                laid.growth = needed - it.rect.height();
                it.rect.setHeight(needed);
            }
        };
        switch (o.kind) {
        case ObjectKind::Text:
            item.kind = ItemKind::Text;
            // Text set by a handler takes precedence over the template's text.
            item.text = d_.texts.value(o.name, o.text);
            growText(item);
            laid.splittable << o.canGrow;
            break;
        case ObjectKind::Field:
            item.kind = ItemKind::Text;
            item.text = displayValue(data_.fieldValue(o, row, cover), o.format);
            growText(item);
            laid.splittable << o.canGrow;
            break;
        case ObjectKind::Special:
            item.kind = ItemKind::Text;
            // Page-number kinds are placed empty and recorded against item 0, this object's single
            // item; Pager fills them in after pagination.
            if (o.special == SpecialKind::PageNumber || o.special == SpecialKind::PageCount ||
                o.special == SpecialKind::PageNofM)
                laid.specials << PendingSpecial{0, o.special, o.format};
            else
                item.text = specialText(o.special, o.format, row);
            laid.splittable << false;
            break;
        case ObjectKind::Line:
            item.kind = ItemKind::Line;
            item.line = o.line;
            laid.splittable << false;
            break;
        case ObjectKind::Box:
            item.kind = ItemKind::Box;
            laid.splittable << false;
            break;
        case ObjectKind::Picture: {
            item.kind = ItemKind::Picture;
            // Sources in precedence order: a picture set on the report by name, then the bound
            // value read as image bytes, then the template's file.
            QImage image = d_.pictures.value(o.name);
            if (image.isNull() && d_.bindingOf(o)) {
                const QVariant v = data_.fieldValue(o, row, cover);
                if (v.isValid() && !v.isNull()) image = QImage::fromData(v.toByteArray());
            }
            if (image.isNull() && !o.file.isEmpty()) image = QImage(o.file);
            // Returns with no items and no splittable entries, so the block's parallel lists stay
            // aligned and the object takes no space.
            if (image.isNull()) return laid;
            // The size is fitted inside the template rect, keeping the top-left corner; a 200×100
            // px image in a 40×40 mm rect becomes 40×20 mm.
            if (o.keepAspect && image.width() > 0 && image.height() > 0) {
                QSizeF size(image.width(), image.height());
                size.scale(o.rect.size(), Qt::KeepAspectRatio);
                item.rect.setSize(size);
            }
            item.image = image;
            laid.splittable << false;
            break;
        }
        case ObjectKind::Barcode: {
            item.kind = ItemKind::Barcode;
            // Data precedence: handler text, then the bound value, then the template's text. Empty
            // data places no barcode.
            QString data = d_.texts.value(o.name, o.text);
            if (!d_.texts.contains(o.name) && d_.bindingOf(o))
                data = displayValue(data_.fieldValue(o, row, cover), {});
            if (data.isEmpty()) return laid;
            item.modules = o.symbology == Symbology::Code39 ? encodeCode39(data) : encodeCode128(data);
            if (item.modules.isEmpty()) {
                qWarning().noquote() << def_.name << ": barcode" << o.name << "cannot carry" << data
                                     << "- left blank";
                return laid;
            }
            item.text = data;
            item.showBarcodeText = o.showText;
            laid.splittable << false;
            break;
        }
        case ObjectKind::Subreport:
            // The subreport's laid-out items stand in for this object.
            return layoutSubreport(o, s);
        }
        laid.items << item;
        return laid;
    }

    // The subreport is a full Report laid out by its own Formatter. Its body blocks (not its page
    // sections) are stacked downward from this object's top and shifted right by its left edge.
    // Sharing now_ makes print dates match the outer report. The growth is how much the stacked
    // height exceeds the object's rect height.
    Laid layoutSubreport(const ObjectDef& o, const SectionDef&) {
        Laid laid{&o, {}, {}, {}, 0};
        Report& sub = *d_.subreports.at(o.name);
        Formatter inner(ReportLayout::implOf(sub), now_);
        double y = o.rect.top();
        inner.body([&](Block b) {
            for (int i = 0; i < b.items.size(); ++i) {
                PlacedItem it = b.items[i];
                it.rect.translate(o.rect.left(), y);
                if (it.kind == ItemKind::Line) it.line.translate(o.rect.left(), y);
                laid.items << it;
                laid.splittable << b.splittable.value(i);
            }
            y += b.height;
        });
        laid.growth = qMax(0.0, (y - o.rect.top()) - o.rect.height());
        return laid;
    }

    static double bottomOf(const ObjectDef& o) { return o.rect.bottom(); }

    // Objects are visited from the top down. Each one shifts by the largest shift plus growth of
    // any earlier object ending at or above its top, within 0.01 mm, so pushes chain. Example: A
    // at 0–5 mm grows by 3, B at 5–10 mm shifts 3, and C at 10–12 mm also shifts 3 (B's shift 3
    // plus its growth 0). Objects that overlap vertically do not push each other.
    Block layoutSection(const SectionDef& s, int row, int cover) {
        QList<Laid> laid;
        for (const ObjectDef& o : s.objects)
            if (objectShown(o)) laid << layoutObject(o, s, row, cover);
        // Objects below a growing object move down by its growth (and that of what pushed it).
        std::vector<double> shift(laid.size(), 0.0);
        std::vector<int> order(laid.size());
        for (int i = 0; i < laid.size(); ++i)
            order[i] = i;
        // stable_sort keeps template order among objects with the same top.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return laid[a].def->rect.top() < laid[b].def->rect.top(); });
        for (int oi = 0; oi < int(order.size()); ++oi) {
            const int i = order[oi];
            for (int pj = 0; pj < oi; ++pj) {
                const int j = order[pj];
                if (bottomOf(*laid[j].def) <= laid[i].def->rect.top() + 0.01)
                    shift[i] = qMax(shift[i], shift[j] + laid[j].growth);
            }
        }
        Block b;
        double maxOriginalBottom = 0, maxBottom = 0;
        for (int i = 0; i < laid.size(); ++i) {
            maxOriginalBottom = qMax(maxOriginalBottom, bottomOf(*laid[i].def));
            for (int k = 0; k < laid[i].items.size(); ++k) {
                PlacedItem it = laid[i].items[k];
                it.rect.translate(0, shift[i]);
                if (it.kind == ItemKind::Line) it.line.translate(0, shift[i]);
                maxBottom = qMax(maxBottom, it.rect.bottom());
                // A special's index is the item's position in the block, taken before the item is
                // appended.
                for (const PendingSpecial& p : laid[i].specials)
                    b.specials << PendingSpecial{int(b.items.size()), p.kind, p.format};
                b.items << it;
                b.splittable << laid[i].splittable.value(k);
            }
        }
        b.height = s.height;
        // A growing section keeps the template's padding below its lowest object: height 20 mm,
        // lowest object ending at 18 mm and items grown to 25 mm give 27 mm. The height is never
        // less than the template height.
        if (s.canGrow) b.height = qMax(s.height, maxBottom + qMax(0.0, s.height - maxOriginalBottom));
        return b;
    }

    Report::Impl& d_;
    const TemplateDef& def_;
    Data data_;
    QDateTime now_;
};

// Splits a block at `cut` (mm from its top): what fits stays in `head`, the rest is returned.
Block splitBlock(Block& block, double cut) {
    // Item positions are relative to the block top. The cut only moves up. An unsplittable item
    // straddling it pulls it to that item's top, and this repeats until nothing changes, because
    // the new cut can make another item straddle.
    double c = cut;
    // Objects that cannot be split and straddle the cut move down whole.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < block.items.size(); ++i) {
            const QRectF& r = block.items[i].rect;
            // Items that start at the block top are excluded here, so they cannot pull the cut to
            // 0.
            if (!block.splittable[i] && r.top() < c - 0.01 && r.bottom() > c + 0.01 && r.top() > 0.01) {
                c = r.top();
                changed = true;
            }
        }
    }
    // Growing texts that straddle keep the lines that fit.
    struct Split {
        int item;
        int keepChars;
        double keepHeight;
    };
    QList<Split> splits;
    // The offset in the old block that becomes the rest's top. It is the cut unless a split text
    // keeps less than reaches the cut: with the cut at 30 mm and a text at 10 mm keeping 18 mm of
    // lines, it becomes 28, so the text's continuation does not start above it.
    double restOrigin = c;
    for (int i = 0; i < block.items.size(); ++i) {
        PlacedItem& it = block.items[i];
        if (!block.splittable[i] || it.rect.top() >= c - 0.01 || it.rect.bottom() <= c + 0.01) continue;
        // Line positions count characters of the text as drawn: CR LF as one break.
        it.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        it.text.replace(QChar('\r'), QChar('\n'));
        const auto lines = document::textLines(it.text, it.font, it.rect.width(), it.wrap);
        int keepChars = 0;
        double keepHeight = 0;
        // Only lines ending at or above the cut are kept. keepChars runs through the last kept
        // line; when none fits, it stays 0 and the whole text goes to the rest.
        for (const auto& line : lines)
            if (it.rect.top() + line.bottomMm <= c + 0.01) {
                keepChars = line.start + line.length;
                keepHeight = line.bottomMm;
            }
        splits << Split{i, keepChars, keepHeight};
        restOrigin = qMin(restOrigin, it.rect.top() + keepHeight);
    }
    Block head, rest;
    // The break before stays with the first part and the break after with the second. Both parts
    // keep the row, cover and kind for headers and sums.
    head.newPageBefore = block.newPageBefore;
    rest.newPageAfter = block.newPageAfter;
    head.lastRow = rest.lastRow = block.lastRow;
    head.row = rest.row = block.row;
    head.kind = rest.kind = block.kind;
    auto moveSpecials = [&](int from, Block& to, int index) {
        for (const PendingSpecial& p : block.specials)
            if (p.item == from) to.specials << PendingSpecial{index, p.kind, p.format};
    };
    for (int i = 0; i < block.items.size(); ++i) {
        PlacedItem it = block.items[i];
        const auto split =
            std::find_if(splits.begin(), splits.end(), [&](const Split& s) { return s.item == i; });
        if (split != splits.end()) {
            if (split->keepChars > 0) {
                PlacedItem first = it;
                first.text = it.text.left(split->keepChars);
                // Spaces and breaks at the split are trimmed from the end of the kept part and,
                // below, breaks from the start of the continuation.
                while (first.text.endsWith(' ') || first.text.endsWith('\n') || first.text.endsWith('\r'))
                    first.text.chop(1);
                first.rect.setHeight(split->keepHeight);
                head.items << first;
                head.splittable << true;
            }
            PlacedItem second = it;
            second.text = it.text.mid(split->keepChars);
            while (second.text.startsWith('\n') || second.text.startsWith('\r'))
                second.text.remove(0, 1);
            // The continuation starts keepHeight below the text's old top, measured from
            // restOrigin, and loses the kept height.
            second.rect = QRectF(it.rect.left(), qMax(0.0, it.rect.top() + split->keepHeight - restOrigin),
                                 it.rect.width(), it.rect.height() - split->keepHeight);
            rest.items << second;
            rest.splittable << true;
            continue;
        }
        // An item at the very top stays in the head even when the cut is 0, so the rest does not
        // begin with it again.
        if (it.rect.top() < c - 0.01 || (it.rect.top() <= 0.01 && c <= 0.01)) {
            moveSpecials(i, head, int(head.items.size()));
            head.items << it;
            head.splittable << block.splittable[i];
        } else {
            it.rect.translate(0, -restOrigin);
            if (it.kind == ItemKind::Line) it.line.translate(0, -restOrigin);
            moveSpecials(i, rest, int(rest.items.size()));
            rest.items << it;
            rest.splittable << block.splittable[i];
        }
    }
    // The head's height is the cut and the rest's is what lies below restOrigin. The head replaces
    // `block`, and the rest is returned.
    head.height = c;
    rest.height = qMax(0.0, block.height - restOrigin);
    block = head;
    return rest;
}

// Places blocks on pages with the page headers and footers.
class Pager {
public:
    // The page size comes from the full page rect in mm, and the margins from the template. Footer
    // space is reserved on every page at the same height.
    Pager(Formatter& f, document::RenderedDocument& doc, const QPageLayout& layout) : f_(f), doc_(doc) {
        const QSizeF page = layout.fullRect(QPageLayout::Millimeter).size();
        pageSize_ = page;
        margins_ = f.def().margins;
        doc_.pageSizeMm = page;
        doc_.landscape = layout.orientation() == QPageLayout::Landscape;
        footerHeight_ = f.reservedFooterHeight();
    }

    void run() {
        // The page header waits for the first block that is not a report header, so a report
        // header is placed above it on the first page.
        startPage(false); // the report header comes before the first page header
        f_.body([&](Block b) {
            if (!headerPlaced_ && b.kind != SectionKind::ReportHeader) placeHeader(b.row);
            place(b, true);
        });
        // Even a report with no body blocks gets its page header.
        if (!headerPlaced_) placeHeader(-1);
        endPage();
        // Runs last because a page count is only known once every page exists.
        fillSpecials();
    }

private:
    // Page headers show the row of the next body block and cover up to the last row placed so far.
    // They are placed as non-body blocks, so they are neither moved nor split. The body starts
    // below them only if the page has no body yet.
    void placeHeader(int row) {
        headerPlaced_ = true;
        for (Block& b : f_.pageSections(SectionKind::PageHeader, row, lastRow_))
            place(b, false);
        if (!hasBody_) bodyTop_ = y_;
    }

    double bodyBottom() const { return pageSize_.height() - margins_.bottom() - footerHeight_; }

    void startPage(bool withHeader) {
        doc_.pages << document::RenderedPage{};
        y_ = margins_.top();
        bodyTop_ = y_;
        hasBody_ = false;
        if (withHeader) placeHeader(nextRow_);
    }

    void endPage() {
        // Footers stack downward from the top of the reserved area. Their cover is the last row
        // placed, so their sums run through this page's rows.
        double y = pageSize_.height() - margins_.bottom() - footerHeight_;
        for (Block& b : f_.pageSections(SectionKind::PageFooter, lastRow_, lastRow_)) {
            put(b, y);
            y += b.height;
        }
    }

    void newPage() {
        endPage();
        startPage(true);
    }

    // Specials are recorded with the page index and their index in the page's item list, offset by
    // the items already there.
    void put(const Block& b, double y) {
        const int page = int(doc_.pages.size()) - 1;
        auto& items = doc_.pages.back().items;
        for (const PendingSpecial& p : b.specials)
            specials_ << QPair<int, PendingSpecial>(page, {int(items.size()) + p.item, p.kind, p.format});
        for (PlacedItem it : b.items) {
            it.rect.translate(margins_.left(), y);
            if (it.kind == ItemKind::Line) it.line.translate(margins_.left(), y);
            items << it;
        }
    }

    // nextRow_ is the row that the next page's header shows. A break before this block, or one
    // left by the previous block, opens a new page only when the current page already has body
    // content, so no blank page appears.
    void place(Block b, bool body) {
        if (body) {
            nextRow_ = b.row;
            if ((b.newPageBefore || breakPending_) && hasBody_) newPage();
            breakPending_ = false;
        }
        // The body height available on a page whose header is already placed; it decides whether a
        // block fits if moved to a new page.
        const double full = bodyBottom() - bodyTop_;
        for (int guard = 0; guard < 10000; ++guard) {
            const double avail = bodyBottom() - y_;
            // Non-body blocks are placed whatever space is left.
            if (b.height <= avail + 0.01 || !body) {
                put(b, y_);
                y_ += b.height;
                break;
            }
            // A block that fits on a fresh page moves there whole; otherwise it is cut.
            if (hasBody_ && b.height <= full + 0.01) {
                newPage();
                continue;
            }
            // Taller than what is left: what fits goes here, the rest on the next page.
            Block rest = splitBlock(b, qMax(0.0, avail));
            // An empty head on an empty page means nothing fits even there. The rest is placed
            // whole, overflowing, so the loop ends; the guard also caps the passes.
            if (b.items.isEmpty() && !hasBody_) {
                // Nothing fits even on an empty page: place it whole rather than loop.
                put(rest, y_);
                y_ += rest.height;
                b = rest;
                break;
            }
            // The head fills this page, and the loop carries on with the rest on a new page.
            put(b, y_);
            y_ += b.height;
            hasBody_ = true;
            newPage();
            b = rest;
        }
        if (body) {
            hasBody_ = true;
            // lastRow_ only increases, so page footers and later headers read the furthest row
            // placed.
            lastRow_ = qMax(lastRow_, b.row);
            if (b.newPageAfter) breakPending_ = true;
        }
    }

    void fillSpecials() {
        // Pages are numbered from 1. PageNofM fills the object's format, or the built-in one, with
        // %1 as the page and %2 as the count; page index 2 of 5 gives 3 and 5.
        const int count = doc_.pageCount();
        for (const auto& [page, p] : specials_) {
            QString text;
            if (p.kind == SpecialKind::PageNumber)
                text = QString::number(page + 1);
            else if (p.kind == SpecialKind::PageCount)
                text = QString::number(count);
            else {
                text = p.format.isEmpty() ? QStringLiteral("Halaman %1 dari %2") : p.format;
                text = text.arg(page + 1).arg(count);
            }
            doc_.pages[page].items[p.item].text = text;
        }
    }

    Formatter& f_;
    document::RenderedDocument& doc_;
    QSizeF pageSize_;
    QMarginsF margins_;
    double footerHeight_ = 0;
    double y_ = 0, bodyTop_ = 0;
    bool hasBody_ = false;
    bool headerPlaced_ = false;
    bool breakPending_ = false;
    int lastRow_ = -1;
    int nextRow_ = -1;
    QList<QPair<int, PendingSpecial>> specials_;
};

} // namespace

// A valid print time set here is used by render instead of the current time.
void setPrintTime(Report& report, const QDateTime& when) {
    ReportLayout::implOf(report).printTime = when;
}

document::RenderedDocument ReportLayout::render(Report& report) {
    Report::Impl& d = *report.d;
    document::RenderedDocument doc;
    doc.title = d.def->name;
    // Building the Formatter computes all groups and totals before any page exists. The Pager then
    // fills doc in a single run.
    Formatter formatter(d, d.printTime.isValid() ? d.printTime : QDateTime::currentDateTime());
    Pager pager(formatter, doc, report.pageLayout());
    pager.run();
    return doc;
}

} // namespace platform::report
