#pragma once
// The older prescription receipt, on cr_RincianBiayaResep_2: a dispensed
// prescription, or an over-the-counter sale (key "NonLayanan<norec>"), every
// line of it, with the header texts of its first line.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakFarmasiApotik : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakFarmasiApotik();

    // strNores: the prescription's norec, or "NonLayanan" and a sale's norec.
    // view: exactly "false" prints on the printer of "CetakResep", anything
    // else previews. strUser: the printed-by name. Any failure ends the
    // method without a message.
    void cetakStrukResep(QString& strNores, QString& view, QString& strUser);
};
