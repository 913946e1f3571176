#pragma once
// The record of the care of a deceased patient's body (form 21074), its header from the instance's
// registration.
#include "departments/emr/EmrForms.h"

class frmCetakEmrPemulasaranJenazah : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrPemulasaranJenazah();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
