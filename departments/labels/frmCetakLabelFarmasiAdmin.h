#pragma once
// The admin label on Cr_cetakLabelFarmasiAdmin: one label per line of a prescription.
#include "departments/labels/ProductLineLabels.h"

class frmCetakLabelFarmasiAdmin : public labels::ProductLineLabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiAdmin();

    // view: exactly "false" prints on "LabelFarmasi", anything else previews.
    void CetakLabelFarmasi(QString& norec, QString& view);
};
