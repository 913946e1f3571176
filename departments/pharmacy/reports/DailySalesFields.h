#pragma once
// The 23 fields of crPenjualanHarianFarmasi, the template three windows of
// the pharmacy's sales reports share: each print method binds them to the
// columns of its own query, or leaves one as the template has it.
#include "platform/report/Report.h"

namespace pharmacy::reports {

// The column of each field; nullptr leaves the field unbound.
struct DailySalesColumns {
    const char* date;
    const char* number;
    const char* visitRoom;
    const char* patientGroup;
    const char* registration;
    const char* patient;
    const char* gender;
    const char* staff;
    const char* quantity;
    const char* amount;
    const char* discount;
    const char* fee;
    const char* tax;
    const char* quantity2;
    const char* amount2;
    const char* discount2;
    const char* fee2;
    const char* tax2;
    const char* paidStatus;
    const char* cashier;
    const char* lineNumber;
    const char* pharmacyRoom;
    const char* key;
};

// The columns most of the sales queries name; a window copies it and states
// the fields its own query names otherwise.
inline constexpr DailySalesColumns kSalesLineColumns = {
    .date = "tglresep",         .number = "noresep",        .visitRoom = "namaruangan",
    .patientGroup = "kelompokpasien", .registration = "noregistrasi", .patient = "namapasien",
    .gender = "jeniskelamin",   .staff = "namalengkap",     .quantity = "jumlah",
    .amount = "subtotal",       .discount = "diskontotal",  .fee = "jasa",
    .tax = "ppn",               .quantity2 = "jumlah",      .amount2 = "subtotal",
    .discount2 = "diskontotal", .fee2 = "jasa",             .tax2 = "ppn",
    .paidStatus = "statuspaid", .cashier = "namakasir",     .lineNumber = "rke",
    .pharmacyRoom = "ruanganapotik", .key = "norec",
};

void bindDailySales(platform::report::Report& report, const DailySalesColumns& columns);

} // namespace pharmacy::reports
