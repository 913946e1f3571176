/*
 * Turns a report template written in XML into a TemplateDef. readXml first builds an XmlNode tree,
 * then Loader walks it: the template root, then the body of groups, sums, counts, column sets and
 * sections, and inside sections the objects and the rows, cells, include and letterhead
 * containers. The containers expand into plain objects with rectangles in millimetres. Every
 * failed check goes through templateError, which throws common::ComError with the template, file
 * and line, so a template either loads whole or not at all. Loader keeps object names, blocks
 * being included and column sets for the whole walk, and loadTemplate caches parsed templates per
 * thread by name.
 */
#include "platform/report/TemplateLoader.h"

#include "common/error/ComError.h"
#include "platform/report/Formula.h"
#include "platform/report/Report.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>

namespace platform::report {

// Throws instead of returning, so any failing check unwinds the whole load; the message starts
// with the template name and ": ", e.g. "orders: " followed by the file, line and text.
void templateError(const QString& templateName, const QString& message) {
    throw common::ComError(kReportError, templateName + QStringLiteral(": ") + message,
                           QStringLiteral("platform::report"));
}

namespace {

// The file as a small tree first: includes and containers are easier to expand on it.
struct XmlNode {
    QString name;
    // Kept in document order under qualified names; has and get return the first match.
    QList<QPair<QString, QString>> attributes;
    QList<XmlNode> children;
    // Line of the start tag; together with file it is what Loader::fail reports. Nodes from
    // included blocks and subreport templates carry their own file here, not the template's.
    int line = 0;
    QString file;

    bool has(const QString& key) const {
        for (const auto& a : attributes)
            if (a.first == key) return true;
        return false;
    }
    // Only an absent key yields fallback; an attribute present with an empty value returns the
    // empty string.
    QString get(const QString& key, const QString& fallback = {}) const {
        for (const auto& a : attributes)
            if (a.first == key) return a.second;
        return fallback;
    }
};

// Uses a stack of open elements: a start tag pushes a node, and an end tag pops it and appends it
// to its parent, or makes it the root when no element is left open. Non-blank text between tags
// fails the load, because the format keeps all text in attributes.
XmlNode readXml(const QByteArray& xml, const QString& templateName, const QString& file) {
    QXmlStreamReader reader(xml);
    QList<XmlNode> stack;
    XmlNode root;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            XmlNode node;
            node.name = reader.name().toString();
            node.line = int(reader.lineNumber());
            node.file = file;
            for (const QXmlStreamAttribute& a : reader.attributes())
                node.attributes << qMakePair(a.qualifiedName().toString(), a.value().toString());
            stack << node;
        } else if (token == QXmlStreamReader::EndElement) {
            XmlNode done = stack.takeLast();
            if (stack.isEmpty()) {
                root = done;
                haveRoot = true;
            } else {
                stack.last().children << done;
            }
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            templateError(templateName, QStringLiteral("%1 line %2: text outside an attribute (\"%3\"); "
                                                       "texts go in the text attribute")
                                            .arg(file)
                                            .arg(reader.lineNumber())
                                            .arg(reader.text().toString().trimmed()));
        }
    }
    // Parse errors are reported after the loop, using the reader's line number and message.
    if (reader.hasError())
        templateError(
            templateName,
            QStringLiteral("%1 line %2: %3").arg(file).arg(reader.lineNumber()).arg(reader.errorString()));
    // Covers input that ended without closing any element.
    if (!haveRoot) templateError(templateName, file + QStringLiteral(": empty file"));
    return root;
}

// Context passed down from a section to the objects inside it. Each include, rows, cells or
// letterhead copies it and changes offsets, font or suffix, so nested containers add up their
// offsets and suffixes.
struct Place {
    double x = 0, y = 0; // offset of the container in the section
    double right = 0;    // where "*" widths end (section coordinates)
    document::FontSpec font;
    int align = Qt::AlignLeft | Qt::AlignTop;
    bool alignSet = false;
    QString suffix; // appended to object names (an include with a suffix)
};

// A column layout declared by <columns> and reused by <cells columns=...>. The widths stay as
// strings so that a "*" is resolved against the right edge of the place where the cells stand.
struct ColumnSet {
    double x = 0;
    QStringList widths;
    double gap = 0;
    QStringList aligns;
};

// Holds the state of one template walk. A subreport gets a fresh Loader, so its object names are
// checked apart from the parent's.
class Loader {
public:
    Loader(QString templateName, QString blockDir)
        : name_(std::move(templateName)), blockDir_(std::move(blockDir)) {}

    // readBody runs last because bodyWidth depends on the page size, orientation and margins set
    // above; that width is where "*" widths end, i.e. at the right margin.
    std::shared_ptr<TemplateDef> load(const XmlNode& root, const QString& path) {
        if (root.name != QLatin1String("template"))
            fail(root, QStringLiteral("the file must hold one <template> element, not <%1>").arg(root.name));
        allow(root, {"name", "page", "orientation", "margins", "font", "size", "bold"});
        auto def = std::make_shared<TemplateDef>();
        def->name = name_;
        def->path = path;
        // The name attribute must equal the name the caller passes in, so a template cannot be
        // loaded under a different name.
        if (root.get("name") != name_)
            fail(root, QStringLiteral("name=\"%1\" differs from the file's name \"%2\"")
                           .arg(root.get("name"), name_));
        def->pageSize = pageSize(root, root.get("page", "A4"));
        const QString orientation = root.get("orientation", "portrait");
        if (orientation != "portrait" && orientation != "landscape")
            fail(root,
                 QStringLiteral("orientation must be portrait or landscape, not \"%1\"").arg(orientation));
        def->landscape = orientation == "landscape";
        if (root.has("margins")) def->margins = margins(root, root.get("margins"));
        // The family from the root overrides the TemplateDef default, and every section and object
        // inherits it from here unless it sets its own.
        def->font.family = root.get("font", def->font.family);
        if (root.has("size")) def->font.pointSize = number(root, "size");
        def->font.bold = boolean(root, "bold", false);
        readBody(root, *def, def->bodyWidth(), true);
        return def;
    }

private:
    // Prefixes the node's file and line; nodes built in code below copy those from the element
    // they come from, so errors point at the template source.
    [[noreturn]] void fail(const XmlNode& node, const QString& message) const {
        templateError(name_, QStringLiteral("%1 line %2: %3").arg(node.file).arg(node.line).arg(message));
    }

