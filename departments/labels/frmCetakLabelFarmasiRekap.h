#pragma once
// The recap drug labels by dosing time on Cr_cetakLabelRekap: one label per
// distinct line to be taken at the chosen time ("Pagi", "Siang", "Sore",
// "Malam", or "-" for every line). The whole prescription always prints on
// "RekapLabelFarmasi"; the checklist follows the view rule on
// "RekapLabelFarmasiBiru".
#include "departments/labels/LabelWindow.h"

class frmCetakLabelFarmasiRekap : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelFarmasiRekap();

    void CetakLabelFarmasi(QString& norec, QString& waktuMinum, QString& view);
    void CetakLabelFarmasiRekapCeklis(QString& norec, QString& ProdukFk, QString& waktuMinum, QString& view,
                                      QString& User);
};
