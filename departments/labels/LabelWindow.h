#pragma once
// What every label window shares. A label window states its template, its
// query with the values it binds, its field bindings, its texts and how its
// output goes; printLabels() does the rest the same way for all of them:
// an empty document key prints nothing, a query that gives no label row sends
// no job, one label per row, one job per call.
#include "departments/report_window/ReportForm.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace labels {

// The reasons a label call answers when it prints nothing.
inline const QString kNoDocumentKey = QStringLiteral("Nomor dokumen kosong");
inline const QString kBadProductList = QStringLiteral("Daftar produk tidak valid");

// The product of the pharmacy service fee.
inline constexpr int kServiceFeeProduct = 10013803;

// How a label method's output goes.
enum class Output {
    AlwaysPrints,   // prints at once on the PrintKey printer; `view` is never read
    ViewRule,       // "false" prints, anything else previews
    AlwaysPreviews, // shows the preview; `view` is never read
};

// The checklist of a checklist method: the first character dropped, the rest
// split at ",", each element a whole number.
struct ProductList {
    bool valid = true;      // false: no label, kBadProductList
    bool restricts = false; // false: an empty checklist puts no condition on products
    QVariantList ids;       // bound as one integer array ("= ANY($n::integer[])")
};
ProductList productList(const QString& ProdukFk);

// Field object -> column, "{ado.<column>}".
using Fields = std::vector<std::pair<QString, QString>>;

struct LabelJob {
    QString templateName;
    QString sql;
    QVariantList values;
    Fields fields;
    Output output = Output::AlwaysPrints;
    QString printKey;                                       // empty only for AlwaysPreviews
    std::function<void(platform::report::Report&)> prepare; // texts and section handlers
    int copies = 1;                                         // the rows printed this many times over
};

// "<address>, <postcode>, <phone line>, <fax line>": the address text of the labels' letterhead.
QString letterheadAddress();
// The hospital name into `nameText`, the address text into `addressText`.
void fillLabelLetterhead(platform::report::Report& report, const QString& nameText = QStringLiteral("txtNamaRs"),
                         const QString& addressText = QStringLiteral("txtAlamatRs"));

// The window style of the drug labels: caption "Halvenor", LoadKey "LabelFarmasi".
report_window::WindowStyle labelStyle(const QString& loadKey = QStringLiteral("LabelFarmasi"),
                                      const QString& caption = QStringLiteral("Halvenor"));

class LabelWindow : public report_window::ReportForm {
    Q_OBJECT
protected:
    explicit LabelWindow(report_window::WindowStyle style);

    // Ends the call before any query, answering `reason`.
    void refuse(const QString& reason);
    // The family's skeleton for the document `norec` (the first value the
    // job binds). `view` is read only by the view rule.
    void printLabels(const QString& norec, const QString& view, const LabelJob& job);
    // The same for a checklist method: `products` joins the job's values
    // (its SQL reads them as the next parameter) when it restricts.
    void printChecklist(const QString& norec, const QString& ProdukFk, const QString& view,
                        const std::function<LabelJob(const ProductList&)>& jobOf);
};

} // namespace labels
