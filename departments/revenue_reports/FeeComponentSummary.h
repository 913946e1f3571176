#pragma once
// The fee-component summary of the cash-receipt, revenue and per-doctor
// reports: the medical fee (price component 35) and the paramedic fee
// (component 25) of a period, the ten-per-cent share of the fees of
// registrations made on a weekday morning, the 7.5 % tax and what is left
// after it. Pure arithmetic over the component rows the reports read.
#include <QDateTime>
#include <QVariant>

namespace revenue_reports {

inline constexpr int kMedicalFeeComponent = 35;
inline constexpr int kParamedicFeeComponent = 25;

// Monday to Friday, strictly after 07:00:00 and strictly before 13:00:00 of
// its own day. A registration without a time is outside.
bool inWeekdayMorning(const QDateTime& registered);

struct FeeShare {
    double fee = 0;          // the sum of the component's amounts
    double morningShare = 0; // 10 % of the amounts of weekday-morning registrations
    double tax = 0;          // 7.5 % of the fee
    double received = 0;     // the fee less its tax
};

struct FeeSummary {
    FeeShare medical;
    FeeShare paramedic;
};

class FeeComponentSummary {
public:
    // One component row: its registration date-time and its amount (null
    // counts 0). Rows of another component add nothing.
    void add(int component, const QDateTime& registered, const QVariant& amount);
    FeeSummary result() const;

private:
    double medical_ = 0, medicalMorning_ = 0;
    double paramedic_ = 0, paramedicMorning_ = 0;
};

// The non-cash total's 3 %.
double nonCashShare(double nonCashTotal);

} // namespace revenue_reports
