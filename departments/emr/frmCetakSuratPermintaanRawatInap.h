#pragma once
// The inpatient admission request letter (form 224), its items placed by order number.
#include "departments/emr/EmrForms.h"

class frmCetakSuratPermintaanRawatInap : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakSuratPermintaanRawatInap();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
