#pragma once
// The drug sales of a period, detail or recap: every product but the consumables.
#include "departments/pharmacy/reports/DrugSalesWindow.h"

class frmPenjualanObatDetail : public pharmacy::reports::DrugSalesWindow {
    Q_OBJECT
public:
    frmPenjualanObatDetail();

    // The lines (detail) or their sums per product and price (recap).
    void Cetak(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
               QString& idKelompokPasien, QString& idPegawai, QString& view);
    void cetakRekap(QString& namaPrinted, QString& tglAwal, QString& tglAkhir, QString& idRuangan,
                    QString& idKelompokPasien, QString& idPegawai, QString& view);
};
