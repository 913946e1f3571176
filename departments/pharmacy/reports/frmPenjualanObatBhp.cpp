/*
 * Exposes the consumables' sales window; DrugSalesWindow does the printing, and the two entry
 * points differ only in the flag passed to print.
 */
#include "departments/pharmacy/reports/frmPenjualanObatBhp.h"

#include "departments/pharmacy/reports/PeriodReport.h"

// Consumables and kHalvenor are fixed here for every print of this window.
frmPenjualanObatBhp::frmPenjualanObatBhp()
    : DrugSalesWindow(pharmacy::reports::ProductKinds::Consumables, pharmacy::reports::kHalvenor) {}

void frmPenjualanObatBhp::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                                QString& idKelompokPasien, QString& idPegawai, QString& view) {
    // false: the line-by-line detail.
    print(false, namaPrinted, tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai, view);
}

void frmPenjualanObatBhp::cetakRekap(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                     QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                     QString& view) {
    // true: the recap.
    print(true, namaPrinted, tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai, view);
}
