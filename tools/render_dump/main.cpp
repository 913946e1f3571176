// printvb-render-dump --write FILE | --compare FILE [--only NAME]
// Lays out every template compiled into the program with its fixture
// document: no rows, and every empty text object and unbound field showing
// its own name in brackets, so each object's place, font and text are on the
// page. Every placed item is written as one line; --compare lays them out
// again and prints each template whose lines differ from FILE, with the first
// differing lines, and exits 1 when any does.
#include "platform/document/RenderedDocument.h"
#include "platform/printing/Fonts.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateLoader.h"

#include "common/error/ComError.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace platform::report;
using platform::document::ItemKind;
using platform::document::PlacedItem;
using platform::document::RenderedDocument;

namespace {

// One stream on stdout is shared by every report line. Because it is static, it is created on
// first use and flushed when the program exits.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Three fixed decimals make coordinates compare as text: 12.5 becomes "12.500", and differences
// below 0.0005 round away and do not show as changes.
QString number(double v) {
    return QString::number(v, 'f', 3);
}

// A kind missing from the switch falls through to "?", so the line still has a kind field.
const char* kindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Text: return "text";
    case ItemKind::Line: return "line";
    case ItemKind::Box: return "box";
    case ItemKind::Picture: return "picture";
    case ItemKind::Barcode: return "barcode";
    }
    return "?";
}

// Page indexes print one-based, so index 0 gives "p1". Every line starts with the kind,
// section/name and the rect. Each kind then adds only the properties it uses, so a Box line
// carries pen, fill and color but no text.
QString itemLine(int page, const PlacedItem& item) {
    QString line = QStringLiteral("p%1 %2 %3/%4 [%5 %6 %7 %8]")
                       .arg(page + 1)
                       .arg(QLatin1String(kindName(item.kind)), item.section, item.name, number(item.rect.x()),
                            number(item.rect.y()), number(item.rect.width()), number(item.rect.height()));
    switch (item.kind) {
    case ItemKind::Text:
        // Newlines in the text are escaped to \n so each item stays on one line of the dump, which
        // readDump depends on. A bold 8-point text in family F reads font=F,8.000,b, and the
        // italic and underline flags add ",i" and ",u".
        line += QStringLiteral(" font=%1,%2%3%4%5 align=%6 wrap=%7 color=%8 \"%9\"")
                    .arg(item.font.family, number(item.font.pointSize), item.font.bold ? QStringLiteral(",b") : QString(),
                         item.font.italic ? QStringLiteral(",i") : QString(),
                         item.font.underline ? QStringLiteral(",u") : QString())
                    .arg(item.align)
                    .arg(item.wrap ? 1 : 0)
                    .arg(item.color.name(), QString(item.text).replace('\n', QLatin1String("\\n")));
        break;
    case ItemKind::Line:
        line += QStringLiteral(" (%1 %2)-(%3 %4) pen=%5 color=%6")
                    .arg(number(item.line.x1()), number(item.line.y1()), number(item.line.x2()),
                         number(item.line.y2()), number(item.penWidth), item.color.name());
        break;
    case ItemKind::Box:
        line += QStringLiteral(" pen=%1 filled=%2 color=%3")
                    .arg(number(item.penWidth))
                    .arg(item.filled ? 1 : 0)
                    .arg(item.color.name());
        break;
    case ItemKind::Picture:
        // Only the picture's pixel size is recorded, not its content.
        line += QStringLiteral(" image=%1x%2").arg(item.image.width()).arg(item.image.height());
        break;
    case ItemKind::Barcode:
        line += QStringLiteral(" \"%1\" modules=%2 showText=%3")
                    .arg(item.text)
                    .arg(item.modules.size())
                    .arg(item.showBarcodeText ? 1 : 0);
        break;
    }
    return line;
}

// Objects without a name cannot be addressed through SetText or SetFieldValue, so they are
// skipped. Text objects that have their own text, and fields with a source, keep what the template
// gives them.
void showPlaces(Report& report, const TemplateDef& def) {
    for (const SectionDef& s : def.sections)
        for (const ObjectDef& o : s.objects) {
            if (o.name.isEmpty()) continue;
            if (o.kind == ObjectKind::Text && o.text.isEmpty()) report.SetText(o.name, QStringLiteral("[%1]").arg(o.name));
            if (o.kind == ObjectKind::Field && o.source.isEmpty())
                report.SetFieldValue(o.name, QStringLiteral("[%1]").arg(o.name));
        }
}

// The lines of one template's fixture document; a template that cannot be
// laid out gives its error as its one line, so a change of that shows too.
QStringList renderLines(const QString& name) {
    QStringList lines;
    try {
        Report report(name);
        // The template is loaded again here only to list its objects. A ComError thrown here or by
        // render() ends up as the template's single error line.
        showPlaces(report, *loadTemplate(name));
        const RenderedDocument doc = report.render();
        lines << QStringLiteral("page %1 x %2 mm%3, %4 pages")
                     .arg(number(doc.pageSizeMm.width()), number(doc.pageSizeMm.height()),
                          doc.landscape ? QStringLiteral(" landscape") : QString())
                     .arg(doc.pageCount());
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PlacedItem& item : doc.pages[p].items) lines << itemLine(p, item);
    } catch (const common::ComError& e) {
        lines << QStringLiteral("error: %1").arg(e.description);
    }
    return lines;
}

