/*
 * Shared pieces of the three service receipts. readLines opens the receipt's lines on Rs1,
 * registers the same SQL with the report, fills the letterhead with the place, and binds the
 * fields of the member's column list. birthDateText reads Rs1 afterwards. installSectionHandlers
 * sets the texts written while the template formats Section7 and Section9.
 */
#include "departments/cashier/ServiceReceipt.h"

#include "common/format/Format.h"
#include "common/words/Terbilang.h"
#include "departments/cashier/DocumentTexts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

namespace cashier::service_receipt {

using platform::report::FormatContext;
using platform::report::Report;

namespace {
// Indexed together with FieldColumns: entry i of a member's columns feeds the field named at
// position i here.
const char* const kFields[kFieldCount] = {
    "fldNoRegistrasi",    "fldNoCm",           "fldNamaPasien",   "fldJenisKelamin", "fldDetailJenisProduk",
    "fldRuanganPeriksa",  "fldKelompokPasien", "fldPenjamin",     "fldAsalRujukan",  "fldRuanganAkhir",
    "fldJumlah",          "fldKamar",          "fldKelas",        "fldDokter",       "fldDokter2",
    "fldRuanganPeriksa2", "fldTglRegistrasi",  "fldTglPelayanan", "fldNamaProduk",   "fldHargaSatuan",
    "fldDiskon",          "fldJumlah2",        "fldTotal",        "fldAlamat",       "fldDpjp",
};
} // namespace

void bindFields(Report& report, const FieldColumns& columns) {
    for (int i = 0; i < kFieldCount; ++i) {
        QString column = QString::fromLatin1(columns[i]);
        if (column.isEmpty()) continue;
        QString formula;
        if (column.endsWith(QLatin1Char('?'))) {
            column.chop(1);
            // For "nocm?" the field reads if isnull({ado.nocm}) then " - " else {ado.nocm}; for
            // "nocm" it is just {ado.nocm}.
            formula = QStringLiteral("if isnull({ado.%1}) then \" - \" else {ado.%1}").arg(column);
        } else {
            formula = QStringLiteral("{ado.%1}").arg(column);
        }
        report.SetUnboundFieldSource(QString::fromLatin1(kFields[i]), formula);
    }
}

void fillLetterhead(Report& report) {
    report_window::fillLetterhead(report);
    report.SetText("txtTempat", report_window::hospitalPlace());
}

void readLines(Report& report, const QString& sql, const QString& strNorec, const FieldColumns& columns) {
    service::db::OpenRs1(sql, {strNorec});
    report.Database().AddADOCommand(service::db::DbConnectionString(), {sql, {strNorec}});
    fillLetterhead(report);
    bindFields(report, columns);
}

QString birthDateText() {
    using service::db::Rs1;
    // Rs1 is not moved, so this reads whichever row readLines left current. The null test is on
    // tgllahir, while the text comes from tglKelahiran.
    return Rs1.Eof() || Rs1.IsNull("tgllahir") ? QStringLiteral("-") : Rs1.Text("tglKelahiran");
}

void installSectionHandlers(Report& report, Words words) {
    report.OnFormat("Section7",
                    [](FormatContext& ctx) { ctx.SetText("txtVersi", report_window::versionText()); });
    report.OnFormat("Section9", [words](FormatContext& ctx) {
        // sumTotal is read whenever Section9 formats, so the words follow the template's own sum
        // rather than a total computed here; Upper writes that sum unrounded.
        const double total = ctx.fieldValue("sumTotal").toDouble();
        const QString text = words == Words::Upper
                                 ? common::words::RupiahWordsUpper(total)
                                 : common::words::RupiahWordsFromText(
                                       common::format::plainNumber(common::format::roundHalfEven(total)),
                                       QStringLiteral("rupiah"));
        ctx.SetText("txtTerbilang", QStringLiteral("# ") + text + QStringLiteral(" #"));
    });
}

} // namespace cashier::service_receipt
