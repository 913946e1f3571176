#pragma once
// The examination-results sheet of one laboratory visit: its services with
// quantities, prices and totals, the order number, whether each ordered test
// reached the laboratory system, and the total in words. The printer list is
// filled but preselects nothing; the print and setup buttons act only once
// the window printed something; a direct print goes to the printer of
// "cetakHasilPemeriksaan".
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace platform::report {
class FormatContext;
}

class frmCetakHasilPemeriksaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakHasilPemeriksaan();

    // strNores: the visit (antrianpasiendiperiksa_t.norec); view: exactly
    // "false" prints at once, anything else previews; strUser: printed as the
    // user who prints; counterId is not read. A visit without laboratory
    // services prints nothing.
    void cetakHasilPemeriksaan(QString& strNores, QString& view, QString& strUser, QString& counterId);

    // The total section: "# ", the section's total in words, " #".
    static void Section9_Format(platform::report::FormatContext& section);
};
