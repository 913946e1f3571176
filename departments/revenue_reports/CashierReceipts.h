#pragma once
// What the cashier receipt reports share: one row shape (tunai, nontunai,
// noregistrasi, tglsbm, nocm, namapasien, kelompokpasien, namaruangan,
// namalengkap, kasir, totaldibayar, hutangPenjamin, totalharusdibayar,
// namaLogin), one filter scheme (cashier, department, room) and the two
// queries that deliver the rows: per receipt, and per visit unit.
//
// The cash and non-cash columns take each payment-method row's own amount:
// a receipt paid partly in cash and partly by card gives two rows whose
// parts add up to what was received, not the receipt's whole amount twice.
// A payment-method row without an amount of its own (a single-method
// receipt written before parts were recorded) carries the receipt's amount.
#include "departments/revenue_reports/RevenueReports.h"

#include <QString>

namespace revenue_reports {

// The amount of one payment-method row of a receipt (aliases sbm, sbmc, cb).
inline const QString kPaymentPart = QStringLiteral("coalesce(sbmc.totaldibayar, sbm.totaldibayar)");
// tunai and nontunai of a receipt row: its part by method 1 (cash) or above.
inline const QString kCashColumns = QStringLiteral(
    "CASE WHEN cb.id = 1 THEN coalesce(sbmc.totaldibayar, sbm.totaldibayar) ELSE 0 END AS tunai, "
    "CASE WHEN cb.id > 1 THEN coalesce(sbmc.totaldibayar, sbm.totaldibayar) ELSE 0 END AS nontunai");

// The request's filters; an empty value adds no condition.
struct ReceiptFilters {
    QString idPegawai; // the receiving employee, pg2.id
    QString idDept;    // the department of the row's room, ru.objectdepartemenfk
    QString idRuangan; // the registration's last room, pd.objectruanganlastfk
};

// Every receipt of the period with its bill (sbm.tglsbm, both ends inclusive,
// a bare end date to the end of its day), one row per payment-method row,
// ordered by registration number, receipts without a registration last.
QString receiptRowsSql(QueryParams& q, const QString& tglAwal, const QString& tglAkhir, const ReceiptFilters& f);

// The paid service lines summed per registration and visited room under the
// bill's last receipt, followed by the receipts of bills without a
// registration (narrowed by the cashier only).
QString visitUnitRowsSql(QueryParams& q, const QString& tglAwal, const QString& tglAkhir, const ReceiptFilters& f);

} // namespace revenue_reports
