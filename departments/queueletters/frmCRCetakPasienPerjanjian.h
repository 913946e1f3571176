#pragma once
// The appointment letter: number, date, time, clinic and doctor of an
// appointment, for one record or the patient's most recently entered one.
// The printer list is preselected with the printer of "Kwitansi"; a direct
// print goes to the printer of "Perjanjian".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRCetakPasienPerjanjian : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRCetakPasienPerjanjian();

    // strNorec: pasienperjanjian_t.norec; strIdPegawai is printed as given;
    // view: exactly "false" prints at once, anything else previews. An
    // appointment whose patient, doctor or clinic is missing prints nothing.
    void CetakPerjanjian(QString& strNorec, QString& strIdPegawai, QString& view);
    // strpasienID: pasien_m.id; the appointment entered last.
    void CetakPerjanjianbypasienID(QString& strpasienID, QString& strIdPegawai, QString& view);

private:
    void printAppointment(const QString& filter, const QString& key, const QString& strIdPegawai,
                          const QString& view);
};
