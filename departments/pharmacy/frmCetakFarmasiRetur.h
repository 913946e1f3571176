#pragma once
// The receipt of one pharmacy return (drugs of a dispensed prescription or
// of a sale that came back), on cr_RincianRetur. Called by the counter
// router and by the logistics router.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakFarmasiRetur : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakFarmasiRetur();

    // strNores: the return's norec. view: exactly "false" prints on the
    // printer of "CetakResep", anything else previews. strUser: the
    // printed-by name.
    void cetakStrukRetur(QString& strNores, QString& view, QString& strUser);
};
