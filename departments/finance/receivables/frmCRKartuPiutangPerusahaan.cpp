/*
 * Prints three company receivable reports on a window with two templates. They are the receivable
 * card of every posted invoice line with its receipts, the card over a period built from group-76
 * payments and the postings, and a recap of each company's balance. Each method builds its
 * conditions in a QueryParams and first runs a balance query through the shared recordset Rs1, so
 * the balance can be printed in words. It then gives the listing query to the report with the same
 * bound values, fills the letterhead and binds the template fields.
 */
#include "departments/finance/receivables/frmCRKartuPiutangPerusahaan.h"

#include "common/words/Terbilang.h"
#include "departments/finance/receivables/CompanyReceivables.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportQuery.h"
#include "service/db/Koneksi.h"

using namespace receivables;
using report_window::QueryParams;
using service::db::Rs1;
using service::db::SqlText;

namespace {

// Template slot passed to newReport by both card reports.
constexpr int kCard = 0;
// Template slot passed to newReport by the recap.
constexpr int kRecap = 1;

// The amounts of a group of invoice lines and its balance.
const char* const kAmounts = R"sql(sum(spp.totalppenjamin) AS totalpenjamin,
       sum(spp.totalsudahdibayar) AS totalsudahdibayar,
       sum(spp.totalppenjamin) - sum(spp.totalsudahdibayar) AS saldo)sql";

// One part of the detail: the payments of group 76 on each posted bill
// (`payments`), or the postings themselves.
QString detailPart(bool payments, const QString& conditions) {
    // Payment rows take the receipt's description and posting rows the posting's; the same
    // expression goes into GROUP BY, so the rows split by it.
    const QString description =
        payments ? QStringLiteral("sbm.keteranganlainnya") : QStringLiteral("sp.keteranganlainnya");
    QString sql =
        QStringLiteral("SELECT sp.tglposting, ") + description +
        QStringLiteral(" AS keteranganlainnya, php.noposting, rkn.id AS idrekanan, rkn.namarekanan,\n"
                       "       'KPS-' || rkn.id || ' ' || rkn.namarekanan AS kps, 0 AS adm,\n       ") +
        QString::fromUtf8(kAmounts) + QStringLiteral("\n") + postedLinesFrom(QStringLiteral("JOIN"));
    // Receipts of one bill alike in description make one payment row, in
    // which each invoice line counts once.
    if (payments)
        sql += QStringLiteral("JOIN (SELECT DISTINCT nostrukfk, keteranganlainnya FROM strukbuktipenerimaan_t\n"
                              "      WHERE objectkelompoktransaksifk = %1) sbm ON sbm.nostrukfk = spy.norec\n")
                   .arg(kReceivablePayments);
    // The caller's conditions start with the period text, so they follow WHERE directly.
    sql += QStringLiteral("WHERE ") + conditions;
    // php.statusenabled is grouped on but not selected, so rows of one posting that differ in it
    // stay separate.
    sql += QStringLiteral("\nGROUP BY sp.tglposting, ") + description +
           QStringLiteral(", php.noposting, rkn.id, rkn.namarekanan, php.statusenabled\n");
    return sql;
}

} // namespace

