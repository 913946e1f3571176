#pragma once
// The emergency initial medical assessment (form 146), items split over two sections.
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenAwalMedisIGD : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenAwalMedisIGD();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
