/*
 * Exposes the drug sales window; DrugSalesWindow does the printing, and the two entry points
 * differ only in the flag they pass to print.
 */
#include "departments/pharmacy/reports/frmPenjualanObatDetail.h"

#include "departments/pharmacy/reports/PeriodReport.h"

// Drugs and kHalvenor are fixed here for every print of this window.
frmPenjualanObatDetail::frmPenjualanObatDetail()
    : DrugSalesWindow(pharmacy::reports::ProductKinds::Drugs, pharmacy::reports::kHalvenor) {}

void frmPenjualanObatDetail::Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                   QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                   QString& view) {
    // false: the line-by-line detail.
    print(false, namaPrinted, tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai, view);
}

void frmPenjualanObatDetail::cetakRekap(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                        QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                        QString& view) {
    // true: the recap.
    print(true, namaPrinted, tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai, view);
}
