/*
 * Prints the summary of a posted journal: one row per ledger account with its debit and credit
 * sums. The internal journal number goes straight in as the query's single parameter, and the
 * journal texts, the posting number and four bound columns complete the report.
 */
#include "departments/finance/accounting/frmLaporanJurnalRev.h"

#include "departments/finance/accounting/Journals.h"
#include "service/db/Koneksi.h"

using namespace accounting;
using service::db::SqlText;

namespace {

// Sums the detail lines of every posting that carries the journal number, per account; accounts
// with no detail line do not appear, and keteranganlainnya and nojurnal come back empty.
const char* kSummarySql = R"sql(
SELECT coa.id AS accountid, coa.noaccount, coa.namaaccount,
       sum(pjd.hargasatuand) AS hargasatuand, sum(pjd.hargasatuank) AS hargasatuank,
       '' AS keteranganlainnya, '' AS nojurnal
FROM postingjurnaltransaksi_t pj
JOIN postingjurnaltransaksid_t pjd ON pjd.norecrelated = pj.norec
JOIN chartofaccount_m coa ON coa.id = pjd.objectaccountfk
WHERE pj.nojurnal_intern = $1
GROUP BY coa.id, coa.noaccount, coa.namaaccount
ORDER BY coa.noaccount
)sql";

} // namespace

frmLaporanJurnalRev::frmLaporanJurnalRev()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, journalWindowStyle()) {}

void frmLaporanJurnalRev::CetakLaporanJurnal(QString& noJurnal, QString& tglAwal, QString& tglAkhir,
                                             QString& deskripsi, QString& noPosted, QString& namaPrinted,
                                             QString& view) {
    // tglAkhir is not read; only tglAwal reaches the printed texts.
    Q_UNUSED(tglAkhir);
    beginPrintProcedure();
    try {
        auto& rpt = newReport(QStringLiteral("crLaporanJurnalRev"));
        SqlText = QString::fromUtf8(kSummarySql);
        // noJurnal is bound as $1 rather than written into the text.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {SqlText, {noJurnal}});
        report_window::fillLetterhead(rpt);
        fillJournalTexts(rpt, namaPrinted, tglAwal, deskripsi);
        rpt.SetText(QStringLiteral("txtNoPosted"), noPosted);
        report_window::bindColumns(rpt, {"noaccount", "namaaccount", "hargasatuand", "hargasatuank"});
        ShowOrPrint(rpt, view, kKeyLaporanJurnal);
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
