/*
 * Holds the state of one report and checks every name a print procedure passes against the loaded
 * template before storing it, so a wrong name fails at the call rather than at render time. Field
 * bindings, constants, texts, visibility, pictures and section handlers go into the shared Impl
 * that ReportLayout reads when render lays the pages out. PrintOut and capturePreview render, keep
 * a capture record through platform::printing, and PrintOut also sends the PDF to the selected
 * printer. Each subreport object gets a child Report of its own, built with its parent.
 */
#include "platform/report/Report.h"

#include "platform/document/PdfWriter.h"

#include "common/error/ComError.h"
#include "platform/printing/Capture.h"
#include "platform/printing/Printing.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportImpl.h"
#include "platform/report/TemplateLoader.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPageSetupDialog>
#include <QPrinter>

namespace platform::report {

void Report::Impl::fail(const QString& message) const {
    templateError(def->name, message);
}

// Report.h promises a common::ComError for a name the template lacks; the dereference after fail
// relies on fail leaving by that error.
const ObjectDef& Report::Impl::object(const QString& name) const {
    const ObjectDef* o = def->object(name);
    if (!o) fail(QStringLiteral("the template has no object %1").arg(name));
    return *o;
}

// A binding set through SetUnboundFieldSource or SetFieldValue wins over the template's own
// source. A template source is parsed again on each call and is never checked against the
// command's columns here. A field with neither has no binding.
std::optional<FieldBinding> Report::Impl::bindingOf(const ObjectDef& o) const {
    if (auto it = bindings.find(o.name); it != bindings.end()) return *it;
    if (o.source.isEmpty()) return std::nullopt;
    FieldBinding b;
    b.formula = parseFormula(o.source);
    b.source = o.source;
    return b;
}

namespace {

std::unique_ptr<Report::Impl> makeImpl(std::shared_ptr<const TemplateDef> def) {
    auto d = std::make_unique<Report::Impl>();
    d->def = std::move(def);
    return d;
}

} // namespace

// Each subreport object, in every section, becomes a child Report keyed by its object name and
// built from the object's nested template. The child's constructor does the same for its own
// subreport objects, so nesting goes as deep as the templates do. A second object with the same
// name replaces the first child. The database owner is set so command errors name this template.
Report::Report(const QString& templateName) : d(makeImpl(loadTemplate(templateName))) {
    d->db.owner_ = d->def->name;
    for (const SectionDef& s : d->def->sections)
        for (const ObjectDef& o : s.objects)
            if (o.kind == ObjectKind::Subreport)
                d->subreports[o.name] = std::unique_ptr<Report>(new Report(makeImpl(o.subreport)));
}

// Used by fromFile and for subreport children, whose Impl already holds the template, so no
// loading by name happens here.
Report::Report(std::unique_ptr<Impl> impl) : d(std::move(impl)) {
    d->db.owner_ = d->def->name;
    for (const SectionDef& s : d->def->sections)
        for (const ObjectDef& o : s.objects)
            if (o.kind == ObjectKind::Subreport)
                d->subreports[o.name] = std::unique_ptr<Report>(new Report(makeImpl(o.subreport)));
}

std::unique_ptr<Report> Report::fromFile(const QString& path) {
    return std::unique_ptr<Report>(new Report(makeImpl(loadTemplateFile(path))));
}

Report::~Report() = default;

QString Report::templateName() const {
    return d->def->name;
}

ReportDatabase& Report::Database() {
    return d->db;
}

// Pictures may take a source here but not a constant in SetFieldValue. A binding replaces any
// earlier one for the field, a constant included.
void Report::SetUnboundFieldSource(const QString& fieldName, const QString& formula, Binding binding) {
    const ObjectDef& o = d->object(fieldName);
    if (o.kind != ObjectKind::Field && o.kind != ObjectKind::Barcode && o.kind != ObjectKind::Picture)
        d->fail(QStringLiteral("%1 is not a field object; only fields, barcodes and pictures take a source")
                    .arg(fieldName));
    FieldBinding b;
    b.formula = parseFormula(formula);
    b.mode = binding;
    b.source = formula;
    if (!b.formula)
        d->fail(QStringLiteral("field %1: the source \"%2\" is not {ado.column}, {@sum} or "
                               "if isnull({ado.column}) then \"...\" else {ado.column}")
                    .arg(fieldName, formula));
    // Sum names are compared with case, column names without it. For "{@total}", the template must
    // declare a sum or count named exactly "total".
    if (b.formula->kind == Formula::Kind::Summary) {
        bool found = false;
        for (const SummaryDef& s : d->def->summaries)
            found = found || s.name == b.formula->name;
        if (!found)
            d->fail(QStringLiteral("field %1: the template declares no sum or count %2")
                        .arg(fieldName, b.formula->name));
    } else if (binding == Binding::Strict && d->db.hasSource() && d->db.rows().indexOf(b.formula->name) < 0) {
        d->fail(
            QStringLiteral("field %1 is bound to column %2, which the command does not return (columns: %3)")
                .arg(fieldName, b.formula->name, d->db.rows().columns.join(", ")));
    }
    d->bindings.insert(fieldName, b);
}

void Report::SetFieldValue(const QString& fieldName, const QVariant& value) {
    const ObjectDef& o = d->object(fieldName);
    if (o.kind != ObjectKind::Field && o.kind != ObjectKind::Barcode)
        d->fail(QStringLiteral("%1 is not a field object").arg(fieldName));
    // A constant binding carries no formula, so it replaces any formula set earlier for the same
    // field.
    FieldBinding b;
    b.hasConstant = true;
    b.constant = value;
    d->bindings.insert(fieldName, b);
}

// A count below one is clamped: 0 or -3 both give 1.
void Report::SetRowCopies(int copies) {
    d->rowCopies = qMax(1, copies);
}

// Texts are keyed by object name alone, so the same map serves the section-checked overload below.
void Report::SetText(const QString& objectName, const QString& text) {
    const ObjectDef& o = d->object(objectName);
    if (o.kind != ObjectKind::Text && o.kind != ObjectKind::Barcode)
        d->fail(QStringLiteral("%1 is not a text object; SetText fills text objects").arg(objectName));
    d->texts.insert(objectName, text);
}

void Report::SetText(const QString& sectionName, const QString& objectName, const QString& text) {
    const SectionDef* in = nullptr;
    if (!d->def->section(sectionName))
        d->fail(QStringLiteral("the template has no section %1").arg(sectionName));
    // The object lookup also reports the section that holds the object, and a match in another
    // section is refused.
    if (!d->def->object(objectName, &in) || in->name != sectionName)
        d->fail(QStringLiteral("section %1 has no object %2").arg(sectionName, objectName));
    SetText(objectName, text);
}

bool Report::hasObject(const QString& sectionName, const QString& objectName) const {
    const SectionDef* in = nullptr;
    // False both for an unknown section and for an object that stands in another section.
    return d->def->object(objectName, &in) && in && in->name == sectionName;
}

QString Report::text(const QString& objectName) const {
    const ObjectDef& o = d->object(objectName);
    return d->texts.value(objectName, o.text);
}

void Report::SetSectionVisible(const QString& sectionName, bool visible) {
    if (!d->def->section(sectionName))
        d->fail(QStringLiteral("the template has no section %1").arg(sectionName));
    d->sectionVisible.insert(sectionName, visible);
}

void Report::SetObjectVisible(const QString& objectName, bool visible) {
    // Called only for its failure on an unknown name; the result is not needed.
    d->object(objectName);
    d->objectVisible.insert(objectName, visible);
}

void Report::SetPicture(const QString& objectName, const QByteArray& imageBytes) {
    const ObjectDef& o = d->object(objectName);
    if (o.kind != ObjectKind::Picture) d->fail(QStringLiteral("%1 is not a picture object").arg(objectName));
    // Qt detects the format from the bytes themselves; empty or unreadable bytes give a null image
    // and fail.
    QImage image = QImage::fromData(imageBytes);
    if (image.isNull())
        d->fail(QStringLiteral("picture %1: the bytes are no image Qt can read").arg(objectName));
    d->pictures.insert(objectName, image);
}

bool Report::hasObject(const QString& objectName) const {
    return d->def->object(objectName) != nullptr;
}

bool Report::hasSection(const QString& sectionName) const {
    return d->def->section(sectionName) != nullptr;
}

// Inserting again under the same section name replaces the handler, which is how the last one
// wins.
void Report::OnFormat(const QString& sectionName, FormatHandler handler) {
    if (!d->def->section(sectionName))
        d->fail(QStringLiteral("the template has no section %1").arg(sectionName));
    d->handlers.insert(sectionName, std::move(handler));
}

// The child belongs to this report and lives as long as it does; callers keep only the reference.
Report& Report::Subreport(const QString& subreportName) {
    auto it = d->subreports.find(subreportName);
    if (it == d->subreports.end())
        d->fail(QStringLiteral("the template has no subreport %1").arg(subreportName));
    return *it->second;
}

document::RenderedDocument Report::render() {
    return ReportLayout::render(*this);
}

void Report::SelectPrinter(const QString& driver, const QString& printerName, const QString& port) {
    Q_UNUSED(driver);
    Q_UNUSED(port);
    d->printerName = printerName;
}

QString Report::printerName() const {
    return d->printerName;
}

namespace {

// The rows as the capture record keeps them; nothing when no capture folder
// is set, so a print does not turn every row of a long report into JSON for nobody.
QJsonArray rowsJson(const RowSet& rows) {
    QJsonArray out;
    if (printing::captureDir().isEmpty()) return out;
    for (const QVariantList& row : rows.rows) {
        QJsonObject o;
        for (int i = 0; i < rows.columns.size() && i < row.size(); ++i)
            if (!o.contains(rows.columns[i]))
                o.insert(rows.columns[i], row[i].typeId() == QMetaType::QByteArray
                                              ? QJsonValue(QStringLiteral("<%1 bytes>").arg(row[i].toByteArray().size()))
                                              : QJsonValue::fromVariant(row[i]));
        out.append(o);
    }
    return out;
}

} // namespace

void Report::PrintOut(bool prompt) {
    Q_UNUSED(prompt); // a print from the service never asks
    // The document is laid out once, and that one layout is both captured and printed.
    const document::RenderedDocument doc = render();
    // One PDF for the job: the capture folder keeps the very bytes the printer gets.
    const QByteArray pdf = document::documentPdf(doc);
    // The capture is written before the job is sent.
    printing::captureDocument(doc, d->ownerWindow, d->def->name, d->printerName, rowsJson(d->db.rows()), pdf);
    printing::printing().printPdf(doc, pdf, d->printerName, 1, d->def->name);
}

void Report::capturePreview(const document::RenderedDocument& doc) const {
    // "preview" takes the place of the printer name in the record, and no PDF bytes are passed.
    printing::captureDocument(doc, d->ownerWindow, d->def->name, QStringLiteral("preview"),
                              rowsJson(d->db.rows()));
}

QPageLayout Report::pageLayout() const {
    if (d->pageLayout) return *d->pageLayout;
    const TemplateDef& t = *d->def;
    // Page size and margins come from the template in millimetres.
    return QPageLayout(QPageSize(t.pageSize, QPageSize::Millimeter),
                       t.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, t.margins,
                       QPageLayout::Millimeter);
}

bool Report::PrinterSetup(QWidget* owner) {
    const QString platform = QGuiApplication::platformName();
    // Without a screen, no dialog is shown and the page layout and printer stay as they were.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qInfo().noquote() << "report" << d->def->name << ": printer setup skipped (no screen to show it on)";
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!d->printerName.isEmpty()) printer.setPrinterName(d->printerName);
    // The dialog opens on the current layout, so a layout chosen earlier is shown again.
    printer.setPageLayout(pageLayout());
    QPageSetupDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only the paper and orientation chosen in the dialog are kept; margins chosen by the user are
    // discarded.
    QPageLayout chosen = printer.pageLayout();
    chosen.setUnits(QPageLayout::Millimeter);
    chosen.setMargins(d->def->margins); // the template places its objects inside its own margins
    d->pageLayout = chosen;
    d->printerName = printer.printerName();
    // The printer settings changed (a printer may have been added in the
    // dialog): the destinations are asked for again at the next job.
    platform::printing::printing().refreshPrinters();
    return true;
}

void Report::SetOwnerWindow(const QString& windowName) {
    d->ownerWindow = windowName;
}

QString Report::ownerWindow() const {
    return d->ownerWindow;
}

} // namespace platform::report