// The window holds two templates, the card and the recap.
frmCRKartuPiutangPerusahaan::frmCRKartuPiutangPerusahaan()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, companyReportStyle(true)) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmCRKartuPiutangPerusahaan::Cetak(QString& ID, QString& idPerusahaan, QString& namaPrinted,
                                        QString& view) {
    Q_UNUSED(ID);
    beginPrintProcedure();
    // The optional company id is the only bound value, and both the balance query and the listing
    // use it.
    QueryParams q;
    // An empty idPerusahaan adds no WHERE, and every company is listed.
    const QString company =
        idPerusahaan.isEmpty() ? QString() : QStringLiteral("WHERE rkn.id = ") + q.id(idPerusahaan) + "\n";
    auto& rpt = newReport(QStringLiteral("crKartuPiutangPerusahaan"), kCard);
    // Every receipt of a bill, of any transaction group, is a line of its
    // own; receipts of one bill alike in date and description make one line,
    // in which each invoice line counts once.
    const QString columns =
        QStringLiteral("sp.norec, sbm.tglsbm, sbm.keteranganlainnya, php.noposting,\n"
                       "       'KPS - ' || rkn.id AS idrekanan, rkn.namarekanan, php.statusenabled, "
                       "p.namalengkap,\n       ") +
        QString::fromUtf8(kAmounts);
    // A left join, so a posted line without any receipt still shows with a null tglsbm; NULLS
    // FIRST puts that row before the receipts of its posting.
    const QString receipts = QStringLiteral(
        "LEFT JOIN (SELECT DISTINCT nostrukfk, tglsbm, keteranganlainnya FROM strukbuktipenerimaan_t) sbm\n"
        "       ON sbm.nostrukfk = spp.nostrukfk\n");
    // The pieces must come in this order: the receipt and poster joins before the optional WHERE,
    // then the GROUP BY and ORDER BY.
    SqlText = QStringLiteral("SELECT ") + columns + QStringLiteral("\n") +
              postedLinesFrom(QStringLiteral("LEFT JOIN")) + receipts + QString::fromUtf8(kPostedByJoins) +
              company +
              QStringLiteral(
                  R"sql(GROUP BY sp.norec, sbm.tglsbm, sbm.keteranganlainnya, php.noposting, rkn.id, rkn.namarekanan,
         php.statusenabled, p.namalengkap
ORDER BY php.noposting, sbm.tglsbm NULLS FIRST
)sql");
    // The balance in words counts each posted invoice line once: the card
    // repeats a line's balance on every receipt of its bill.
    const QString balanceSql =
        QStringLiteral("SELECT ") + QString::fromUtf8(kAmounts) + QStringLiteral("\n") +
        postedLinesFrom(QStringLiteral("LEFT JOIN")) + QString::fromUtf8(kPostedByJoins) + company +
        QStringLiteral("GROUP BY sp.norec, php.noposting, rkn.id, rkn.namarekanan, php.statusenabled, "
                       "p.namalengkap\n");
    // Runs before the report gets its command; wholeSumOf leaves Rs1 after its last row.
    service::db::OpenRs1(balanceSql, q.values());
    // Example: lines with saldo 150,000.50 and 49,999 sum to 199,999.50, which rounds to 200,000.
    const double balance = wholeSumOf(Rs1, QStringLiteral("saldo"));
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
    report_window::fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    rpt.SetUnboundFieldSource(QStringLiteral("fldIdRekanan"), QStringLiteral("{ado.idrekanan}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldNamaRekanan"), QStringLiteral("{ado.namarekanan}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldNoPosting"), QStringLiteral("{ado.noposting}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTanggal"), QStringLiteral("{ado.tglsbm}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldKeterangan"), QStringLiteral("{ado.keteranganlainnya}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTotalPenjamin"), QStringLiteral("{ado.totalpenjamin}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldTotalDibayar"), QStringLiteral("{ado.totalsudahdibayar}"));
    rpt.SetUnboundFieldSource(QStringLiteral("fldSaldo"), QStringLiteral("{ado.saldo}"));
    // The words appear between hash marks, "# NOL #" when the balance is 0.
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(balance));
    ShowOrPrint(rpt, view, QStringLiteral("LaporanKartuPiutangPerusahaan"));
}

