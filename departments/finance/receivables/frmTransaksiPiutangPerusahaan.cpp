/*
 * Prints the receivable transactions of guarantor companies for one posting period. It builds a
 * filter from the period and from the optional patient-group and company ids, then runs the query
 * once on Rs1 only to total the balance for the amount in words. It then gives the same SQL and
 * bound values to the report, which fetches and prints the rows itself. The steps run in this
 * order: beginPrintProcedure, newReport, the query and its total, the report command, the texts
 * and field bindings, and ShowOrPrint.
 */
#include "departments/finance/receivables/frmTransaksiPiutangPerusahaan.h"

#include "departments/finance/receivables/CompanyReceivables.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportQuery.h"
#include "service/db/Koneksi.h"

using namespace receivables;
using report_window::QueryParams;
using service::db::Rs1;
using service::db::SqlText;

// Direct printing goes only to an installed printer, and the window takes
// companyReportStyle(false).
frmTransaksiPiutangPerusahaan::frmTransaksiPiutangPerusahaan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, companyReportStyle(false)) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmTransaksiPiutangPerusahaan::cetakTgl(QString& tglAwal, QString& tglAkhir, QString& KelompokPasien,
                                             QString& idPerusahaan, QString& namaPrinted, QString& view) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("CrTransasksiPiutangPerusahaan"));
    QueryParams q;
    // Each helper appends its own AND clause and pushes its value into q, so the placeholders in
    // conditions stay in step with q.values(). An empty group or company id adds no clause, so
    // that filter is off.
    const QString conditions =
        report_window::periodCondition(q, QStringLiteral("sp.tglposting"), tglAwal, tglAkhir) +
        QStringLiteral(" AND sp.statusenabled = true") +
        report_window::optionalId(q, QStringLiteral("pd.objectkelompokpasienlastfk"), KelompokPasien) +
        report_window::optionalId(q, QStringLiteral("rkn.id"), idPerusahaan);
    // Grouped by every column: an invoice line that the joins repeat prints once.
    const QString columns = QStringLiteral(
        "sp.norec, pd.noregistrasi, sp.tglposting, php.noposting, kp.kelompokpasien, rkn.id, "
        "rkn.namarekanan, "
        "php.statusenabled, p.namalengkap, spp.totalppenjamin, spp.totalsudahdibayar, pd.tglregistrasi, "
        "pd.objectkelompokpasienlastfk");
    // All joins are LEFT joins from the posting rows, but the WHERE on sp.tglposting and
    // sp.statusenabled drops any row without a posting header. The saldo column is what the
    // guarantor still owes. For example, 1,000,000 billed and 400,000 already paid gives a saldo
    // of 600,000.
    SqlText = QStringLiteral(R"sql(
SELECT sp.norec, pd.noregistrasi, sp.tglposting, php.noposting, kp.kelompokpasien, rkn.id AS idrekanan,
       rkn.namarekanan, php.statusenabled, p.namalengkap, spp.totalppenjamin, spp.totalsudahdibayar,
       spp.totalppenjamin - spp.totalsudahdibayar AS saldo, pd.tglregistrasi, pd.objectkelompokpasienlastfk
FROM postinghutangpiutang_t php
LEFT JOIN strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk
LEFT JOIN strukpelayanan_t spy ON spy.norec = spp.nostrukfk
LEFT JOIN pasiendaftar_t pd ON pd.norec = spy.noregistrasifk
LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk
LEFT JOIN rekanan_m rkn ON rkn.id = pd.objectrekananfk
LEFT JOIN strukposting_t sp ON sp.noposting = php.noposting
)sql") + QString::fromUtf8(kPostedByJoins) +
              QStringLiteral("WHERE ") + conditions + QStringLiteral("\nGROUP BY ") + columns +
              QStringLiteral("\nORDER BY sp.tglposting, php.noposting, pd.noregistrasi\n");
    // Rs1 is opened with the same values only to total saldo. The report runs the query again
    // through its own command.
    service::db::OpenRs1(SqlText, q.values());
    // The saldo column of every row is summed into the balance whose words go to txtTerbilang.
    const double balance = wholeSumOf(Rs1, QStringLiteral("saldo"));
    // q.command pairs this SQL with q's values, so the report repeats the same filter with the
    // same bound values.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    report_window::fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    rpt.SetText(QStringLiteral("txtPeriode"), report_window::periodText(tglAwal, tglAkhir));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(balance));
    // Each {ado.column} source binds a report field to that column of the ADO command above, read
    // row by row.
    rpt.SetUnboundFieldSource(QStringLiteral("fldNamaRekanan"), QStringLiteral("{ado.namarekanan}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldNoPosting"), QStringLiteral("{ado.noposting}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTglPosting"), QStringLiteral("{ado.tglposting}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldSaldo"), QStringLiteral("{ado.saldo}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTglRegistrasi"), QStringLiteral("{ado.tglregistrasi}"));
    ShowOrPrint(view, QStringLiteral("LaporanPembayaranPiutangPerusahaan"));
}
