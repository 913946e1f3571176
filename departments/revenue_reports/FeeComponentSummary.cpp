/*
 * Sums the medical and paramedic fee amounts, separately for weekday-morning registrations, and
 * derives each component's share, tax and amount received only when result() is called.
 */
#include "departments/revenue_reports/FeeComponentSummary.h"

namespace revenue_reports {

bool inWeekdayMorning(const QDateTime& registered) {
    if (!registered.isValid()) return false;
    // Qt numbers Monday 1 to Sunday 7, so 6 and 7 leave out Saturday and Sunday.
    if (registered.date().dayOfWeek() >= 6) return false;
    const QTime time = registered.time();
    return time > QTime(7, 0, 0) && time < QTime(13, 0, 0);
}

void FeeComponentSummary::add(int component, const QDateTime& registered, const QVariant& amount) {
    const double value = amount.isNull() ? 0.0 : amount.toDouble();
    const bool morning = inWeekdayMorning(registered);
    if (component == kMedicalFeeComponent) {
        medical_ += value;
        if (morning) medicalMorning_ += value;
    } else if (component == kParamedicFeeComponent) {
        paramedic_ += value;
        if (morning) paramedicMorning_ += value;
    }
}

namespace {
FeeShare shareOf(double fee, double morning) {
    FeeShare share;
    share.fee = fee;
    // Fee 1,000,000 with 400,000 from mornings gives a morning share of 40,000, tax 75,000 and
    // 925,000 received; the tax is taken on the whole fee.
    share.morningShare = morning * 10 / 100;
    share.tax = fee * 7.5 / 100;
    share.received = fee - share.tax;
    return share;
}
} // namespace

FeeSummary FeeComponentSummary::result() const {
    return {shareOf(medical_, medicalMorning_), shareOf(paramedic_, paramedicMorning_)};
}

double nonCashShare(double nonCashTotal) {
    return nonCashTotal * 3 / 100;
}

} // namespace revenue_reports
