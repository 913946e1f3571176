#pragma once
// The pharmacy queue ticket, on Cr_cetakBuktiAntrianFarmasi: the patient's
// registration and the prescription's queue number.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakAntrianFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakAntrianFarmasi();

    // strNorec: the prescription number as it arrives ("\" where it had "/").
    // strNoregis: the registration number. view: exactly "false" prints on
    // the printer of "AntrianFarmasi", anything else previews. A prescription
    // without a queue row prints nothing.
    void cetakBuktiAntrianFarmasi(QString& strNorec, QString& strNoregis, QString& view);
};
