#pragma once
// The posted-journal summary: one row per ledger account of a journal the
// accounting has posted, with its debit and credit sums.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanJurnalRev : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanJurnalRev();

    // noJurnal the internal journal number; tglAwal only printed; tglAkhir
    // not read; deskripsi the title, noPosted the posting number printed.
    void CetakLaporanJurnal(QString& noJurnal, QString& tglAwal, QString& tglAkhir, QString& deskripsi,
                            QString& noPosted, QString& namaPrinted, QString& view);
};
