#pragma once
// Per visited room, the quantity and sum of the procedures and other
// services the cashiers received in a period, and one "Farmasi" row for the
// pharmacy takings. A failing step is skipped and the next one runs.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmLaporanPenerimaanTindakanPoli : public report_window::ReportForm {
    Q_OBJECT
public:
    frmLaporanPenerimaanTindakanPoli();

    // idPegawai: comma-separated cashier ids, empty for all; idDept narrows
    // the rooms' procedures only, never the pharmacy row.
    void Cetak(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idPegawai, QString& idDept,
               QString& view);
};
