#pragma once
// The administration-fee and stamp-duty revenue of a period: every service
// line of product sub-type 1296, under the letterhead. Always previewed.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCRLaporanPendapatanAdminMaterai : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCRLaporanPendapatanAdminMaterai();

    // kpid, idDokter, tglLibur and kdRuangan are accepted and not used.
    // No error handler.
    void CetakLaporan(QString& kpid, QString& tglAwal, QString& tglAkhir, QString& PrinteDBY, QString& idDokter,
                      QString& tglLibur, QString& kdRuangan);
};
