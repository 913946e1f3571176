#pragma once
// The covering letter of a posting's guarantor invoice: the amount owed, its
// stamp duty, the grand total and its words, to the guarantor.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanTagihanPenjaminSurat : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanTagihanPenjaminSurat();

    // Only noPosting and view are read. A posting without verified guarantor
    // bills prints nothing.
    void CetakLaporanTagihanPenjaminSurat(QString& idKasir, QString& noPosting, QString& namaPrinted,
                                          QString& view);
};
