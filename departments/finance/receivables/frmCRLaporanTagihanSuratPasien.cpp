/*
 * Prints a covering letter to the guarantor for the bills of one registration. The query in
 * kRegistrationBillsSql is opened into the shared recordset Rs2 with the registration number as
 * its only value. Only its first row is read: its guarantor share is printed as it is, and a
 * rounded copy gives the amount in figures and in words. The text fields are upper-cased through
 * upperOrDash.
 */
#include "departments/finance/receivables/frmCRLaporanTagihanSuratPasien.h"

#include "common/format/Format.h"
#include "departments/finance/receivables/GuarantorBills.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"

using Shape = report_window::LetterheadShape;

using namespace receivables;
using service::db::Rs2;

frmCRLaporanTagihanSuratPasien::frmCRLaporanTagihanSuratPasien()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly,
                 {.loadKey = QStringLiteral("LaporanPenerimaan")}) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmCRLaporanTagihanSuratPasien::CetakLaporanTagihanPenjaminSurat(QString& idKasir, QString& Noregistrasi,
                                                                      QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crLaporanTagihanSuratPasien"));
    // Rs2 and SqlText are shared globals from service::db. Any call that reopens Rs2 between here
    // and the last upperOrDash would change the row being read.
    service::db::SqlText = QString::fromUtf8(kRegistrationBillsSql);
    service::db::OpenRs2(service::db::SqlText, {Noregistrasi});
    // An empty result ends the procedure with kNoData before the letterhead is filled.
    if (Rs2.Eof()) return stopCall(report_window::kNoData);

    // Only this first row is used. The query's own order decides which bill that is.
    Rs2.MoveFirst();
    const QVariant share = Rs2.Fields(QStringLiteral("totalppenjamin"));
    // A null share prints as 0, so a bill without a guarantor share still yields a letter instead
    // of stopping.
    const double total = share.isNull() ? 0 : share.toDouble();
    // fldTotal keeps the unrounded share, while txtTotalBulat and the words use this rounded copy.
    // A share with a fraction therefore shows two different figures on one letter.
    const double rounded = common::format::roundHalfEven(total);

    const auto& profile = service::db::HospitalProfile();
    // Unlike the posting letter, the address here is drawn as the profile's single line, and the
    // contact lines add email in place of a website.
    report_window::fillLetterhead(rpt, Shape().address(Shape::Address::ProfileLine));
    rpt.SetText(QStringLiteral("txtTempat"), report_window::hospitalPlace());
    rpt.SetText(QStringLiteral("txtTelepon"), profile.PhoneLine);
    rpt.SetText(QStringLiteral("txtFax"), profile.FaxLine);
    rpt.SetText(QStringLiteral("txtEmail"), profile.EmailLine);
    rpt.SetText(QStringLiteral("txtNoCm"), upperOrDash(Rs2, QStringLiteral("nocm")));
    rpt.SetText(QStringLiteral("txtNamaPasien"), upperOrDash(Rs2, QStringLiteral("namapasien")));
    rpt.SetText(QStringLiteral("txtNoRegistrasi"), upperOrDash(Rs2, QStringLiteral("noregistrasi")));
    rpt.SetText(QStringLiteral("txtNamaRekanan"), upperOrDash(Rs2, QStringLiteral("namarekanan")));
    rpt.SetFieldValue(QStringLiteral("fldTotal"), total);
    rpt.SetText(QStringLiteral("txtTotalBulat"), amountInFigures(rounded));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(rounded));
    ShowOrPrint(view, QStringLiteral("LaporanTagihanPenjamin"));
}
