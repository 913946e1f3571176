#pragma once
// The receivable service receipt: every service line of every visit of one
// registration, with no payment behind it.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmKwitansiLayananPiutang : public report_window::ReportForm {
    Q_OBJECT
public:
    frmKwitansiLayananPiutang();

    // strNorec: the registration number. strIdPegawai: the operator, printed
    // in upper case. strKeterangan and strIdRuangan are accepted and not read.
    void Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai, QString& strIdRuangan,
               QString& view);
};
