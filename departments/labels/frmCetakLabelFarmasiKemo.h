#pragma once
// The chemotherapy label on Cr_cetakLabelFarmasiKemo: one label per line of a prescription.
#include "departments/labels/ProductLineLabels.h"

class frmCetakLabelFarmasiKemo : public labels::ProductLineLabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiKemo();

    // view: exactly "false" prints on "LabelFarmasi", anything else previews.
    void CetakLabelFarmasi(QString& norec, QString& view);
};
