#pragma once
// The receipts of a period with the value of the billed services split into
// ticket, consultation, procedures, laboratory, radiology and pharmacy, and
// of non-service sales into accommodation, pharmacy, laundry and mortuary.
// No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmPenerimaanPertransaksiDetail : public report_window::ReportForm {
    Q_OBJECT
public:
    frmPenerimaanPertransaksiDetail();

    void Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idRuangan, QString& idDokter,
               QString& view, QString& strIdPegawai);
};
