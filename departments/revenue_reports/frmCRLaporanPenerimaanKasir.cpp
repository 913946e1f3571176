/*
 * Prints every cashier receipt of the period from a statement that receiptRowsSql builds, filtered
 * by the employee, department and room ids. idKasir is printed as given, and view chooses preview
 * or print.
 */
#include "departments/revenue_reports/frmCRLaporanPenerimaanKasir.h"

#include "departments/revenue_reports/CashierReceipts.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

frmCRLaporanPenerimaanKasir::frmCRLaporanPenerimaanKasir()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPenerimaanKasir::CetakLaporanPenerimaanKasir(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                                              QString& idPegawai, QString& idDept, QString& idRuangan,
                                                              QString& idDokter, QString& view) {
    Q_UNUSED(idDokter);
    beginPrintProcedure();
    QueryParams q;
    // receiptRowsSql returns the text and fills q. It runs before newReport, so if it throws, no
    // report object is made.
    SqlText = receiptRowsSql(q, tglAwal, tglAkhir, {idPegawai, idDept, idRuangan});
    auto& rpt = newReport(QStringLiteral("crPenerimaanKasir1"));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    rpt.SetText(QStringLiteral("txtKasir"), idKasir);
    rpt.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
    bindColumns(rpt, {"tunai", "nontunai", "noregistrasi", "tglsbm", "nocm", "namapasien", "kelompokpasien",
                      "namaruangan", "namalengkap", "kasir", "totaldibayar", "hutangPenjamin",
                      "totalharusdibayar"});
    // The same key, kKeyLaporanPenerimaan, serves here as in the window style.
    ShowOrPrint(view, kKeyLaporanPenerimaan);
}
