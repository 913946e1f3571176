#pragma once
// The parenteral-nutrition label on Cr_cetakLabelFarmasiTPN: one label per line of a prescription.
#include "departments/labels/ProductLineLabels.h"

class frmCetakLabelFarmasiTPN : public labels::ProductLineLabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiTPN();

    // view: exactly "false" prints on "LabelFarmasi", anything else previews.
    void CetakLabelFarmasi(QString& norec, QString& view);
};
