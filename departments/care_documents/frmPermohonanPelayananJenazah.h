#pragma once
// The family's request for body-care services of a deceased patient: the letter, the patient and the stay,
// the person responsible, the services asked for and the five officers.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmPermohonanPelayananJenazah : public report_window::ReportForm {
    Q_OBJECT
public:
    frmPermohonanPelayananJenazah();

    // strNoregistrasi: the letter's norec. strIdPegawai is not used by the letter.
    void Cetak(QString& strNoregistrasi, QString& strIdPegawai, QString& view);
};
