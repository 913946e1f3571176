#pragma once
// The cost detail of every medicine dispensed to one registration, on
// cr_RincianBiayaResep_5: the lines of all its prescriptions not pending
// as a bill, each with its prescription's claim status.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakBuktiLayananFarmasiAll : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakBuktiLayananFarmasiAll();

    // strNores: the registration number. view: exactly "false" prints on the
    // printer of "CetakRincianObat", anything else previews. strUser: the
    // printed-by name. counterId: not read.
    void cetakStrukResepAll(QString& strNores, QString& view, QString& strUser, QString& counterId);
};
