#pragma once
// The body hand-over letter of one registration: the patient, the time of death, the ward and mortuary
// officers and the person who receives the body.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakSuratSerahTerimaJenazah : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakSuratSerahTerimaJenazah();

    // strNoregistrasi: the registration number. strUser is not printed.
    void Cetak(QString& strNoregistrasi, QString& strUser, QString& view);
};
