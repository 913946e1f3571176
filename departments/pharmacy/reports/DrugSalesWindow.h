#pragma once
// The drug sales of a period, line by line (crPenjualanObatDetail) or summed
// per product and price (crPenjualanObatRekap). The drugs window and the
// consumables window are one design that differs only in the product kinds
// it reports; each holds both templates, and its buttons act on the one the
// last print call filled.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace pharmacy::reports {

// Which products a window reports, by their detail kind.
enum class ProductKinds {
    Drugs,       // every kind but the consumables 1518 and 1519 (no kind at all included)
    Consumables, // only 1518 and 1519
};

class DrugSalesWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    // The template slots.
    static constexpr int kDetailSlot = 0;
    static constexpr int kRecapSlot = 1;

protected:
    DrugSalesWindow(ProductKinds kinds, const QString& caption);

    // The print methods of both windows: idRuangan the dispensing or sale
    // room, idKelompokPasien the registration's patient group (prescriptions
    // only), idPegawai the prescriber or the responsible staff member; empty
    // values filter nothing. view: exactly "false" prints.
    void print(bool recap, const QString& namaPrinted, const QString& tglAwal, const QString& tglAkhir,
               const QString& idRuangan, const QString& idKelompokPasien, const QString& idPegawai,
               const QString& view);

private:
    ProductKinds kinds_;
};

} // namespace pharmacy::reports
