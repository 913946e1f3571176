#pragma once
// The general-consent statement of one registration: the letterhead, the
// patient's identity and the staff member whose login registered the visit.
// The printer list is preselected with the printer of "LaporanPasienPulang";
// a direct print goes to the printer of "SuratKeteranganMeninggal".
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakSuratKetRajal : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakSuratKetRajal();

    // strNoregistrasi: pasiendaftar_t.noregistrasi; view: exactly "false"
    // prints at once, anything else previews. A number that names no
    // registration prints nothing.
    void Cetak(QString& strNoregistrasi, QString& view);
};
