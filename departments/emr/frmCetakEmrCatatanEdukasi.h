/*
 * Declares the window whose Cetak prints that form from nocm, emr and view.
 */
#pragma once
// The education record (form 21050).
#include "departments/emr/EmrForms.h"

class frmCetakEmrCatatanEdukasi : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrCatatanEdukasi();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
