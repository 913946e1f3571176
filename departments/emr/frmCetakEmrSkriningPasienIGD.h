#pragma once
// The patient screening form of the emergency department (form 210072).
#include "departments/emr/EmrForms.h"

class frmCetakEmrSkriningPasienIGD : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrSkriningPasienIGD();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
