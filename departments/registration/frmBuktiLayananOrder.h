#pragma once
// The service slip of a support-unit order (laboratory, radiology, ...): the
// ordered services with their prices, the patient, the ordering room, the
// destination unit and the doctors, on the room service slip's template.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmBuktiLayananOrder : public report_window::ReportForm {
    Q_OBJECT
public:
    frmBuktiLayananOrder();

    // strNorec: the order number (strukorder_t.noorder); strIdPegawai: the
    // officer's pegawai_m.id. Printer "BuktiLayananRuangan".
    void Cetak(QString& strNorec, QString& strIdPegawai, QString& view);
};
