#pragma once
// Registrations for the inpatient bill, the recaps and the patient bill, on
// top of the shared bill fixture, and the two further printers they print on.
#include "tests/departments/billdetails/BillTestSupport.h"

#include <map>

namespace recaptest {

inline const QString kRekapPrinter = QStringLiteral("Rekap-Epson");     // RincianBiayaRekap
inline const QString kBillingPrinter = QStringLiteral("Kasir-Billing"); // Billing

// Inpatient bills.
inline const QString kStay = QStringLiteral("2403100001");        // two rooms, drugs, receivables, no partner
inline const QString kPartnerStay = QStringLiteral("2403100002"); // partner total 250000, no drugs
inline const QString kHalfTwo = QStringLiteral("2403100003");     // one line of 2.5
inline const QString kHalfThree = QStringLiteral("2403100004");   // one line of 3.5
// Recap by cost component.
inline const QString kComponents = QStringLiteral("2403100011"); // price components, rooms, departments
inline const QString kTotal567 = QStringLiteral("2403100012");
inline const QString kTotalMinus250 = QStringLiteral("2403100013");
// Service cost recap and billing recap.
inline const QString kRecapNoSepRow = QStringLiteral("2403100021"); // no insurance use, deposit, discounts
inline const QString kRecapGroupOne = QStringLiteral("2403100022"); // insurance use of group 1
inline const QString kRecapNullSep = QStringLiteral("2403100023");  // group 4, SEP number null
inline const QString kRecapFraction = QStringLiteral("2403100024"); // total 2500.5
// Patient bill.
inline const QString kPatientBill = QStringLiteral("2403100031"); // services with and without discount
inline const QString kNoServices = QStringLiteral("2403100032");  // nothing charged
inline const QString kZeroBill = QStringLiteral("2403100033"); // total 0, no partner, no discharge, no room
inline const QString kNegativeBill = QStringLiteral("2403100034"); // a discount above the price

using testsupport::department::expectTexts;
using testsupport::department::Texts;

class RecapTest : public billtest::BillTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // One direct print as the cashier router calls it: the document of the
    // one job it sent (a copy: the next print clears the recorder).
    template <class Window, class Method>
    platform::document::RenderedDocument print(Method method, const QString& noreg,
                                               const QString& nostruk = {},
                                               const QString& user = QStringLiteral("kasir01")) {
        recorder.clear();
        call<Window>(method, noreg, nostruk, user, QStringLiteral("false"));
        return printed();
    }
};

} // namespace recaptest
