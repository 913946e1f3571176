#pragma once
// The emergency triage and assessment sheet (form 21045).
#include "departments/emr/EmrForms.h"

class frmCetakEmrTriasePengkajianIGD : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrTriasePengkajianIGD();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
