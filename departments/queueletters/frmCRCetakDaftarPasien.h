#pragma once
// The registered-patients register: the visits of the registrations made on
// the days of a period that were not cancelled, under the letterhead, with
// the period, the patient type and the user who prints. The printer list is
// preselected with, and a direct print goes to, the printer of "PasienDaftar".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakDaftarPasien : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakDaftarPasien();

    // As frmCRCetakSensus::CetakSensus; the period counts whole days and a
    // registration without a patient group is listed unless a group is given.
    void CetakPasienDaftar(QString& tglAwal, QString& tglAkhir, QString& strIdRuangan,
                           QString& strIdDepartement, QString& strIdKelompokPasien, QString& strIdPegawai,
                           QString& view);
};
