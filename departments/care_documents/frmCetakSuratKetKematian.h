#pragma once
// The death certificate of one registration: the patient, the day, date and time of death, the cause and the
// examining doctor.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakSuratKetKematian : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakSuratKetKematian();

    // strNoregistrasi: the registration number. strIdPegawai and strUser are not printed.
    void Cetak(QString& strNoregistrasi, QString& strIdPegawai, QString& strUser, QString& view);
};
