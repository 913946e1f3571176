#pragma once
// What the pharmacy's documents share: the short letterhead of their
// templates, the proof-window style of the counter's receipts, the words
// under a receipt's total and the reading of header texts from Rs1.
#include "departments/report_window/ReportForm.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace pharmacy {

// Address and postcode joined by ", ".
QString addressText();
// Phone line and fax line joined by ", ".
QString phoneText();
// Hospital name, address text and phone text into txtNamaRs, txtAlamatRs, txtTelpRs.
void fillLetterhead(platform::report::Report& report);

// The counter's receipt windows: nothing preselected, an empty choice answers
// "Printer belum dipilih", and the buttons act once a print method ran.
report_window::WindowStyle receiptStyle();

// The product of the pharmacy service fee, never an item line of a receipt.
inline constexpr int kServiceFeeProduct = 10013803;
// The prefix of an over-the-counter sale's key.
inline const QString kNonLayanan = QStringLiteral("NonLayanan");
// Whether a receipt key names a sale: its first ten characters are exactly the prefix.
bool isSaleKey(const QString& key);
// The key of the sale: every occurrence of the prefix removed.
QString saleKey(QString key);

// "# <RUPIAH WORDS> #" of a total; a total without a value gives an empty text.
QString totalWords(const QVariant& total);
// Registers the Section9 handler that writes the words of the template's sum
// `sumName` into txtTerbilang.
void wordsUnderTotal(platform::report::Report& report, const QString& sumName);

// Text object -> column of Rs1's first row; `ifNull` where the column holds no value.
struct HeaderText {
    const char* object;
    const char* column;
    const char* ifNull = "-";
};
void fillHeaderTexts(platform::report::Report& report, const std::vector<HeaderText>& texts);

// Field -> column bindings ("{ado.<column>}").
using FieldBindings = std::vector<std::pair<const char*, const char*>>;
void bindFields(platform::report::Report& report, const FieldBindings& bindings);

} // namespace pharmacy
