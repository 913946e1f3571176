#pragma once
// What guarantor companies owe for the bills they guarantee: the receivable
// card of a company over all its postings, the postings of a period in
// detail, and the balance per company over a period.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRKartuPiutangPerusahaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRKartuPiutangPerusahaan();

    // The card of one company (every company when idPerusahaan is empty);
    // ID is accepted and not read.
    void Cetak(QString& ID, QString& idPerusahaan, QString& namaPrinted, QString& view);
    // The postings of a period, with the payments of each posted bill.
    void cetakDetailPeriode(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan, QString& noPosting,
                            QString& namaPrinted, QString& view);
    // The balance per company of the postings of a period.
    void cetakRekapSaldo(QString& tglAwal, QString& tglAkhir, QString& idPerusahaan, QString& noPosting,
                         QString& namaPrinted, QString& view);
};
