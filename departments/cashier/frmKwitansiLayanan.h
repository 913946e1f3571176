#pragma once
// The service receipt of one payment: the lines the back end prepared for
// it, the payment's cashier, amount tendered and change, and the total raised
// to the next hundred.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmKwitansiLayanan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmKwitansiLayanan();

    // strNorec: the norec of the payment (strukbuktipenerimaan_t), which also
    // keys its prepared lines. strIdPegawai: the operator, printed in upper
    // case. strKeterangan and strKembalian are accepted and not read.
    void Cetak(QString& strNorec, QString& strKeterangan, QString& strIdPegawai, QString& strKembalian,
               QString& view);
};
