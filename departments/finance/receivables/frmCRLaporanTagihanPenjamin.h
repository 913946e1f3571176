#pragma once
// The invoice listing of a posting: every service line of the posting's
// verified guarantor bills, split into ticket, card, consultation,
// procedures, prescriptions and discount, with the total, the stamp duty, the
// grand total and its words at the foot.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanTagihanPenjamin : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanTagihanPenjamin();

    // idKasir is accepted and not read. A posting number that names no
    // posting prints nothing; a posting without verified bills prints an
    // empty listing.
    void CetakLaporanTagihanPenjamin(QString& idKasir, QString& noPosting, QString& namaPrinted,
                                     QString& view);
};
