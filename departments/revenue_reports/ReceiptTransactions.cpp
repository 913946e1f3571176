/*
 * Builds the doctor, room and cashier conditions and fills the letterhead, printed-by and period
 * texts that the receipt-per-transaction reports share.
 */
#include "departments/revenue_reports/ReceiptTransactions.h"

namespace revenue_reports {

QString transactionFilters(QueryParams& q, const QString& idDokter, const QString& idRuangan, const QString& idKasir) {
    // The values are bound in this fixed order, so the placeholder numbers depend on which filters
    // are given.
    return optionalId(q, QStringLiteral("pd.objectpegawaifk"), idDokter) +
           optionalId(q, QStringLiteral("pd.objectruanganlastfk"), idRuangan) +
           optionalId(q, QStringLiteral("pg2.id"), idKasir);
}

void fillTransactionTexts(platform::report::Report& report, const QString& printedBy, const QString& tglAwal,
                          const QString& tglAkhir) {
    fillLetterhead(report);
    report.SetText(QStringLiteral("txtDicetakOleh"), printedBy);
    report.SetText(QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir));
}

} // namespace revenue_reports
