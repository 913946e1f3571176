#pragma once
// The blue recap drug labels of a prescription's checklist on
// Cr_cetakLabelRekapBiru: ready-made and mixture lines alike, the fee left
// out, with the patient's sex and the four dosing times. View rule on
// "RekapLabelFarmasiBiru"; the printer list shows that of "LabelFarmasi".
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasiBiru : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiBiru();

    void CetakLabelFarmasiBiruCeklis(QString& norec, QString& ProdukFk, QString& view, QString& User);
};
