#pragma once
// The identity label of the buyer of an over-the-counter sale. view:
// exactly "false" prints, anything else previews; `User` is not read.
#include "departments/labels/IdentityLabels.h"

class frmCetakLabelIdentitasPasienOB : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelIdentitasPasienOB();

    void CetakLabel(QString& norec, QString& view, QString& User);
};
