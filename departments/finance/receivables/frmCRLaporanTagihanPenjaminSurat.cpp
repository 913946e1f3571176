/*
 * Prints the covering letter of a posting's guarantor invoice. readPostingBills gives the row
 * count, the total, the stamp duty, the grand total and the guarantor's name in one read. The
 * letter puts these beside the hospital's place, phone, fax and website lines. The grand total
 * appears both in figures and in words, and a posting with no rows stops before anything is
 * filled.
 */
#include "departments/finance/receivables/frmCRLaporanTagihanPenjaminSurat.h"

#include "departments/finance/receivables/GuarantorBills.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

using namespace receivables;

frmCRLaporanTagihanPenjaminSurat::frmCRLaporanTagihanPenjaminSurat()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 {.loadKey = QStringLiteral("LaporanPenerimaan")}) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmCRLaporanTagihanPenjaminSurat::CetakLaporanTagihanPenjaminSurat(QString& idKasir, QString& noPosting,
                                                                        QString& namaPrinted, QString& view) {
    Q_UNUSED(idKasir);
    Q_UNUSED(namaPrinted);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanTagihanPenjaminSurat"));
    // The letter reads the posting only through readPostingBills. An unknown posting and a posting
    // without verified bills both come back with zero rows and stop the same way.
    const PostingBills bills = readPostingBills(noPosting);
    // A letter without an amount asks the guarantor for nothing.
    if (bills.rows == 0) return stopCall(report_window::kNoData);

    const auto& profile = service::db::HospitalProfile();
    report_window::fillLetterhead(rpt);
    rpt.SetText(QStringLiteral("txtTempat"), report_window::hospitalPlace());
    rpt.SetText(QStringLiteral("txtTelepon"), profile.PhoneLine);
    rpt.SetText(QStringLiteral("txtFax"), profile.FaxLine);
    rpt.SetText(QStringLiteral("txtWebsite"), profile.WebsiteLine);
    // fldTotal and fldMaterai show the two parts, while the figures and words below both come from
    // grandTotal, so the printed amounts agree.
    rpt.SetFieldValue(QStringLiteral("fldTotal"), bills.total);
    rpt.SetFieldValue(QStringLiteral("fldMaterai"), bills.stampDuty);
    rpt.SetText(QStringLiteral("txtNamaRekanan"), bills.guarantor);
    rpt.SetText(QStringLiteral("txtGrandTotal"), amountInFigures(bills.grandTotal));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(bills.grandTotal));
    // The print key is shared with the invoice listing, so both print with the same stored printer
    // choice.
    ShowOrPrint(view, QStringLiteral("LaporanTagihanPenjamin"));
}
