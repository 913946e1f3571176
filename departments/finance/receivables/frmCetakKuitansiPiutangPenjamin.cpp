/*
 * Prints the receipt of a receivable posting to its guarantor. It reads the posting through
 * readPostingBills, stops when there are no rows, and fills the letterhead, place, printer's name
 * and posting number. The amount appears as a total, a stamp duty and a grand total in figures and
 * in words.
 */
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjamin.h"

#include "departments/finance/receivables/GuarantorBills.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"

using namespace receivables;

// The "Kwitansi" load key and print key are shared with the per-registration receipt.
frmCetakKuitansiPiutangPenjamin::frmCetakKuitansiPiutangPenjamin()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, {.loadKey = QStringLiteral("Kwitansi")}) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmCetakKuitansiPiutangPenjamin::CetakKuitansiPiutangPenjamin(QString& idKasir, QString& noPosting,
                                                                   QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crKuitansiPiutangPenjamin"));
    // Zero rows covers both an unknown posting and a posting without verified bills.
    const PostingBills bills = readPostingBills(noPosting);
    // A receipt with the letterhead alone would be a blank form signed for nothing.
    if (bills.rows == 0) return stopCall(report_window::kNoData);

    report_window::fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtTempat"), report_window::hospitalPlace());
    rpt.SetText(QStringLiteral("txtNamaPrinted"), namaPrinted);
    // The printed number comes from the bills read, not from the noPosting argument.
    rpt.SetText(QStringLiteral("txtNoPosting"), bills.noPosting);
    rpt.SetFieldValue(QStringLiteral("fldTotal"), bills.total);
    rpt.SetFieldValue(QStringLiteral("fldMaterai"), bills.stampDuty);
    rpt.SetText(QStringLiteral("txtNamaRekanan"), bills.guarantor);
    // Both the figures and the words derive from grandTotal, the amount after stamp duty is added.
    rpt.SetText(QStringLiteral("txtJumlah"), amountInFigures(bills.grandTotal));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(bills.grandTotal));
    ShowOrPrint(view, QStringLiteral("Kwitansi"));
}
