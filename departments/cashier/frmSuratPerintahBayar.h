#pragma once
// The payment order: what the patient, or the buyer of an over-the-counter
// sale, is to pay at the cashier, one line per service group, with the total
// raised to the next hundred.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmSuratPerintahBayar : public report_window::ReportForm {
    Q_OBJECT
public:
    frmSuratPerintahBayar();

    // jenisLayanan "LAYANAN": strNoStruk is a bill number; "RESEP": a
    // registration number (its prescriptions); anything else: the norec of an
    // over-the-counter sale. strIdPegawai: the operator, printed as given.
    void Cetak(QString& strNoStruk, QString& jenisLayanan, QString& strIdPegawai, QString& view);
};
