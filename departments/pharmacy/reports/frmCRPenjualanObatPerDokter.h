#pragma once
// The drugs dispensed on the prescriptions of a period, with the prescribing
// doctor and the patient, on crPenjualanObatPerDokter.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRPenjualanObatPerDokter : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRPenjualanObatPerDokter();

    // idPegawai the prescriber, idRuangan the dispensing room,
    // idKelompokPasien the registration's patient group; empty values filter
    // nothing. view: exactly "false" prints.
    void CetakPenjualanObatPerDokter(QString& namaPrinted, QString& tglAwal, QString& tglAkhir,
                                     QString& idRuangan, QString& idKelompokPasien, QString& idPegawai,
                                     QString& view);
};
