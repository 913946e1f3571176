/*
 * Prints the invoice listing of one receivable posting. listingSql builds a line-by-line query
 * that the report runs itself with the posting number as its only value, while readPostingBills
 * reads the same posting once more for the foot. The foot shows the total, the stamp duty, the
 * grand total and the grand total in words. The posting must exist before the listing's query is
 * attached, and any exception is caught and shown in an error box.
 */
#include "departments/finance/receivables/frmCRLaporanTagihanPenjamin.h"

#include "departments/finance/receivables/GuarantorBills.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportQuery.h"
#include "service/db/Koneksi.h"

using namespace receivables;

namespace {

// The posting's guarantor bills, line by line: equal lines of one bill
// (product, price, quantity, discount) make one row, which sums their
// amounts, so the listing's columns add up to what the bills billed. A bill
// with several guarantor bills in the posting lists its lines once, under
// the first of them.
QString listingSql() {
    // This column list is used only in the GROUP BY, between the fixed parts. Any column added to
    // the SELECT without an aggregate must be grouped here or in the tail list, or PostgreSQL
    // rejects the query.
    const QString columns = QString::fromUtf8(kPostingBillColumns);
    // `$1` appears twice, in the outer WHERE and in the subquery. PostgreSQL numbered parameters
    // let one bound value serve both, so the command carries noPosting once. The `min(spp1.norec)`
    // subquery keeps the rows of a bill under one guarantor bill only.
    return QStringLiteral(R"sql(
SELECT kp.kelompokpasien, spp.norec, stp.tglposting, pd.noregistrasi, pd.tglregistrasi, p.nocm, p.namapasien,
       ru.namaruangan,
       sum(CASE WHEN pr.id = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS karcis,
       sum(CASE WHEN pr.id = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS embos,
       sum(CASE WHEN kpr.id = 26 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS konsul,
       sum(CASE WHEN kpr.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) THEN pp.hargajual * pp.jumlah ELSE 0 END)
           AS tindakan,
       sum(coalesce(pp.hargadiscount, 0) * pp.jumlah) AS diskon,
       sum(CASE WHEN djp.id = 474 THEN pp.hargajual * pp.jumlah ELSE 0 END) AS totalresep,
       sp.totalharusdibayar AS aa, sp.totalprekanan AS bb,
       spp.totalppenjamin, spp.totalharusdibayar, spp.totalsudahdibayar, r.namarekanan, spp.totalbiaya,
       spp.noverifikasi, php.noposting, stp.kdhistorylogins
)sql") + QString::fromUtf8(kPostingBillsFrom) +
           QStringLiteral(R"sql(LEFT JOIN produk_m pr ON pr.id = pp.produkfk
LEFT JOIN ruangan_m ru ON ru.id = ap.objectruanganfk
LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN kelompokproduk_m kpr ON kpr.id = jp.objectkelompokprodukfk
WHERE spp.noverifikasi IS NOT NULL AND php.noposting = $1
  AND spp.norec = (SELECT min(spp1.norec)
                   FROM strukpelayananpenjamin_t spp1
                   JOIN postinghutangpiutang_t php1 ON php1.nostrukfk = spp1.norec
                   WHERE spp1.nostrukfk = spp.nostrukfk AND spp1.noverifikasi IS NOT NULL
                     AND php1.noposting = $1)
GROUP BY sp.totalharusdibayar, sp.totalprekanan, )sql") +
           columns +
           QStringLiteral(
               R"sql(, ru.namaruangan, pp.produkfk, pr.id, pp.hargajual, pp.jumlah, pp.hargadiscount, kpr.id, djp.id
ORDER BY pd.tglregistrasi, spp.norec, ru.namaruangan, pr.id
)sql");
}

} // namespace

// Prints only to an installed printer and loads its settings under the "LaporanPenerimaan" key,
// which the other invoice letters share.
frmCRLaporanTagihanPenjamin::frmCRLaporanTagihanPenjamin()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 {.loadKey = QStringLiteral("LaporanPenerimaan")}) {}

void frmCRLaporanTagihanPenjamin::CetakLaporanTagihanPenjamin(QString& idKasir, QString& noPosting,
                                                              QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    try {
        beginPrintProcedure();
        auto& rpt = newReport(QStringLiteral("crLaporanTagihanPenjamin"));
        // Only a posting number that names no posting stops here. The check runs after the report
        // object is created, so stopCall ends the procedure with kNoData before any query is
        // attached.
        if (!postingExists(noPosting)) return stopCall(report_window::kNoData);
        service::db::SqlText = listingSql();
        // The report runs the listing itself from this command. SqlText is the shared global, so
        // it is set just before it is handed over.
        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, {noPosting}});
        // The foot figures come from this separate read of the posting, not from the listing's
        // rows, so they do not depend on how the rows are grouped or split into columns.
        const PostingBills bills = readPostingBills(noPosting);

        report_window::fillLetterhead(rpt);
        rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
        // Report fields take these thirteen columns by name. A column renamed in listingSql must
        // be renamed here too.
        report_window::bindColumns(rpt, {"namaruangan", "nocm", "tglregistrasi", "noregistrasi",
                                           "namapasien", "karcis", "embos", "konsul", "tindakan",
                                           "totalresep", "aa", "bb", "namarekanan"});
        rpt.SetFieldValue(QStringLiteral("fldMaterai"), bills.stampDuty);
        rpt.SetFieldValue(QStringLiteral("fldTotal"), bills.total);
        rpt.SetFieldValue(QStringLiteral("fldGrandTotal"), bills.grandTotal);
        // The words are derived from the same grandTotal as fldGrandTotal, so the figure and its
        // words always match.
        rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(bills.grandTotal));
        ShowOrPrint(view, QStringLiteral("LaporanTagihanPenjamin"));
    } catch (const std::exception& error) {
        // Unlike the letter and receipt procedures, this one catches the error and shows it here.
        showErrorBox(error);
    }
}
