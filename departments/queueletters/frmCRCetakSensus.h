#pragma once
// The patient census: the visits of the registrations made in a period whose
// patient is still in care, to the minute, narrowed to a room, a department
// and a patient group when those are given. The printer list is preselected
// with the printer of "PasienDaftar"; a direct print goes to "Sensus".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakSensus : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakSensus();

    // tglAwal, tglAkhir: the period (date or date and time texts); the three
    // ids: empty for all; strIdPegawai: the employee printed as the user who
    // prints; view: exactly "false" prints at once, anything else previews.
    // A period that is no date prints nothing; an empty census prints.
    void CetakSensus(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan, QString& strIdDepartement,
                     QString& strIdKelompokPasien, QString& strIdPegawai, QString& view);
};
