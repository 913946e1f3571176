#pragma once
// The guarantor records of the company patients' bills (patient group 5)
// dated in a period. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanPenerimaanKasirPerusahaan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPenerimaanKasirPerusahaan();

    // idPegawai is the registration's doctor and idRuangan its last room;
    // idDokter is accepted and not used.
    void CetakLaporanPenerimaanKasirPerusahaan(QString& idKasir, QString& tglAwal, QString& tglAkhir,
                                               QString& idPegawai, QString& idRuangan, QString& idDokter,
                                               QString& view);
};