    // Any attribute not listed fails the load, so a misspelt attribute is reported instead of
    // being ignored.
    void allow(const XmlNode& node, std::initializer_list<const char*> keys) const {
        for (const auto& a : node.attributes) {
            bool known = false;
            for (const char* k : keys)
                known = known || a.first == QLatin1String(k);
            if (!known) fail(node, QStringLiteral("unknown attribute %1 on <%2>").arg(a.first, node.name));
        }
    }

    // Surrounding blanks are trimmed, so x=" 12.5" gives 12.5, while x="12mm" fails; an absent key
    // returns fallback without a check.
    double number(const XmlNode& node, const QString& key, double fallback = 0) const {
        if (!node.has(key)) return fallback;
        bool ok = false;
        const double v = node.get(key).trimmed().toDouble(&ok);
        if (!ok)
            fail(node, QStringLiteral("%1=\"%2\" is not a number (millimetres)").arg(key, node.get(key)));
        return v;
    }

    // Only the exact lowercase words are accepted; bold="True" or bold="1" fails.
    bool boolean(const XmlNode& node, const QString& key, bool fallback) const {
        if (!node.has(key)) return fallback;
        const QString v = node.get(key);
        if (v == "true") return true;
        if (v == "false") return false;
        fail(node, QStringLiteral("%1=\"%2\" must be true or false").arg(key, v));
    }

    // Named sizes are portrait in millimetres. Anything else must be WIDTHxHEIGHT with a lowercase
    // x, e.g. "100x150" gives 100 by 150 mm; zero, negative or extra parts fail. Landscape is
    // applied later by orientedPageSize.
    QSizeF pageSize(const XmlNode& node, const QString& text) const {
        static const QHash<QString, QSizeF> sizes{
            {"A3", {297, 420}},         {"A4", {210, 297}},        {"A5", {148, 210}},    {"A6", {105, 148}},
            {"Letter", {215.9, 279.4}}, {"Legal", {215.9, 355.6}}, {"Folio", {215, 330}}, {"F4", {215, 330}}};
        if (sizes.contains(text)) return sizes.value(text);
        const QStringList parts = text.split('x');
        bool okW = false, okH = false;
        const double w = parts.value(0).toDouble(&okW), h = parts.value(1).toDouble(&okH);
        if (parts.size() != 2 || !okW || !okH || w <= 0 || h <= 0)
            fail(node,
                 QStringLiteral("page=\"%1\": use A3, A4, A5, A6, Letter, Legal, Folio, F4 or WIDTHxHEIGHT "
                                "in millimetres (portrait)")
                     .arg(text));
        return {w, h};
    }

