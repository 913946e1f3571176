#pragma once
// The inpatient initial medical assessment (form 21073), items split over two sections.
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenAwalMedisRanap : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenAwalMedisRanap();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
