#pragma once
// The BPJS census: every visit registered on the days of a period, in care
// or discharged, with its class, doctors, guarantor and address, narrowed to
// a room, a department and a patient group when those are given. The printer
// list is preselected with, and a direct print goes to, the printer of
// "SensusBPJS".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakSensusBPJS : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakSensusBPJS();

    // As frmCRCetakSensus::CetakSensus; the period counts whole days.
    void CetakSensusBPJS(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                         QString& strIdDepartement, QString& strIdKelompokPasien, QString& strIdPegawai,
                         QString& view);
};
