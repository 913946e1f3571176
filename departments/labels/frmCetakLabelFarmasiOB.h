#pragma once
// The labels of an over-the-counter sale: the normal label on
// Cr_cetakLabelFarmasi, printed at once on "LabelFarmasi", and the small
// label on Cr_cetakLabelKecil, always shown in the preview first. `view` is
// read by neither.
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasiOB : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiOB();

    void CetakLabelFarmasiOB(QString& norec, QString& view);
    void CetakLabelFarmasiOBKecil(QString& norec, QString& view);
};