    QMarginsF margins(const XmlNode& node, const QString& text) const {
        QList<double> v;
        for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            v << part.toDouble(&ok);
            if (!ok) fail(node, QStringLiteral("margins=\"%1\" must be numbers in millimetres").arg(text));
        }
        // top right bottom left, as in CSS; one value for all four, two for vertical/horizontal
        if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
        // QMarginsF takes left, top, right, bottom, hence the reordering: "10 15" gives top and
        // bottom 10 and left and right 15, and "5 10 15 20" gives top 5, right 10, bottom 15, left
        // 20. Three values fall through to the failure.
        if (v.size() == 2) return {v[1], v[0], v[1], v[0]};
        if (v.size() == 4) return {v[3], v[0], v[1], v[2]};
        fail(node, QStringLiteral("margins=\"%1\" takes 1, 2 or 4 values (top right bottom left)").arg(text));
    }

    // --- template body: groups, sums, column sets, sections -------------------------------
    void readBody(const XmlNode& root, TemplateDef& def, double width, bool topLevel) {
        // Section names must be unique within one body; a subreport body has its own set.
        QSet<QString> sectionNames;
        // Children are read in document order, so sums, counts and <columns> must come before the
        // sections that use them. Group references are checked only after the loop, so they may
        // point to groups declared later.
        for (const XmlNode& child : root.children) {
            if (child.name == "group") {
                allow(child, {"name", "column"});
                GroupDef g{child.get("name"), child.get("column")};
                if (g.name.isEmpty() || g.column.isEmpty())
                    fail(child, QStringLiteral("<group> needs name and column"));
                for (const GroupDef& other : def.groups)
                    if (other.name == g.name)
                        fail(child, QStringLiteral("group %1 is declared twice").arg(g.name));
                def.groups << g;
            } else if (child.name == "sum" || child.name == "count") {
                readSummary(child, def);
            } else if (child.name == "columns") {
                allow(child, {"name", "x", "widths", "gap", "aligns"});
                ColumnSet set{number(child, "x"), child.get("widths").split(' ', Qt::SkipEmptyParts),
                              number(child, "gap"), child.get("aligns").split(' ', Qt::SkipEmptyParts)};
                if (child.get("name").isEmpty() || set.widths.isEmpty())
                    fail(child, QStringLiteral("<columns> needs name and widths"));
                // Column sets belong to the Loader, not the body; a later <columns> with the same
                // name replaces the earlier one, because QHash::insert overwrites.
                columnSets_.insert(child.get("name"), set);
            } else if (child.name == "section") {
                SectionDef s = readSection(child, def, width);
                if (sectionNames.contains(s.name))
                    fail(child, QStringLiteral("section %1 is declared twice").arg(s.name));
                sectionNames << s.name;
                def.sections << s;
            } else {
                fail(child, QStringLiteral("unknown element <%1> in <%2>").arg(child.name, root.name));
            }
        }
        Q_UNUSED(topLevel);
        // Runs after every section and group is known, so it can check the order of the sections
        // and the groups they name.
        checkBandOrder(root, def);
        // Reset groups are checked here, after the loop, for the same reason: a sum may name a
        // group declared below it.
        for (const SummaryDef& s : def.summaries)
            if (!s.reset.isEmpty() && !hasGroup(def, s.reset))
                fail(root, QStringLiteral("%1 %2 resets on group %3, which is not declared")
                               .arg(s.kind == SummaryKind::Sum ? "sum" : "count", s.name, s.reset));
    }

    static bool hasGroup(const TemplateDef& def, const QString& name) {
        for (const GroupDef& g : def.groups)
            if (g.name == name) return true;
        return false;
    }

    void readSummary(const XmlNode& node, TemplateDef& def) {
        SummaryDef s;
        s.name = node.get("name");
        s.reset = node.get("reset");
        if (node.name == "sum") {
            allow(node, {"name", "column", "field", "reset", "less", "times", "where", "in"});
            s.kind = SummaryKind::Sum;
            s.column = node.get("column");
            s.field = node.get("field");
            s.less = node.get("less");
            s.times = node.get("times");
            // Requires exactly one of column and field; comparing the two isEmpty results is true
            // when both are given or neither is.
            if (s.column.isEmpty() == s.field.isEmpty())
                fail(node, QStringLiteral("<sum> needs either column or field"));
            // less and times are only allowed with column; a field sum rejects them.
            if (!s.field.isEmpty() && !(s.less.isEmpty() && s.times.isEmpty()))
                fail(node, QStringLiteral("less and times go with column, not with field"));
        } else {
            allow(node, {"name", "reset", "column", "distinct", "where", "in"});
            s.kind = SummaryKind::Count;
            s.countColumn = node.get("column");
            const QString distinct = node.get("distinct");
            if (!distinct.isEmpty() && distinct != "true" && distinct != "false")
                fail(node, QStringLiteral("distinct=\"%1\" must be true or false").arg(distinct));
            s.distinct = distinct == "true";
            // Without a column there is nothing to tell rows apart, so a distinct count without
            // one fails.
            if (s.distinct && s.countColumn.isEmpty()) fail(node, QStringLiteral("a distinct <count> needs a column"));
        }
        s.where = node.get("where");
        const QString in = node.get("in");
        // The values are separated by blanks, e.g. in="A B" gives two values; empty parts are
        // dropped.
        s.in = in.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // where and in must be given together or not at all.
        if (s.where.isEmpty() != s.in.isEmpty())
            fail(node, QStringLiteral("where and in go together (in: values separated by blanks)"));
        if (s.name.isEmpty()) fail(node, QStringLiteral("<%1> needs a name").arg(node.name));
        // Names of sums and counts must be unique among all summaries of this TemplateDef,
        // whatever their kind.
        for (const SummaryDef& other : def.summaries)
            if (other.name == s.name) fail(node, QStringLiteral("%1 is declared twice").arg(s.name));
        def.summaries << s;
    }

    // Ranks by SectionKind's numeric value, so the allowed band order follows the order in which
    // its enumerators are declared.
    static int bandRank(SectionKind kind) { return int(kind); }

    // Sections must be in ascending order of the key (band rank, sub), and equal keys are allowed.
    // A group header's sub is the group's index, so outer groups, declared first, come first. A
    // group footer's sub is the negated index, so inner groups come first: with groups g0 and g1,
    // footers for g1 then g0 give subs -1 then 0 and pass, and the reverse order fails.
    void checkBandOrder(const XmlNode& root, const TemplateDef& def) {
        auto groupIndex = [&](const QString& g) {
            for (int i = 0; i < def.groups.size(); ++i)
                if (def.groups[i].name == g) return i;
            return -1;
        };
        QPair<int, int> last{-1, 0};
        QString lastName;
        for (const SectionDef& s : def.sections) {
            int sub = 0;
            if (s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) {
                const int gi = groupIndex(s.group);
                if (gi < 0)
                    fail(root, QStringLiteral("section %1 names group \"%2\", which is not declared")
                                   .arg(s.name, s.group));
                sub = s.kind == SectionKind::GroupHeader ? gi : -gi;
            }
            const QPair<int, int> key{bandRank(s.kind), sub};
            if (key < last)
                fail(root,
                     QStringLiteral("section %1 stands after %2: sections go in band order (reportHeader, "
                                    "pageHeader, groupHeader outer to inner, details, groupFooter inner to "
                                    "outer, reportFooter, pageFooter)")
                         .arg(s.name, lastName));
            last = key;
            lastName = s.name;
        }
    }

    // Objects are placed relative to the section, using a fresh Place whose right edge is the
    // width passed in and whose font is the template's.
    SectionDef readSection(const XmlNode& node, TemplateDef& def, double width) {
        allow(node,
              {"name", "kind", "height", "suppress", "canGrow", "newPageBefore", "newPageAfter", "group"});
        static const QHash<QString, SectionKind> kinds{
            {"reportHeader", SectionKind::ReportHeader}, {"pageHeader", SectionKind::PageHeader},
            {"groupHeader", SectionKind::GroupHeader},   {"details", SectionKind::Details},
            {"groupFooter", SectionKind::GroupFooter},   {"reportFooter", SectionKind::ReportFooter},
            {"pageFooter", SectionKind::PageFooter}};
        SectionDef s;
        s.name = node.get("name");
        if (s.name.isEmpty()) fail(node, QStringLiteral("<section> needs a name"));
        if (!kinds.contains(node.get("kind")))
            fail(node, QStringLiteral(
                           "section %1: kind=\"%2\" must be one of reportHeader, pageHeader, groupHeader, "
                           "details, groupFooter, reportFooter, pageFooter")
                           .arg(s.name, node.get("kind")));
        s.kind = kinds.value(node.get("kind"));
        s.height = number(node, "height");
        // number returns 0 for an absent key, so the presence of height is checked on its own.
        if (!node.has("height")) fail(node, QStringLiteral("section %1 needs a height").arg(s.name));
        s.suppress = boolean(node, "suppress", false);
        // Sections may grow unless told not to, while objects default to canGrow false.
        s.canGrow = boolean(node, "canGrow", true);
        s.newPageBefore = boolean(node, "newPageBefore", false);
        s.newPageAfter = boolean(node, "newPageAfter", false);
        s.group = node.get("group");
        const bool groupSection = s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter;
        // group= is required on group headers and footers and rejected on every other kind; the
        // single comparison covers both cases.
        if (groupSection == s.group.isEmpty())
            fail(node, groupSection
                           ? QStringLiteral("section %1 needs group=").arg(s.name)
                           : QStringLiteral("section %1: only group sections take group=").arg(s.name));
        Place place;
        place.right = width;
        place.font = def.font;
        for (const XmlNode& child : node.children)
            readContent(child, place, s, def);
        return s;
    }

    // --- objects and containers ------------------------------------------------------------
    void checkName(const XmlNode& node, const QString& name) {
        if (name.isEmpty()) return;
        if (names_.contains(name)) fail(node, QStringLiteral("object %1 is declared twice").arg(name));
        names_ << name;
    }

    // Containers expand into objects appended straight into the section; any other element becomes
    // one object with no container placement.
    void readContent(const XmlNode& node, const Place& place, SectionDef& section, TemplateDef& def) {
        if (node.name == "rows") return readRows(node, place, section, def);
        if (node.name == "cells") return readCells(node, place, section, def);
        if (node.name == "include") return readInclude(node, place, section, def);
        if (node.name == "letterhead") return readLetterhead(node, place, section, def);
        section.objects << readObject(node, place, def, {});
    }

    // Attributes that are not given keep the inherited value, e.g. size="9" changes only the point
    // size.
    document::FontSpec fontOf(const XmlNode& node, document::FontSpec font) const {
        font.family = node.get("font", font.family);
        if (node.has("size")) font.pointSize = number(node, "size");
        font.bold = boolean(node, "bold", font.bold);
        font.italic = boolean(node, "italic", font.italic);
        font.underline = boolean(node, "underline", font.underline);
        return font;
    }

    // Replaces only the horizontal or only the vertical bits. For example, align="right" on an
    // object that inherits AlignLeft|AlignTop gives AlignRight|AlignTop.
    int alignOf(const XmlNode& node, int align) const {
        if (node.has("align")) {
            static const QHash<QString, int> h{{"left", Qt::AlignLeft},
                                               {"center", Qt::AlignHCenter},
                                               {"right", Qt::AlignRight},
                                               {"justify", Qt::AlignJustify}};
            if (!h.contains(node.get("align")))
                fail(node, QStringLiteral("align=\"%1\" must be left, center, right or justify")
                               .arg(node.get("align")));
            align = (align & ~Qt::AlignHorizontal_Mask) | h.value(node.get("align"));
        }
        if (node.has("valign")) {
            static const QHash<QString, int> v{
                {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
            if (!v.contains(node.get("valign")))
                fail(node,
                     QStringLiteral("valign=\"%1\" must be top, middle or bottom").arg(node.get("valign")));
            align = (align & ~Qt::AlignVertical_Mask) | v.value(node.get("valign"));
        }
        return align;
    }

    // Container places the object (x, y, w, h given); `forced` holds them.
    struct Forced {
        bool set = false;
        QRectF rect;
        int align = 0;
        bool alignSet = false;
    };

    // "*" runs from the absolute x to the place's right edge: with right 190 and x 40 the width is
    // 150.
    double width(const XmlNode& node, const Place& place, double absX) const {
        if (node.get("w") == "*") return place.right - absX;
        if (!node.has("w"))
            fail(node, QStringLiteral("<%1> needs w (millimetres, or * to the right edge)").arg(node.name));
        return number(node, "w");
    }

    // The container's alignment, when it sets one, replaces the place's as the base that the
    // node's own align and valign change. forced also supplies the rectangle, which is why x, y, w
    // and h are rejected inside containers.
    ObjectDef readObject(const XmlNode& node, const Place& place, TemplateDef& def, const Forced& forced) {
        ObjectDef o;
        o.line_no = node.line;
        o.font = fontOf(node, place.font);
        o.align = alignOf(node, forced.alignSet ? forced.align : place.align);
        const QStringList common{"name", "x",       "y",       "w",         "h",     "font",
                                 "size", "bold",    "italic",  "underline", "align", "valign",
                                 "wrap", "canGrow", "visible", "color",     "span"};
        auto allowWith = [&](std::initializer_list<const char*> extra) {
            for (const auto& a : node.attributes) {
                // span is allowed only inside a container, where readCells reads it.
                bool known = common.contains(a.first) && (a.first != "span" || forced.set);
                for (const char* k : extra)
                    known = known || a.first == QLatin1String(k);
                if (!known)
                    fail(node, QStringLiteral("unknown attribute %1 on <%2>").arg(a.first, node.name));
            }
            if (forced.set)
                for (const char* k : {"x", "y", "w", "h"})
                    if (node.has(k))
                        fail(node,
                             QStringLiteral("<%1> inside a container takes no %2 (the container places it)")
                                 .arg(node.name, k));
        };
        if (node.has("name")) {
            // The place's suffix is appended before the uniqueness check, so one block can be
            // included several times under different suffixes.
            o.name = node.get("name") + place.suffix;
            checkName(node, o.name);
        }
        o.wrap = boolean(node, "wrap", false);
        o.canGrow = boolean(node, "canGrow", false);
        // canGrow turns wrapping on by reading wrap again with true as the fallback, so an
        // explicit wrap="false" still wins.
        if (o.canGrow) o.wrap = boolean(node, "wrap", true);
        o.visible = boolean(node, "visible", true);
        if (node.has("color")) {
            o.color = QColor::fromString(node.get("color"));
            if (!o.color.isValid())
                fail(node, QStringLiteral("color=\"%1\" is not a colour").arg(node.get("color")));
        }
        // Called after each kind's attribute check, so an unknown attribute is reported before a
        // missing h. x and y are relative to the place.
        auto rect = [&]() {
            if (forced.set) return forced.rect;
            const double x = place.x + number(node, "x");
            const double y = place.y + number(node, "y");
            if (!node.has("h")) fail(node, QStringLiteral("<%1> needs h (millimetres)").arg(node.name));
            return QRectF(x, y, width(node, place, x), number(node, "h"));
        };

        if (node.name == "text") {
            allowWith({"text"});
            o.kind = ObjectKind::Text;
            o.text = node.get("text");
            o.rect = rect();
        } else if (node.name == "field") {
            allowWith({"source", "format"});
            o.kind = ObjectKind::Field;
            o.source = node.get("source");
            o.format = node.get("format");
            // Fields are checked at load time, so a source that does not parse or names an
            // undeclared sum fails here rather than when the report is printed.
            checkSource(node, o.source, def);
            o.rect = rect();
        } else if (node.name == "special") {
            allowWith({"what", "format"});
            static const QHash<QString, SpecialKind> kinds{
                {"pageNumber", SpecialKind::PageNumber},    {"pageCount", SpecialKind::PageCount},
                {"pageNofM", SpecialKind::PageNofM},        {"printDate", SpecialKind::PrintDate},
                {"printTime", SpecialKind::PrintTime},      {"printDateTime", SpecialKind::PrintDateTime},
                {"recordNumber", SpecialKind::RecordNumber}};
            if (!kinds.contains(node.get("what")))
                fail(node, QStringLiteral(
                               "what=\"%1\" must be pageNumber, pageCount, pageNofM, printDate, printTime, "
                               "printDateTime or recordNumber")
                               .arg(node.get("what")));
            o.kind = ObjectKind::Special;
            o.special = kinds.value(node.get("what"));
            o.format = node.get("format");
            o.rect = rect();
        } else if (node.name == "line") {
            // Lines have their own attribute list: they take endpoints and a pen width, not a box,
            // font or alignment.
            for (const auto& a : node.attributes)
                if (!QStringList{"name", "x1", "y1", "x2", "y2", "width", "visible", "color"}.contains(
                        a.first))
                    fail(node, QStringLiteral("unknown attribute %1 on <line>").arg(a.first));
            if (forced.set) fail(node, QStringLiteral("<line> cannot stand in a container"));
            o.kind = ObjectKind::Line;
            const double x1 = place.x + number(node, "x1"), y1 = place.y + number(node, "y1");
            // x2="*" ends at the right edge. When y2 is absent it defaults to y1, giving a
            // horizontal rule, e.g. y1="10" alone draws at y 10 from x1 to x2.
            const double x2 = node.get("x2") == "*" ? place.right : place.x + number(node, "x2");
            const double y2 = place.y + number(node, "y2", number(node, "y1"));
            o.line = QLineF(x1, y1, x2, y2);
            // The rectangle is the line's bounding box in either direction, so a line drawn right
            // to left still gets a positive width.
            o.rect = QRectF(QPointF(qMin(x1, x2), qMin(y1, y2)), QPointF(qMax(x1, x2), qMax(y1, y2)));
            o.penWidth = number(node, "width", 0.2);
        } else if (node.name == "box") {
            allowWith({"width", "fill"});
            o.kind = ObjectKind::Box;
            o.rect = rect();
            o.penWidth = number(node, "width", 0.2);
            o.filled = boolean(node, "fill", false);
        } else if (node.name == "picture") {
            allowWith({"file", "source", "keepAspect"});
            o.kind = ObjectKind::Picture;
            o.file = node.get("file");
            o.source = node.get("source");
            o.keepAspect = boolean(node, "keepAspect", true);
            if (!o.source.isEmpty()) checkSource(node, o.source, def);
            // The file is checked when the template loads; QFile::exists also accepts ":/"
            // resource paths.
            if (!o.file.isEmpty() && !QFile::exists(o.file))
                fail(node, QStringLiteral("picture file %1 does not exist").arg(o.file));
            o.rect = rect();
        } else if (node.name == "barcode") {
            allowWith({"symbology", "source", "text", "showText"});
            o.kind = ObjectKind::Barcode;
            const QString sym = node.get("symbology");
            if (sym == "code39")
                o.symbology = Symbology::Code39;
            else if (sym == "code128")
                o.symbology = Symbology::Code128;
            else
                fail(node, QStringLiteral("symbology=\"%1\" must be code39 or code128").arg(sym));
            o.source = node.get("source");
            o.text = node.get("text");
            o.showText = boolean(node, "showText", false);
            if (!o.source.isEmpty()) checkSource(node, o.source, def);
            o.rect = rect();
        } else if (node.name == "subreport") {
            o.kind = ObjectKind::Subreport;
            if (forced.set) fail(node, QStringLiteral("<subreport> cannot stand in a container"));
            // Subreports have their own attribute list, with no alignment or colour but with
            // template=.
            for (const auto& a : node.attributes)
                if (!QStringList{"name", "x", "y", "w", "h", "visible", "template", "font", "size"}.contains(
                        a.first))
                    fail(node, QStringLiteral("unknown attribute %1 on <subreport>").arg(a.first));
            // o.name is set only when a name attribute exists, so this fails for an unnamed
            // subreport.
            if (o.name.isEmpty()) fail(node, QStringLiteral("<subreport> needs a name"));
            o.rect = rect();
            // The rectangle is computed first because the sub-template takes its page width from
            // it.
            o.subreport = readSubreport(node, o, def);
        } else {
            fail(node, QStringLiteral("unknown element <%1>").arg(node.name));
        }
        // Only a subreport may hold child elements, which are its sections.
        if (o.kind != ObjectKind::Subreport && !node.children.isEmpty())
            fail(node.children.front(), QStringLiteral("<%1> holds no elements").arg(node.name));
        return o;
    }

    // parseFormula decides which forms are valid. A summary reference must name a sum or count
    // already in def.summaries, which readBody fills in document order.
    void checkSource(const XmlNode& node, const QString& source, const TemplateDef& def) const {
        if (source.isEmpty()) return;
        const auto f = parseFormula(source);
        if (!f)
            fail(node, QStringLiteral("source=\"%1\" is not {ado.column}, {@sum} or "
                                      "if isnull({ado.column}) then \"...\" else {ado.column}")
                           .arg(source));
        if (f->kind == Formula::Kind::Summary) {
            for (const SummaryDef& s : def.summaries)
                if (s.name == f->name) return;
            fail(node, QStringLiteral("source=\"%1\" names no sum or count declared before it").arg(source));
        }
    }

    // The subreport gets zero margins, a page as wide as its object and 100000 mm tall, and a font
    // taken from the subreport element on top of the parent's font.
    std::shared_ptr<TemplateDef> readSubreport(const XmlNode& node, const ObjectDef& o,
                                               const TemplateDef& parent) {
        auto sub = std::make_shared<TemplateDef>();
        sub->margins = QMarginsF(0, 0, 0, 0);
        sub->pageSize = QSizeF(o.rect.width(), 100000);
        sub->font = fontOf(node, parent.font);
        // template= loads a compiled-in template through a fresh Loader under that template's
        // name; only the loaded root's children are read, through readBody.
        if (node.has("template")) {
            if (!node.children.isEmpty())
                fail(node, QStringLiteral("a subreport has either template= or sections"));
            QFile file(QStringLiteral(":/templates/%1.xml").arg(node.get("template")));
            if (!file.open(QIODevice::ReadOnly))
                fail(node,
                     QStringLiteral("subreport template %1 is not compiled in").arg(node.get("template")));
            const XmlNode root = readXml(file.readAll(), name_, file.fileName());
            sub->name = node.get("template");
            Loader inner(sub->name, blockDir_);
            inner.readBody(root, *sub, o.rect.width(), false);
        } else {
            sub->name = name_ + QStringLiteral("/") + o.name;
            Loader inner(name_, blockDir_);
            inner.columnSets_ = columnSets_;
            inner.readBody(node, *sub, o.rect.width(), false);
        }
        // The sub-template's path is the file holding the subreport element, not the loaded
        // template.
        sub->path = node.file;
        return sub;
    }

    // <rows x y w labelWidth rowHeight colon colonWidth>: label, colon and value, one row under another
    void readRows(const XmlNode& node, const Place& place, SectionDef& section, TemplateDef& def) {
        allow(node, {"x", "y", "w", "labelWidth", "rowHeight", "colon", "colonWidth", "font", "size", "bold",
                     "italic", "underline", "labelBold"});
        const double x = place.x + number(node, "x");
        double y = place.y + number(node, "y");
        // Without w the rows reach the place's right edge.
        const double w = node.has("w") ? width(node, place, x) : place.right - x;
        const double labelWidth = number(node, "labelWidth", 35);
        const double rowHeight = number(node, "rowHeight", 5);
        const QString colon = node.get("colon", ":");
        // The default colon width is 3 only when there is a colon; colon="" gives the value the
        // label's full remaining width.
        const double colonWidth = number(node, "colonWidth", colon.isEmpty() ? 0 : 3);
        Place inner = place;
        inner.font = fontOf(node, place.font);
        document::FontSpec labelFont = inner.font;
        labelFont.bold = boolean(node, "labelBold", labelFont.bold);
        for (const XmlNode& row : node.children) {
            if (row.name != "row")
                fail(row, QStringLiteral("<rows> holds <row> elements, not <%1>").arg(row.name));
            allow(row, {"label", "labelName", "height"});
            const double h = number(row, "height", rowHeight);
            ObjectDef label;
            label.kind = ObjectKind::Text;
            // labelName gets the place's suffix, the same as object names, so included rows stay
            // unique.
            label.name = row.has("labelName") ? row.get("labelName") + place.suffix : QString();
            checkName(row, label.name);
            label.text = row.get("label");
            label.font = labelFont;
            label.rect = QRectF(x, y, labelWidth, h);
            label.line_no = row.line;
            section.objects << label;
            // A row holds at most one object; a row without one produces only its label.
            if (row.children.size() > 1) fail(row, QStringLiteral("a <row> holds one object"));
            if (!row.children.isEmpty()) {
                if (!colon.isEmpty()) {
                    // The colon copies the label's font and height but has no name, so it escapes
                    // the uniqueness check.
                    ObjectDef c = label;
                    c.name.clear();
                    c.text = colon;
                    c.rect = QRectF(x + labelWidth, y, colonWidth, h);
                    section.objects << c;
                }
                Forced f;
                f.set = true;
                f.rect = QRectF(x + labelWidth + colonWidth, y, w - labelWidth - colonWidth, h);
                section.objects << readObject(row.children.front(), inner, def, f);
            }
            // y advances by the row's height even for label-only rows, so the next row starts
            // right below.
            y += h;
        }
    }

    // <cells columns|widths y h>: objects side by side in columns
    void readCells(const XmlNode& node, const Place& place, SectionDef& section, TemplateDef& def) {
        allow(node, {"columns", "widths", "gap", "aligns", "x", "y", "h", "border", "font", "size", "bold",
                     "italic", "underline", "valign", "wrap"});
        ColumnSet set;
        if (node.has("columns")) {
            if (!columnSets_.contains(node.get("columns")))
                fail(node, QStringLiteral("columns=\"%1\" names no <columns> declared before it")
                               .arg(node.get("columns")));
            set = columnSets_.value(node.get("columns"));
        }
        if (node.has("widths")) set.widths = node.get("widths").split(' ', Qt::SkipEmptyParts);
        if (node.has("gap")) set.gap = number(node, "gap");
        if (node.has("aligns")) set.aligns = node.get("aligns").split(' ', Qt::SkipEmptyParts);
        if (node.has("x")) set.x = number(node, "x");
        if (set.widths.isEmpty()) fail(node, QStringLiteral("<cells> needs widths or columns"));
        const double x0 = place.x + set.x;
        const double y = place.y + number(node, "y");
        if (!node.has("h")) fail(node, QStringLiteral("<cells> needs h"));
        const double h = number(node, "h");
        const bool border = boolean(node, "border", false);
        // Column edges: fixed widths first, one "*" takes what is left.
        QList<double> widths;
        double fixed = 0;
        int stars = 0;
        for (const QString& w : set.widths) {
            if (w == "*") {
                ++stars;
                widths << 0;
                continue;
            }
            bool ok = false;
            widths << w.toDouble(&ok);
            if (!ok) fail(node, QStringLiteral("widths=\"%1\": numbers or *").arg(set.widths.join(' ')));
            fixed += widths.back();
        }
        if (stars > 1) fail(node, QStringLiteral("widths may hold one * only"));
        const double gaps = set.gap * (widths.size() - 1);
        // Example: widths "20 * 30", gap 2, right edge 180 and x0 10 give fixed 50 and gaps 4, so
        // the star column is 180 − 10 − 50 − 4 = 116; the width never goes below 0.
        for (double& w : widths)
            if (w == 0) w = qMax(0.0, place.right - x0 - fixed - gaps);
        Place inner = place;
        inner.font = fontOf(node, place.font);
        int column = 0;
        for (const XmlNode& child : node.children) {
            // span is read from the child and defaults to 1; a cell that would end past the last
            // column fails, e.g. span 2 starting at the third of three columns.
            const int span = int(number(child, "span", 1));
            if (span < 1 || column + span > widths.size())
                fail(child, QStringLiteral("cell %1 (span %2) goes beyond the %3 columns")
                                .arg(column + 1)
                                .arg(span)
                                .arg(widths.size()));
            // Example: widths 20, 30, 40 with gap 2 and a cell at column index 1 with span 2 give
            // left x0 + 22 and width 30 + 40 + 2 = 72.
            double left = x0;
            for (int i = 0; i < column; ++i)
                left += widths[i] + set.gap;
            double w = 0;
            for (int i = column; i < column + span; ++i)
                w += widths[i];
            w += set.gap * (span - 1);
            Forced f;
            f.set = true;
            f.rect = QRectF(left, y, w, h);
            int align = Qt::AlignLeft | Qt::AlignTop;
            // valign from <cells> applies to every cell; a cell's own valign can still override it
            // in readObject.
            if (node.has("valign")) align = alignOf(node, align);
            if (column < set.aligns.size()) {
                // The column's alignment goes through a node built here with the <cells> file and
                // line, so a bad entry in aligns is reported at the <cells> element.
                XmlNode a;
                a.attributes << qMakePair(QStringLiteral("align"), set.aligns[column]);
                a.file = node.file;
                a.line = node.line;
                align = alignOf(a, align);
            }
            f.align = align;
            f.alignSet = true;
            XmlNode cell = child;
            // wrap on <cells> is only a default; a cell that sets wrap keeps its own value.
            if (node.has("wrap") && !cell.has("wrap"))
                cell.attributes << qMakePair(QStringLiteral("wrap"), node.get("wrap"));
            section.objects << readObject(cell, inner, def, f);
            // The border box gets the cell's rectangle and the ObjectDef defaults for everything
            // else, including its pen width.
            if (border) {
                ObjectDef b;
                b.kind = ObjectKind::Box;
                b.rect = f.rect;
                b.line_no = child.line;
                section.objects << b;
            }
            column += span;
        }
    }

    // <include name x y suffix>: the objects of a shared block
    void readInclude(const XmlNode& node, const Place& place, SectionDef& section, TemplateDef& def) {
        // Looks for the block in blockDir_ first, when one is set and the file exists there, and
        // otherwise in the compiled-in blocks; the block file must name itself the same as the
        // include.
        allow(node, {"name", "x", "y", "suffix"});
        const QString block = node.get("name");
        if (block.isEmpty()) fail(node, QStringLiteral("<include> needs a name"));
        // including_ holds the blocks being expanded now, so a block reached again through its own
        // includes fails instead of recursing.
        if (including_.contains(block)) fail(node, QStringLiteral("block %1 includes itself").arg(block));
        QFile file;
        if (!blockDir_.isEmpty() && QFile::exists(blockDir_ + "/" + block + ".xml"))
            file.setFileName(blockDir_ + "/" + block + ".xml");
        else
            file.setFileName(QStringLiteral(":/templates/blocks/%1.xml").arg(block));
        if (!file.open(QIODevice::ReadOnly))
            fail(node, QStringLiteral("block %1 not found (%2)").arg(block, file.fileName()));
        const XmlNode root = readXml(file.readAll(), name_, file.fileName());
        if (root.name != "block" || root.get("name") != block)
            fail(root, QStringLiteral("a block file holds <block name=\"%1\">").arg(block));
        allow(root, {"name"});
        Place inner = place;
        inner.x += number(node, "x");
        inner.y += number(node, "y");
        // Offsets add up and suffixes concatenate, so a block included with suffix A that includes
        // another with suffix B names its objects name + A + B.
        inner.suffix += node.get("suffix");
        // The block is removed again after its children, so the same block may be included twice
        // side by side; only nesting inside itself is refused.
        including_ << block;
        for (const XmlNode& child : root.children)
            readContent(child, inner, section, def);
        including_.remove(block);
    }

    // <letterhead x y ruleGap ruleWidth> with <text name h size bold wrap/> lines: the
    // hospital's lines centred over the whole width, one under another, then a thick rule
    // ruleGap below the last line and a thin one 1 mm under it. Without lines it is the
    // standard letterhead: government (in the template's size), name, address, contact.
    void readLetterhead(const XmlNode& node, const Place& place, SectionDef& section, TemplateDef& def) {
        allow(node, {"x", "y", "ruleGap", "ruleWidth"});
        struct Line {
            XmlNode node;
            double height = 4.5;
        };
        QList<Line> lines;
        auto line = [&](const XmlNode& from, const QString& name, const QString& h, const QString& size,
                        bool bold, bool wrap) {
            Line l;
            l.node.name = QStringLiteral("text");
            l.node.line = from.line;
            l.node.file = from.file;
            l.node.attributes << qMakePair(QStringLiteral("name"), name);
            if (!h.isEmpty()) l.node.attributes << qMakePair(QStringLiteral("h"), h);
            if (!size.isEmpty()) l.node.attributes << qMakePair(QStringLiteral("size"), size);
            if (bold) l.node.attributes << qMakePair(QStringLiteral("bold"), QStringLiteral("true"));
            if (wrap) l.node.attributes << qMakePair(QStringLiteral("wrap"), QStringLiteral("true"));
            // The line's height comes from its h attribute, or 4.5 mm when h is absent; it is what
            // the next line's y is stacked on.
            l.height = number(l.node, "h", 4.5);
            lines << l;
        };
        // With no children, four default lines are used; the first gets no size, so it keeps the
        // inherited font size, while lines given as children default to size 8.
        if (node.children.isEmpty()) {
            line(node, QStringLiteral("txtPemerintahan"), {}, {}, false, false);
            line(node, QStringLiteral("txtNamaRs"), QStringLiteral("7"), QStringLiteral("14"), true, false);
            line(node, QStringLiteral("txtAlamatRs"), {}, QStringLiteral("8"), false, true);
            line(node, QStringLiteral("txtKontakRs"), {}, QStringLiteral("8"), false, false);
        }
        for (const XmlNode& child : node.children) {
            if (child.name != "text")
                fail(child, QStringLiteral("<letterhead> holds <text> lines, not <%1>").arg(child.name));
            allow(child, {"name", "h", "size", "bold", "wrap"});
            if (child.get("name").isEmpty()) fail(child, QStringLiteral("a letterhead line needs a name"));
            if (!child.children.isEmpty())
                fail(child.children.front(), QStringLiteral("<text> holds no elements"));
            line(child, child.get("name"), child.get("h"), child.get("size", QStringLiteral("8")),
                 boolean(child, "bold", false), boolean(child, "wrap", false));
        }
        const double ruleGap = number(node, "ruleGap", 1);
        const double ruleWidth = number(node, "ruleWidth", 0.6);
        Place inner = place;
        inner.x += number(node, "x");
        inner.y += number(node, "y");
        double y = 0;
        // Seventeen significant digits let number read back exactly the double that was written.
        const auto mm = [](double v) { return QString::number(v, 'g', 17); };
        // Lines stack from y 0 at full width, centred. With the default lines of 4.5, 7, 4.5 and
        // 4.5 mm, y ends at 20.5.
        for (Line& l : lines) {
            l.node.attributes << qMakePair(QStringLiteral("x"), QStringLiteral("0"))
                              << qMakePair(QStringLiteral("y"), mm(y))
                              << qMakePair(QStringLiteral("w"), QStringLiteral("*"))
                              << qMakePair(QStringLiteral("align"), QStringLiteral("center"));
            // h is added only when the line had none, so an h given on a child is kept as written.
            if (!l.node.has("h")) l.node.attributes << qMakePair(QStringLiteral("h"), mm(l.height));
            section.objects << readObject(l.node, inner, def, {});
            y += l.height;
        }
        // Two rules follow the last line: with the defaults they sit at 20.5 + 1 = 21.5 with pen
        // 0.6 and at 22.5 with pen 0.2.
        for (const auto& [offset, penWidth] : {qMakePair(ruleGap, ruleWidth), qMakePair(ruleGap + 1, 0.2)}) {
            XmlNode rule;
            rule.name = QStringLiteral("line");
            rule.line = node.line;
            rule.file = node.file;
            rule.attributes << qMakePair(QStringLiteral("x1"), QStringLiteral("0"))
                            << qMakePair(QStringLiteral("y1"), mm(y + offset))
                            << qMakePair(QStringLiteral("x2"), QStringLiteral("*"))
                            << qMakePair(QStringLiteral("width"), mm(penWidth));
            section.objects << readObject(rule, inner, def, {});
        }
    }

    QString name_;
    QString blockDir_;
    QSet<QString> names_;
    QSet<QString> including_;
    QHash<QString, ColumnSet> columnSets_;
};

} // namespace

