/*
 * Runs the print skeleton that every label window shares: printLabels binds a job's query, stops
 * when it yields no rows, binds fields, lets the job add texts, and then prints or previews.
 * printChecklist first parses a product checklist into an integer array that is bound as the job's
 * next parameter. The free functions give the checklist parser, the letterhead texts and the
 * window style.
 */
#include "departments/labels/LabelWindow.h"

#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

#include <QRegularExpression>

namespace labels {

ProductList productList(const QString& ProdukFk) {
    ProductList list;
    // An empty checklist stays valid and does not restrict, so the label covers every product.
    if (ProdukFk.isEmpty()) return list;
    list.restricts = true;
    const QString rest = ProdukFk.mid(1);
    // A list with nothing after its first character selects nothing.
    if (rest.isEmpty()) {
        list.valid = false;
        return list;
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    // "A1,2,30" gives the ids 1, 2 and 30.
    for (const QString& element : rest.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = element.toInt(&ok);
        // Each element must convert to int and consist only of an optional minus and digits, so an
        // empty element ("A1,,2"), a trailing comma or a number too large for int fails, and one
        // bad element empties the whole list.
        if (!ok || !wholeNumber.match(element).hasMatch()) {
            list.valid = false;
            list.ids.clear();
            return list;
        }
        list.ids << id;
    }
    return list;
}

QString letterheadAddress() {
    const service::db::ProfileRecord& profile = service::db::HospitalProfile();
    return QStringList{profile.Address, profile.PostalCode, profile.PhoneLine, profile.FaxLine}.join(
        QStringLiteral(", "));
}

void fillLabelLetterhead(platform::report::Report& report, const QString& nameText, const QString& addressText) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        report,
        Shape().name(Shape::Name::Full, nameText).address(Shape::Address::WithPhoneAndFax, addressText).contact({}));
}

report_window::WindowStyle labelStyle(const QString& loadKey, const QString& caption) {
    return {.caption = caption, .loadKey = loadKey};
}

LabelWindow::LabelWindow(report_window::WindowStyle style)
    : ReportForm(report_window::DirectPrint::DefaultPrinter, std::move(style)) {}

void LabelWindow::refuse(const QString& reason) {
    beginPrintProcedure();
    stopCall(reason);
}

void LabelWindow::printLabels(const QString& norec, const QString& view, const LabelJob& job) {
    beginPrintProcedure();
    // No document, no label: the query never runs without its key.
    if (norec.isEmpty()) return stopCall(kNoDocumentKey);
    auto& rpt = newReport(job.templateName);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {job.sql, job.values});
    // A document without label rows sends no empty job.
    if (rpt.Database().rows().size() == 0) return stopCall(report_window::kNoData);
    for (const auto& [field, column] : job.fields)
        rpt.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(column));
    if (job.prepare) job.prepare(rpt);
    if (job.copies > 1) rpt.SetRowCopies(job.copies);
    switch (job.output) {
    case Output::AlwaysPrints:
        printNow(rpt, job.printKey);
        // Only the direct-print branch unloads the window itself.
        unloadWindow();
        break;
    case Output::ViewRule:
        ShowOrPrint(rpt, view, job.printKey);
        break;
    case Output::AlwaysPreviews:
        showPreview(rpt);
        break;
    }
}

void LabelWindow::printChecklist(const QString& norec, const QString& ProdukFk, const QString& view,
                                 const std::function<LabelJob(const ProductList&)>& jobOf) {
    const ProductList products = productList(ProdukFk);
    // Validity is checked before jobOf runs, so the job builder only ever sees a usable list.
    if (!products.valid) return refuse(kBadProductList);
    LabelJob job = jobOf(products);
    // Appended after the job's own values, so with values {norec} the array binds as $2.
    if (products.restricts) job.values << QVariant(products.ids);
    printLabels(norec, view, job);
}

} // namespace labels
