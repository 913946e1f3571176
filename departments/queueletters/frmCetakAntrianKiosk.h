#pragma once
// The kiosk queue ticket, from the template Cr_cetakLabel_2: the hospital
// name, the entry's reservation time, queue number, category, room and the
// waiting count. Always printed at once, on the printer of "CetakAntrian";
// the window is never shown by its print method.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakAntrianKiosk : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakAntrianKiosk();

    // norec: antrianpasienregistrasi_t.norec. An entry that does not exist
    // prints nothing; one without a reservation time prints an empty time.
    void CETAK_ANTRIAN(QString& norec);
};
