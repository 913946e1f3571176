#pragma once
// The ambulance service receipt: only the ambulance-tariff lines of one
// registration, on the receivable receipt's template.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmKwitansiLayananNonLayanan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmKwitansiLayananNonLayanan();

    // strNorec: the registration number. strKeterangan, strIdPegawai and
    // strIdRuangan are accepted and not read.
    void Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai, QString& strIdRuangan,
               QString& view);
};
