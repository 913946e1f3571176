#pragma once
// The patient screening form of the clinics (form 21028).
#include "departments/emr/EmrForms.h"

class frmCetakEmrSkriningPasien : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrSkriningPasien();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
