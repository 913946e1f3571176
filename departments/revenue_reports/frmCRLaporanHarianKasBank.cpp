/*
 * Prints the lines of one stored general-cash-book extract, selected by idBKU; the user, title and
 * period appear only as texts. Cetak has no try block, unlike the other windows in this folder, so
 * an exception from a query or the report passes to the caller.
 */
#include "departments/revenue_reports/frmCRLaporanHarianKasBank.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {
// In the book's order: by date, then voucher number.
const char* kBookSql = R"sql(
SELECT * FROM tempbukukasumum_t WHERE idbukukasumum = $1::integer ORDER BY tglpenerimaan, nobukti, norec
)sql";
} // namespace

frmCRLaporanHarianKasBank::frmCRLaporanHarianKasBank()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanHarianKasBank::Cetak(QString& idBKU, QString& tglAwal, QString& tglAkhir, QString& view,
                                      QString& User, QString& Judul) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanHarianKasBank"));
    SqlText = QString::fromUtf8(kBookSql);
    // The check runs before the report gets its command or any text, so an unknown id stops
    // through stopCall with kNoData.
    if (!anyRow(SqlText, {idBKU})) return stopCall(report_window::kNoData);
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {idBKU}});
    fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtDicetakOleh"), User);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    rpt.SetText(QStringLiteral("txtJudul"), Judul);
    bindColumns(rpt, {"nobukti", "tglpenerimaan", "kdperkiraan", "namaperkiraan", "kettransaksi", "debit", "kredit",
                      "saldo", "saldoawal", "saldoakhir"});
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
