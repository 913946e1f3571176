#pragma once
// The surgery report (form 210029): the header of the registration noreg, which must be the patient nocm's.
#include "departments/emr/EmrForms.h"

class frmCetakLaporanOperasi : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakLaporanOperasi();
    void Cetak(QString& nocm, QString& emr, QString& noreg, QString& view);
};
