#pragma once
// The consumables' sales of a period, detail or recap: products of detail kind 1518 or 1519.
#include "departments/pharmacy/reports/DrugSalesWindow.h"

class frmPenjualanObatBhp : public pharmacy::reports::DrugSalesWindow {
    Q_OBJECT
public:
    frmPenjualanObatBhp();

    // The lines (detail) or their sums per product and price (recap).
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& view);
    void cetakRekap(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                    QString& idKelompokPasien, QString& idPegawai, QString& view);
};
