#pragma once
// The over-the-counter sales of a period item by item, on
// crDetailPengeluaranObatBebas2.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPenjualanObatBebas : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPenjualanObatBebas();

    // Every "OB" sale of the period; idPegawai the responsible staff member,
    // idRuangan the sale room; idKelompokPasien is not read. A non-empty
    // karyawan selects the sales marked "Karyawan" when it is exactly that
    // word, else those marked "Poli Karyawan". view: exactly "false" prints.
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& karyawan, QString& view);
};
