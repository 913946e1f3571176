#pragma once
// The receipts of a period, one row per receipt and payment-method row, with
// the kind of transaction and the cash and non-cash parts. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaanPertransaksi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanPertransaksi();

    // idKasir, idRuangan, idDokter narrow when given; strIdPegawai is the
    // printed-by name.
    void CetakLaporanPenerimaanPertransaksi(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                            QString& idRuangan, QString& idDokter, QString& view,
                                            QString& strIdPegawai);
};
