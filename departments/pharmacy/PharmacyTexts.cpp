/*
 * Builds the texts and report settings that the pharmacy forms share, from the hospital profile
 * and from Rs1. fillHeaderTexts reads whatever row Rs1 stands on, so a caller opens Rs1 before
 * calling it. The other helpers need no open recordset.
 */
#include "departments/pharmacy/PharmacyTexts.h"

#include "common/words/Terbilang.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

namespace pharmacy {

using platform::report::Report;
using service::db::HospitalProfile;

QString addressText() {
    return HospitalProfile().Address + QStringLiteral(", ") + HospitalProfile().PostalCode;
}

QString phoneText() {
    return HospitalProfile().PhoneLine + QStringLiteral(", ") + HospitalProfile().FaxLine;
}

void fillLetterhead(Report& report) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(
        report, Shape().address(Shape::Address::WithPostcode).phone(QStringLiteral("txtTelpRs")).contact({}));
}

report_window::WindowStyle receiptStyle() {
    return {.load = report_window::LoadVariant::PreselectNone,
            .print = report_window::PrintButton::Proof,
            .option = report_window::OptionButton::BehindLoadedFlag};
}

bool isSaleKey(const QString& key) {
    // The comparison is case-sensitive, so "nonlayanan…" is not a sale key. The prefix is ten
    // characters long, so left(10) compares it whole.
    return key.left(10) == kNonLayanan;
}

QString saleKey(QString key) {
    // remove takes every occurrence, so a number that also contains the prefix loses it there too.
    return key.remove(kNonLayanan);
}

QString totalWords(const QVariant& total) {
    if (!total.isValid() || total.isNull()) return {};
    return QStringLiteral("# ") + common::words::RupiahWordsUpper(total.toDouble()) + QStringLiteral(" #");
}

void wordsUnderTotal(Report& report, const QString& sumName) {
    // sumName is captured by value because the handler runs each time Section9 formats, long after
    // this call has returned.
    report.OnFormat("Section9", [sumName](platform::report::FormatContext& ctx) {
        ctx.SetText("txtTerbilang", totalWords(ctx.fieldValue(sumName)));
    });
}

void fillHeaderTexts(Report& report, const std::vector<HeaderText>& texts) {
    using service::db::Rs1;
    for (const HeaderText& text : texts)
        report.SetText(QString::fromLatin1(text.object),
                       Rs1.Text(QString::fromLatin1(text.column), QString::fromLatin1(text.ifNull)));
}

void bindFields(Report& report, const FieldBindings& bindings) {
    // For example, {"fldNoCm", "nocm"} gives fldNoCm the source "{ado.nocm}".
    for (const auto& [fieldName, column] : bindings)
        report.SetUnboundFieldSource(QString::fromLatin1(fieldName), QStringLiteral("{ado.%1}").arg(column));
}

} // namespace pharmacy
