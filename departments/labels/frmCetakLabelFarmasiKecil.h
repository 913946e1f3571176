#pragma once
// The small drug labels of a prescription on Cr_cetakLabelKecil: one label
// per distinct dispensed line with a stock batch in the prescription's room,
// the fee left out, for the whole prescription or its checklist. Both follow
// the view rule on "LabelFarmasi".
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasiKecil : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiKecil();

    void CetakLabelFarmasi(QString& norec, QString& view);
    void CetakLabelKecilCeklis(QString& norec, QString& ProdukFk, QString& view, QString& User);
};
