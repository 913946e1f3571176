#pragma once
// The receipts of a period on the older layout, without room and doctor, under
// the hospital letterhead.
// A failing step is skipped and the next one runs.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaanKasirLama : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasirLama();

    // idKasir is printed as sent; idDokter is accepted and not used.
    void CetakLaporanPenerimaanKasirLama(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idPegawai, QString& idDept,
            QString& idRuangan, QString& idDokter, QString& view);
};