QStringList compiledTemplates() {
    QStringList names;
    // The compiled templates are the .xml files under the :/templates resource. Each name is the
    // file name without its last extension, so ":/templates/a.b.xml" gives "a.b".
    QDirIterator it(QStringLiteral(":/templates"), {QStringLiteral("*.xml")}, QDir::Files);
    while (it.hasNext()) names << QFileInfo(it.next()).completeBaseName();
    std::sort(names.begin(), names.end());
    return names;
}

using Dump = QMap<QString, QStringList>;

// An --only name that matches no template gives an empty dump, not an error.
Dump renderAll(const QString& only) {
    Dump dump;
    for (const QString& name : compiledTemplates())
        if (only.isEmpty() || name == only) dump.insert(name, renderLines(name));
    return dump;
}

// Each template is written as a "== NAME" line followed by its lines. QMap iteration gives the
// names in sorted order.
bool writeDump(const Dump& dump, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream s(&file);
    for (auto it = dump.begin(); it != dump.end(); ++it) {
        s << "== " << it.key() << "\n";
        for (const QString& line : it.value()) s << line << "\n";
    }
    return s.status() == QTextStream::Ok;
}

// Reverses writeDump: each "== " line starts a template, even one with no lines, and lines before
// the first header are dropped. Only a file that cannot be opened fails; a file in another format
// reads as an empty or partial dump.
bool readDump(const QString& path, Dump& dump) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QTextStream s(&file);
    QString current;
    while (!s.atEnd()) {
        const QString line = s.readLine();
        if (line.startsWith(QLatin1String("== "))) {
            current = line.mid(3);
            // Inserts an empty list, so a template with no lines still counts as present.
            dump[current];
        } else if (!current.isEmpty()) {
            dump[current] << line;
        }
    }
    return true;
}

// Prints every template whose lines differ, with the first lines that differ;
// returns how many templates differ.
int compare(const Dump& before, const Dump& after) {
    int differing = 0;
    // The union of both name sets, so templates that were added or removed are reported as well as
    // changed ones.
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        if (!before.contains(name)) {
            out() << "+ " << name << ": a template that was not there before\n";
            ++differing;
            continue;
        }
        if (!after.contains(name)) {
            out() << "- " << name << ": a template that is gone\n";
            ++differing;
            continue;
        }
        const QStringList& a = before[name];
        const QStringList& b = after[name];
        if (a == b) continue;
        ++differing;
        out() << "* " << name << ": " << a.size() << " lines before, " << b.size() << " after\n";
        int shown = 0;
        // Lines are compared position by position, and at most six differing pairs are shown. A
        // line missing on one side reads as empty through value(i), so a single inserted line
        // makes every later line differ.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown < 6; ++i) {
            const QString x = a.value(i), y = b.value(i);
            if (x == y) continue;
            out() << "    before: " << x << "\n    after:  " << y << "\n";
            ++shown;
        }
    }
    // The totals line is printed even when nothing differs.
    out() << (before.size()) << " templates before, " << after.size() << " after, " << differing << " differ\n";
    return differing;
}

int usage() {
    std::fprintf(stderr, "usage: printvb-render-dump --write FILE | --compare FILE [--only NAME]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless the caller set one, so the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fonts are loaded before any template is laid out, because the dump records each text's font
    // and its measured place.
    platform::printing::loadFonts();
    // A fixed locale: the dump compares layouts, not the workstation's settings.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // One fixed clock, so the print date of a page is the same on every run.
    ReportLayout::setPrintClock([] { return QDateTime(QDate(2024, 1, 31), QTime(13, 45)); });
    QStringList args = app.arguments().mid(1);
    QString only;
    // --only NAME may stand anywhere; it and its value are removed before the remaining arguments
    // are counted, so "--only X --write F" leaves "--write F".
    if (const qsizetype i = args.indexOf(QStringLiteral("--only")); i >= 0) {
        only = args.value(i + 1);
        if (only.isEmpty()) return usage();
        args.remove(i, 2);
    }
    if (args.size() != 2) return usage();
    const QString mode = args[0], path = args[1];
    if (mode == QLatin1String("--write")) {
        const Dump dump = renderAll(only);
        if (!writeDump(dump, path)) {
            std::fprintf(stderr, "printvb-render-dump: cannot write %s\n", qPrintable(path));
            return 1;
        }
        out() << dump.size() << " templates written to " << path << "\n";
        return 0;
    }
    if (mode == QLatin1String("--compare")) {
        Dump before;
        if (!readDump(path, before)) {
            std::fprintf(stderr, "printvb-render-dump: cannot read %s\n", qPrintable(path));
            return 1;
        }
        // The old dump is narrowed to the same template, so the others in FILE do not show as
        // gone. If FILE lacks that template, value() gives an empty list, which differs from any
        // rendered result because that always has at least one line.
        if (!only.isEmpty()) before = Dump{{only, before.value(only)}};
        // Exits 1 when any template differs, is new or is gone.
        return compare(before, renderAll(only)) == 0 ? 0 : 1;
    }
    return usage();
}
