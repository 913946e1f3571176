#pragma once
// The prescription receipt of the dispensing counter: the receipt of one
// prescription (or of an over-the-counter sale, key "NonLayanan<norec>") and
// the receipt of a prescription's chronic-medicine lines, on
// cr_RincianBiayaResep_4.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakBuktiLayananFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakBuktiLayananFarmasi();

    // strNores: the prescription's norec, or "NonLayanan" and a sale's norec.
    // view: exactly "false" prints on the printer of "CetakResep", anything
    // else previews. strUser: the printed-by name. counterId: not read.
    void cetakStrukResep(QString& strNores, QString& view, QString& strUser, QString& counterId);
    // The chronic-medicine lines of the prescription strNores.
    void cetakStrukResepOK(QString& strNores, QString& view, QString& strUser, QString& counterId);
};
