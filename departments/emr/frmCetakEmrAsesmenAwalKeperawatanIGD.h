#pragma once
// The emergency initial nursing assessment (form 149).
#include "departments/emr/EmrForms.h"

class frmCetakEmrAsesmenAwalKeperawatanIGD : public emr::FilledWindow {
    Q_OBJECT
public:
    frmCetakEmrAsesmenAwalKeperawatanIGD();
    void Cetak(QString& nocm, QString& emr, QString& view);
};
