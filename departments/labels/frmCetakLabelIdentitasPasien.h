#pragma once
// The identity label of a prescription's patient: always printed; `view`
// and `User` are not read.
#include "departments/labels/IdentityLabels.h"

class frmCetakLabelIdentitasPasien : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelIdentitasPasien();

    void CetakLabel(QString& norec, QString& view, QString& User);
};
