#pragma once
// The paid service lines of a period summed per registration and visited room,
// then the receipts of bills without a registration, under the letterhead.
// A failing step is skipped and the next one runs.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPenerimaanKasirApd : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPenerimaanKasirApd();

    // idKasir is printed as sent; idDokter is accepted and not used.
    void Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idPegawai, QString& idDept,
            QString& idRuangan, QString& idDokter, QString& view);
};
