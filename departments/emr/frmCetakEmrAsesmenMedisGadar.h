#pragma once
// The emergency medical assessment (forms 146 and 160): most items by id into marks and texts of their own.
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenMedisGadar : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenMedisGadar();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
