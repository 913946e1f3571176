#pragma once
// The outpatient recap label on Cr_cetakLabelRekapKecil: one small label per
// distinct dispensed line of a prescription, the fee left out, with the
// dosing times, the usage note and the dose line of its own line. Always
// printed on "LabelFarmasi"; `view` is not read.
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasiRajal : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiRajal();

    void CetakLabelFarmasiRekapRajal(QString& norec, QString& view);
};
