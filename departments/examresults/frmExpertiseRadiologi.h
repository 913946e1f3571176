#pragma once
// The radiology findings letter of one or more service lines, on
// Cr_cetakExpertiseRadiologi: the letterhead, the patient, and one findings
// text that gathers, for each examination, a sentence naming it and its
// written result; the doctor of the results and who printed it.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmExpertiseRadiologi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmExpertiseRadiologi();

    // strNorec: the service lines' keys, "'k1','k2'" and one more character
    // after the last. User: printed as is under "printed by". view: exactly
    // "false" prints on the printer of "ExpertiseRadiologi", anything else
    // previews. Keys without a written result print nothing: "Data tidak
    // ditemukan".
    void Cetak(QString& strNorec, QString& User, QString& view);
};
