/*
 * Prints the attachment of a cash and bank count from the rows the back end stored under idTemp.
 * Each row carries the note and coin counts by denomination and the bank figures, under the
 * hospital letterhead. It uses the discharged-patient printer key.
 */
#include "departments/revenue_reports/frmCRLampiranBeritaAcaraKasBank.h"

#include "departments/revenue_reports/RevenueReports.h"
#include "service/db/Koneksi.h"

using namespace revenue_reports;
using service::db::SqlText;

namespace {
const char* kRowsSql = "SELECT * FROM temp_lampiranba_kasbank_t WHERE idtemplampiran = $1::integer ORDER BY norec";
} // namespace

frmCRLampiranBeritaAcaraKasBank::frmCRLampiranBeritaAcaraKasBank()
    : ReportForm(report_window::DirectPrint::DefaultPrinter, revenueWindowStyle(kKeyLaporanPasienPulang)) {}

void frmCRLampiranBeritaAcaraKasBank::Cetak(QString& idTemp, QString& view) {
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("cr_LampiranBeritaAcaraKasBank"));
        SqlText = QString::fromUtf8(kRowsSql);
        // anyRow runs the same SQL with the same bound id as the report, so the check and the
        // printed rows agree.
        if (!anyRow(SqlText, {idTemp})) return stopCall(report_window::kNoData);
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {idTemp}});
        fillLetterhead(rpt);
        bindColumns(rpt, {"pecahan100k", "pecahan50k", "pecahan20k", "pecahan10k", "pecahan5k", "pecahan2k",
                          "pecahan1k", "pecahan500", "pecahan200", "pecahan100", "bribank", "depositobank",
                          "terbilangbank"});
        ShowOrPrint(view, kKeyLaporanPasienPulang);
    } catch (const std::exception& error) {
        endSilently(error);
    }
}
