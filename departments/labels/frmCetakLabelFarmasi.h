#pragma once
// The standard drug label on Cr_cetakLabelObatE: one label per ready-made
// line of a prescription and one per compounded mixture and usage
// instruction, for the whole prescription or for a checklist of products.
// Both methods always print on "LabelFarmasi"; `view` and `User` are not read.
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasi : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasi();

    void CetakLabelFarmasi(QString& norec, QString& view);
    void CetakLabelFarmasiCeklis(QString& norec, QString& ProdukFk, QString& view, QString& User);
};