// Unlike Cetak, this method and the recap catch errors themselves and show them in an error box.
void frmCRKartuPiutangPerusahaan::cetakDetailPeriode(QString& tglAwal, QString& tglAkhir,
                                                     QString& idPerusahaan, QString& noPosting,
                                                     QString& namaPrinted, QString& view) {
    try {
        beginPrintProcedure();
        QueryParams q;
        // All four conditions go into the same q in this order. Only postings with statusenabled
        // true count, and an empty company or posting number adds nothing.
        const QString conditions =
            report_window::periodCondition(q, QStringLiteral("sp.tglposting"), tglAwal, tglAkhir) +
            QStringLiteral(" AND sp.statusenabled = true") +
            report_window::optionalId(q, QStringLiteral("rkn.id"), idPerusahaan) +
            (noPosting.isEmpty() ? QString() : QStringLiteral(" AND sp.noposting = ") + q.bind(noPosting));
        auto& rpt = newReport(QStringLiteral("crKartuPiutangPerusahaan"), kCard);
        // Built once and used twice: as the second part of the union and, alone, for the balance.
        const QString postings = detailPart(false, conditions);
        // The outer select fixes one column order for both parts, which detailPart produces
        // identically; UNION ALL keeps a payment row even when it equals a posting row.
        SqlText = QStringLiteral(
                      "SELECT tglposting, keteranganlainnya, noposting, idrekanan, namarekanan, kps, adm,\n"
                      "       totalpenjamin, totalsudahdibayar, saldo\nFROM (\n") +
                  detailPart(true, conditions) + QStringLiteral("UNION ALL\n") + postings +
                  QStringLiteral(") detail\nORDER BY tglposting, noposting, keteranganlainnya\n");
        // Each posted invoice line counts once in the words: the payment rows
        // repeat the balance of their bill once per receipt.
        service::db::OpenRs1(postings, q.values());
        // Example: two postings with saldo 500,000 and 250,000.50 give 750,000.50, which rounds to
        // 750,000, however many payment rows repeat them.
        const double balance = wholeSumOf(Rs1, QStringLiteral("saldo"));
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetUnboundFieldSource(QStringLiteral("fldIdRekanan"), QStringLiteral("{ado.idrekanan}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldNamaRekanan"), QStringLiteral("{ado.namarekanan}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldNoPosting"), QStringLiteral("{ado.noposting}"));
        // The date here is tglposting, where the plain card shows tglsbm.
        rpt.SetUnboundFieldSource(QStringLiteral("fldTanggal"), QStringLiteral("{ado.tglposting}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldKeterangan"), QStringLiteral("{ado.keteranganlainnya}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldTotalPenjamin"), QStringLiteral("{ado.totalpenjamin}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldTotalDibayar"),
                                  QStringLiteral("{ado.totalsudahdibayar}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldSaldo"), QStringLiteral("{ado.saldo}"));
        rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(balance));
        ShowOrPrint(rpt, view, QStringLiteral("LaporanTagihanPenjamin"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

void frmCRKartuPiutangPerusahaan::cetakRekapSaldo(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan,
                                                  QString& noPosting, QString& namaPrinted, QString& view) {
    try {
        beginPrintProcedure();
        // Only the start date's month is printed, even when tglAkhir falls in another month. An
        // unreadable tglAwal throws before any query and ends in the error box.
        const QString month = common::words::MonthName(startDateOf(tglAwal));
        QueryParams q;
        const QString conditions =
            report_window::periodCondition(q, QStringLiteral("sp.tglposting"), tglAwal, tglAkhir) +
            report_window::optionalId(q, QStringLiteral("rkn.id"), idPerusahaan) +
            (noPosting.isEmpty() ? QString() : QStringLiteral(" AND sp.noposting = ") + q.bind(noPosting));
        auto& rpt = newReport(QStringLiteral("crRekapSaldoPiutangPerusahaan"), kRecap);
        // One row per company: the guarantor totals less the payments of its posted lines in the
        // period.
        SqlText = QStringLiteral("SELECT 'KPS - ' || rkn.id AS idrekanan, rkn.namarekanan,\n"
                                 "       sum(spp.totalppenjamin) - sum(spp.totalsudahdibayar) AS saldo\n") +
                  postedLinesFrom(QStringLiteral("LEFT JOIN")) + QStringLiteral("WHERE ") + conditions +
                  QStringLiteral("\nGROUP BY rkn.id, rkn.namarekanan\nORDER BY rkn.id\n");
        // The same text runs twice, once here for the balance and once as the report's command,
        // both with q's values.
        service::db::OpenRs1(SqlText, q.values());
        // Example: companies with balances of 1,000.50 and 2,000 give 3,000.50, which rounds to
        // the even 3,000.
        const double balance = wholeSumOf(Rs1, QStringLiteral("saldo"));
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), q.command(SqlText));
        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        rpt.SetText(QStringLiteral("txtPeriode"), QStringLiteral("Periode : ") + month);
        rpt.SetUnboundFieldSource(QStringLiteral("fldIdRekanan"), QStringLiteral("{ado.idrekanan}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldNamaRekanan"), QStringLiteral("{ado.namarekanan}"));
        rpt.SetUnboundFieldSource(QStringLiteral("fldSaldo"), QStringLiteral("{ado.saldo}"));
        rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(balance));
        ShowOrPrint(rpt, view, QStringLiteral("LaporanRekapSaldoPiutangPerusahaan"));
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}
