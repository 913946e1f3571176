// printvb-render-template NAME|FILE.xml [rows.json] [outdir]
// Lays a template out with sample data and writes NAME.pdf and NAME-<page>.png, so
// whoever writes a template can look at it. rows.json is either an array of row
// objects (column -> value) or an object {"rows": [...], "texts": {...},
// "subreports": {"Subreport1": [...]}}. Without --plain, text objects and fields
// that stay empty show their own name in brackets, to make their places visible.
#include "platform/document/DocumentPainter.h"
#include "platform/printing/Fonts.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateLoader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

using namespace platform::report;

namespace {

// Diagnostics go to stderr through one static stream shared by every call.
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Columns are the union of all rows' keys in order of first appearance; QJsonObject keys come
// sorted, so [{"b":1,"a":2},{"c":3}] gives columns a, b, c. Each row then gets one value per
// column, and a missing key or JSON null becomes an empty QVariant.
RowSet rowsFromJson(const QJsonArray& array) {
    RowSet rows;
    for (const QJsonValue& v : array)
        for (const QString& key : v.toObject().keys())
            if (rows.indexOf(key) < 0) rows.columns << key;
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        QVariantList row;
        for (const QString& c : rows.columns)
            row << (o.value(c).isNull() ? QVariant() : o.value(c).toVariant());
        rows.rows << row;
    }
    return rows;
}

// Names of the empty text objects and the fields, for the placeholders.
void showPlaces(Report& report, const TemplateDef& def, const QJsonObject& texts) {
    for (const SectionDef& s : def.sections)
        for (const ObjectDef& o : s.objects) {
            if (o.name.isEmpty()) continue;
            // Objects named in the texts JSON are skipped, because their texts are already set and
            // a placeholder would overwrite them.
            if (o.kind == ObjectKind::Text && o.text.isEmpty() && !texts.contains(o.name))
                report.SetText(o.name, QStringLiteral("[%1]").arg(o.name));
            if (o.kind == ObjectKind::Field && o.source.isEmpty())
                report.SetFieldValue(o.name, QStringLiteral("[%1]").arg(o.name));
        }
}

int usage() {
    err() << "usage: printvb-render-template [--plain] NAME|FILE.xml [rows.json] [outdir]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::printing::loadFonts();
    QLocale::setDefault(QLocale::system()); // amounts as the workstation writes them
    QStringList args = app.arguments().mid(1);
    // --plain may appear anywhere and is removed before the positional arguments are counted.
    const bool plain = args.removeAll(QStringLiteral("--plain")) > 0;
    if (args.isEmpty() || args.size() > 3) return usage();
    const QString what = args.value(0);
    const QString rowsPath = args.value(1);
    const QString outDir = args.value(2, QStringLiteral("."));
    try {
        // A name ending in .xml or containing a slash is treated as a file path, and anything else
        // as a compiled template name. A file in the current directory therefore needs its .xml
        // ending or a "./" prefix.
        const bool isFile = what.endsWith(QLatin1String(".xml")) || what.contains('/');
        std::unique_ptr<Report> report = isFile ? Report::fromFile(what) : std::make_unique<Report>(what);
        // The definition is loaded separately, only to list objects for showPlaces.
        const auto def = isFile ? loadTemplateFile(what) : loadTemplate(what);

        QJsonObject texts;
        if (!rowsPath.isEmpty()) {
            QFile file(rowsPath);
            if (!file.open(QIODevice::ReadOnly)) {
                err() << "cannot read " << rowsPath << "\n";
                return 1;
            }
            QJsonParseError parseError;
            const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
            if (parseError.error != QJsonParseError::NoError) {
                err() << rowsPath << ": " << parseError.errorString() << " at " << parseError.offset << "\n";
                return 1;
            }
            // A top-level array holds only the rows. An object sets just the parts it names, so an
            // object without "rows" leaves the database as it was.
            if (json.isArray()) {
                report->Database().SetRows(rowsFromJson(json.array()));
            } else {
                const QJsonObject o = json.object();
                if (o.contains("rows")) report->Database().SetRows(rowsFromJson(o.value("rows").toArray()));
                texts = o.value("texts").toObject();
                for (auto it = texts.begin(); it != texts.end(); ++it)
                    report->SetText(it.key(), it.value().toString());
                const QJsonObject subs = o.value("subreports").toObject();
                for (auto it = subs.begin(); it != subs.end(); ++it)
                    report->Subreport(it.key()).Database().SetRows(rowsFromJson(it.value().toArray()));
            }
        }
        if (!plain) showPlaces(*report, *def, texts);

        const auto doc = report->render();
        QDir().mkpath(outDir);
        // Output files are named after templateName(): base.pdf, then base-1.png, base-2.png and
        // so on, one per page.
        const QString base = QDir(outDir).filePath(report->templateName());
        if (!platform::document::writePdf(doc, base + ".pdf")) {
            err() << "cannot write " << base << ".pdf\n";
            return 1;
        }
        QTextStream out(stdout);
        out << base << ".pdf (" << doc.pageCount() << (doc.pageCount() == 1 ? " page, " : " pages, ")
            << doc.pageSizeMm.width() << " x " << doc.pageSizeMm.height() << " mm)\n";
        for (int p = 0; p < doc.pageCount(); ++p) {
            const QString png = QStringLiteral("%1-%2.png").arg(base).arg(p + 1);
            platform::document::renderPageImage(doc, p, 150).save(png);
            out << png << "\n";
        }
    } catch (const common::ComError& e) {
        err() << e.description << "\n";
        return 1;
    }
    return 0;
}
