#pragma once
// The revenue recap: one row per price-component row of every service of the
// registrations made in a period, totalled per doctor, with the letterhead
// and three signatories found by position. Always previewed.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmRekapPendapatan : public report_window::ReportForm {
    Q_OBJECT
public:
    frmRekapPendapatan();

    // idKasir is accepted and not used. idDepartemen 16 stands for 16, 17 and
    // 26, idKelompok 153 for the groups 1, 3 and 5; a value that is not a
    // number ends the call. PrintBy "1" signs with the holder of position 436,
    // anything else with employee 255. No error handler.
    void CetakRekapPendapatan(QString& idKasir, QString& tglAwal, QString& tglAkhir, QString& idDepartemen,
                              QString& idRuangan, QString& idDokter, QString& PrintBy, QString& idKelompok,
                              QString& NamaKasir);
};
