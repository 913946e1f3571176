#pragma once
// The BPJS control-visit letter: the doctor's letter for a follow-up visit,
// printed from the letter record the hospital system wrote. A preview's
// print button refuses an empty printer choice; a direct print goes to the
// printer of "SuratKontrolBpjs".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmSuratKontrolBpjs : public report_window::ReportForm {
    Q_OBJECT
public:
    frmSuratKontrolBpjs();

    // strNorec: suratketerangan_t.norec; strIdPegawai is not read; view:
    // exactly "false" prints at once, anything else previews. A letter whose
    // record, visit, patient, doctor or sex is missing prints nothing.
    void Cetak(QString& strNorec, QString& strIdPegawai, QString& view);
};
