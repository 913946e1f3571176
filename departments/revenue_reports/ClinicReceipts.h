#pragma once
// What the registration-and-consultation and the clinic-procedure receipt
// reports share: the cashier list, the names it prints, and the product sets.
#include "departments/revenue_reports/RevenueReports.h"

#include <QString>

namespace revenue_reports {

inline constexpr int kRegistrationFee = 33625;
// The consultation fees, as SQL text of a fixed list.
inline const QString kConsultationFees = QStringLiteral(
    "(28343, 30111, 30110, 30168, 30650, 31206, 31207, 32361, 32362, 33630, 30151, 5001885, 1002121482)");
// The registration fee and the consultation fees: left out of the procedures.
inline const QString kNotProcedures = QStringLiteral(
    "(33625, 28343, 30111, 30110, 30168, 30650, 31206, 31207, 32361, 32362, 33630, 30151, 5001885, 1002121482)");

// " AND <column> = ANY($n::integer[])" of the comma-separated ids; "" when empty.
QString cashierListCondition(QueryParams& q, const QString& column, const QString& idPegawai);

// " " followed by the names of the listed employees, separated by ", ",
// read through OpenRs2 in the database's order; "" when the list is empty.
QString cashierNamesText(const QString& idPegawai);

} // namespace revenue_reports
