#pragma once
// The outpatient child and adolescent mental-health nursing assessment (form 201).
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenKeperawatanJiwaARRaJal : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenKeperawatanJiwaARRaJal();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
