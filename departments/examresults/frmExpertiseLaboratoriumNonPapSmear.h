#pragma once
// The cytology result (specimens other than Pap smears) of one laboratory
// service line, on crHasilLabNonPapSmear.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmExpertiseLaboratoriumNonPapSmear : public report_window::ReportForm {
    Q_OBJECT
public:
    frmExpertiseLaboratoriumNonPapSmear();

    // strNorec: the service line's norec. User: not read. view: exactly
    // "false" prints on the printer of "HasilLaboratoriumSistologi", anything
    // else previews. A line without a result prints nothing.
    void Cetak(QString& strNorec, QString& User, QString& view);
};