// Parses without caching; blockDir is where readInclude looks before the compiled-in blocks, and
// it may be empty.
std::shared_ptr<TemplateDef> parseTemplate(const QByteArray& xml, const QString& name, const QString& path,
                                           const QString& blockDir) {
    const XmlNode root = readXml(xml, name, path);
    return Loader(name, blockDir).load(root, path);
}

// A failed load throws before the insert, so only successful templates are cached and a missing
// one is tried again on each call.
std::shared_ptr<const TemplateDef> loadTemplate(const QString& name) {
    // Reports are made on the GUI thread only; the cache is not shared across threads.
    thread_local QHash<QString, std::shared_ptr<const TemplateDef>> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend()) return *found;
    QFile file(QStringLiteral(":/templates/%1.xml").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        templateError(name, QStringLiteral("no such template (%1 is not compiled in)").arg(file.fileName()));
    std::shared_ptr<const TemplateDef> def = parseTemplate(file.readAll(), name, file.fileName());
    loaded.insert(name, def);
    return def;
}

// Not cached. The name is the file's complete base name, e.g. daily.v2 for daily.v2.xml, and it
// must match the template's name attribute; blocks are looked up first in a blocks directory
// beside the file.
std::shared_ptr<TemplateDef> loadTemplateFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).completeBaseName();
    if (!file.open(QIODevice::ReadOnly)) templateError(name, QStringLiteral("cannot read %1").arg(path));
    return parseTemplate(file.readAll(), name, path,
                         QFileInfo(path).absolutePath() + QStringLiteral("/blocks"));
}

// --- TemplateDef ----------------------------------------------------------------------------

QSizeF TemplateDef::orientedPageSize() const {
    // Page sizes are stored portrait, so landscape swaps them; A4 landscape is 297 by 210.
    return landscape ? QSizeF(pageSize.height(), pageSize.width()) : pageSize;
}

// Example: A4 portrait with 10 mm left and right margins gives 210 − 20 = 190.
double TemplateDef::bodyWidth() const {
    return orientedPageSize().width() - margins.left() - margins.right();
}

// Linear search, returning the first section with the name, or nullptr.
const SectionDef* TemplateDef::section(const QString& name) const {
    for (const SectionDef& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

// Searches sections in order and returns the first object with the name, so an empty name never
// matches. When in is given, it receives the section that holds the object.
const ObjectDef* TemplateDef::object(const QString& name, const SectionDef** in) const {
    for (const SectionDef& s : sections)
        for (const ObjectDef& o : s.objects)
            if (!name.isEmpty() && o.name == name) {
                if (in) *in = &s;
                return &o;
            }
    return nullptr;
}

} // namespace platform::report
