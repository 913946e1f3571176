#pragma once
// What the cashier receipt reports share: one row shape (tunai, nontunai,
// noregistrasi, tglsbm, nocm, namapasien, kelompokpasien, namaruangan,
// namalengkap, kasir, totaldibayar, hutangPenjamin, totalharusdibayar,
// namaLogin), one filter scheme (cashier, department, room) and the two
// queries that deliver the rows: per receipt, and per visit unit.
//
// Every total of these lists counts a receipt, a payment part and a bill
// once: a row carries its own payment part (PaymentParts.h), and a bill's
// own amounts stand on its first listed row only.
#include "departments/revenue_reports/PaymentParts.h"
#include "departments/revenue_reports/RevenueReports.h"

#include <QString>

namespace revenue_reports {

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
