#pragma once
// The blood-collection note of one pengambilandarah_t record, on
// crNotaPengambilanDarah: what was collected and how much, when, by whom, the
// blood-service officer, the staff member who recorded it and the patient.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmNotaPengambilanDarah : public report_window::ReportForm {
    Q_OBJECT
public:
    frmNotaPengambilanDarah();

    // strNorec: the record's norec. view: exactly "false" prints on the
    // printer of "NotaPengambilanDarah", anything else previews. A key that
    // selects no enabled record prints nothing: "Data tidak ditemukan".
    void Cetak(QString& strNorec, QString& view);
};
