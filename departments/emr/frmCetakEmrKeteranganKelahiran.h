#pragma once
// The birth statement (form 210246). norecapd is accepted and not read.
#include "departments/emr/EmrForms.h"

class frmCetakEmrKeteranganKelahiran : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrKeteranganKelahiran();
    void Cetak(QString& nocm, QString& norecapd, QString& emr, QString& view);
};
