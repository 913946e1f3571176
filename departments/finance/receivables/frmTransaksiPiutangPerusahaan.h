#pragma once
// The receivable transactions of guarantor companies: every invoice line
// posted in a period, with its visit, patient group, company and balance.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmTransaksiPiutangPerusahaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmTransaksiPiutangPerusahaan();

    // KelompokPasien a patient group id, idPerusahaan a company id; each
    // empty for all.
    void cetakTgl(QString& tglAwal, QString& tglAkhir, QString& KelompokPasien, QString& idPerusahaan,
                  QString& namaPrinted, QString& view);
};
