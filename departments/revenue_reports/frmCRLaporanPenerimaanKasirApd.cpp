/*
 * Prints the cashier receipts per registration and visited room as a series of steps, each wrapped
 * in skipOnError so that a throwing step is passed over and the next one runs. Two flags decide
 * whether the call may go on. rpt stays null when the statement or the report could not be made.
 * listed stays false when the rows could not be attached, though the later text and binding steps
 * still run first.
 */
#include "departments/revenue_reports/frmCRLaporanPenerimaanKasirApd.h"

#include "departments/revenue_reports/CashierReceipts.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

frmCRLaporanPenerimaanKasirApd::frmCRLaporanPenerimaanKasirApd()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPenerimaan)) {}

void frmCRLaporanPenerimaanKasirApd::Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                         QString& idPegawai, QString& idDept, QString& idRuangan,
                                         QString& idDokter, QString& view) {
    Q_UNUSED(idDokter);
    platform::report::Report* rpt = nullptr;
    QueryParams q;
    // Building the statement and creating the report share one step. If visitUnitRowsSql throws,
    // newReport never runs and rpt stays null.
    skipOnError([&] {
        beginPrintProcedure();
        SqlText = visitUnitRowsSql(q, tglAwal, tglAkhir, {idPegawai, idDept, idRuangan});
        rpt = &newReport(QStringLiteral("crPenerimaanKasir1"));
    });
    if (!rpt) return stopCall(report_window::kNotPrinted);
    // The list is the report: without its rows the template alone would read
    // as a period in which nothing was received.
    bool listed = false;
    skipOnError([&] {
        rpt->Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        listed = true;
    });
    skipOnError([&] { fillLetterhead(*rpt); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtKasir"), idKasir); });
    skipOnError([&] { rpt->SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir)); });
    skipOnError([&] {
        bindColumns(*rpt, {"tunai", "nontunai", "noregistrasi", "tglsbm", "nocm", "namapasien", "kelompokpasien",
                          "namaruangan", "kasir", "totaldibayar", "hutangPenjamin", "totalharusdibayar"});
    });
    if (!listed) return stopCall(QStringLiteral("Data penerimaan tidak dapat dibaca"));
    // This call shows or prints under kKeyLaporanPenerimaanKasir, not the kKeyLaporanPenerimaan
    // key used for the window style.
    skipOnError([&] { ShowOrPrint(view, kKeyLaporanPenerimaanKasir); });
}
