/*
 * Declares the print window; Cetak takes nocm, emr and view by reference.
 */
#pragma once
// The outpatient medical assessment (form 227).
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenMedisRaJal : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenMedisRaJal();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
