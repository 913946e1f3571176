#pragma once
// Per visited room, the registration fees (their number and sum) and the
// consultation fees the cashiers received in a period, for patients outside
// the BPJS group. No error handler.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanPenerimaanPendaftaranKonsul : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPenerimaanPendaftaranKonsul();

    // idPegawai: comma-separated cashier ids, empty for all (and no names).
    void Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idPegawai, QString& idDept,
               QString& view);
};
