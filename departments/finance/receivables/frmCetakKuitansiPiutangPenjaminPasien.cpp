/*
 * Prints a receipt to the guarantor for the bills of one registration. It opens
 * kRegistrationBillsSql into the shared Rs2 with the registration number, reads only the first
 * row, and derives an upper-cased purpose line from the room name. Figures and words come from a
 * rounded copy of the guarantor share, while fldTotal keeps the share as read. No letterhead is
 * filled, and no stamp duty is added.
 */
#include "departments/finance/receivables/frmCetakKuitansiPiutangPenjaminPasien.h"

#include "common/format/Format.h"
#include "departments/finance/receivables/GuarantorBills.h"
#include "departments/finance/receivables/ReceivableAmounts.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using namespace receivables;
using service::db::Rs2;

frmCetakKuitansiPiutangPenjaminPasien::frmCetakKuitansiPiutangPenjaminPasien()
    : ReportForm(report_window::DirectPrint::InstalledPrinterOnly, {.loadKey = QStringLiteral("Kwitansi")}) {}

// No handler: an error leaves the procedure, and the router answers it.
void frmCetakKuitansiPiutangPenjaminPasien::CetakKuitansiPiutangPenjamin(QString& idKasir,
                                                                         QString& Noregistrasi,
                                                                         QString& view) {
    Q_UNUSED(idKasir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crKuitansiPiutangPenjaminPasien"));
    // Uses the same query as the per-registration covering letter, so the letter and the receipt
    // read the same bill.
    service::db::SqlText = QString::fromUtf8(kRegistrationBillsSql);
    service::db::OpenRs2(service::db::SqlText, {Noregistrasi});
    // An empty result ends the procedure with kNoData.
    if (Rs2.Eof()) return stopCall(report_window::kNoData);

    Rs2.MoveFirst();
    const QVariant share = Rs2.Fields(QStringLiteral("totalppenjamin"));
    // A null share counts as 0, so the receipt still prints with a zero amount.
    const double total = share.isNull() ? 0 : share.toDouble();
    const double amount = common::format::roundHalfEven(total);
    // A null room gives "Biaya Perawatan -"; otherwise the room name follows. For example, room
    // "Mawar" prints as "BIAYA PERAWATAN MAWAR" after toUpper.
    const QString purpose =
        Rs2.IsNull(QStringLiteral("namaruangan"))
            ? QStringLiteral("Biaya Perawatan -")
            : QStringLiteral("Biaya Perawatan ") + Rs2.Text(QStringLiteral("namaruangan"));

    rpt.SetText(QStringLiteral("txtTempat"), report_window::hospitalPlace());
    rpt.SetText(QStringLiteral("txtKeperluan"), purpose.toUpper());
    rpt.SetText(QStringLiteral("txtPasien"), upperOrDash(Rs2, QStringLiteral("pasien")));
    rpt.SetText(QStringLiteral("txtNamaRekanan"), upperOrDash(Rs2, QStringLiteral("namarekanan")));
    // The unrounded share goes to fldTotal; txtJumlah and txtTerbilang show the rounded amount.
    rpt.SetFieldValue(QStringLiteral("fldTotal"), total);
    rpt.SetText(QStringLiteral("txtJumlah"), amountInFigures(amount));
    rpt.SetText(QStringLiteral("txtTerbilang"), amountInWords(amount));
    ShowOrPrint(view, QStringLiteral("Kwitansi"));
}
