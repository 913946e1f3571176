/*
 * Prints the minutes of a cash and bank count from rows the back end stored under one idTemp. The
 * report's own rows are the cash ("kas") lines. The five bank texts come from the first bank line,
 * which is read into Rs1 before any text is set. The presence check accepts either kind of row, so
 * an id with bank lines only still prints, with an empty cash list.
 */
#include "departments/revenue_reports/frmCRBeritaAcaraKasBank.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::OpenRs1;
using service::db::Rs1;
using service::db::SqlText;

namespace {
const char* kRowsSql = R"sql(
SELECT idtempberita, jenis, penerimaan, pengeluaran, jumlah, saldoawal, saldoakhir
FROM temp_ba_kasbank_t WHERE idtempberita = $1::integer AND jenis = '%1'
ORDER BY norec
)sql";
const char* kAnySql = "SELECT 1 FROM temp_ba_kasbank_t WHERE idtempberita = $1::integer AND jenis IN ('kas', 'bank')";

// A figure of the first bank row; 0 without a bank row or for a null figure.
QString bankFigure(const QString& column) {
    return amountText(Rs1.Eof() ? 0.0 : Rs1.Fields(column).toDouble());
}
} // namespace

frmCRBeritaAcaraKasBank::frmCRBeritaAcaraKasBank()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCRBeritaAcaraKasBank::Cetak(QString& hari, QString& Tgl, QString& jam, QString& idTemp, QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("cr_BeritaAcaraKasBank"));
        // SqlText keeps the cash query for AddADOCommand below; only the jenis text is formatted
        // into the SQL, while idTemp is bound as $1.
        SqlText = QString::fromUtf8(kRowsSql).arg(QStringLiteral("kas"));
        if (!anyRow(QString::fromUtf8(kAnySql), {idTemp})) return stopCall(report_window::kNoData);
        OpenRs1(QString::fromUtf8(kRowsSql).arg(QStringLiteral("bank")), {idTemp});
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {idTemp}});
        fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtHari"), hari);
        rpt.SetText(QStringLiteral("txtTanggal"), Tgl);
        rpt.SetText(QStringLiteral("txtJam"), jam);
        bindColumns(rpt, {"penerimaan", "pengeluaran", "jumlah", "saldoawal", "saldoakhir"});
        rpt.SetText(QStringLiteral("txtBankPenerimaan"), bankFigure(QStringLiteral("penerimaan")));
        rpt.SetText(QStringLiteral("txtBankPengeluaran"), bankFigure(QStringLiteral("pengeluaran")));
        rpt.SetText(QStringLiteral("txtBankSaldoAkhir"), bankFigure(QStringLiteral("saldoakhir")));
        rpt.SetText(QStringLiteral("txtBankSaldoAwal"), bankFigure(QStringLiteral("saldoawal")));
        rpt.SetText(QStringLiteral("txtBankJumlah"), bankFigure(QStringLiteral("jumlah")));
        ShowOrPrint(view, kKeyLaporanPasienPulang);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
